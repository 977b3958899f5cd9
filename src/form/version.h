// The build's version number, as the version box and both programs' --version name it.
#pragma once

#include <string_view>

namespace vk2 {

std::string_view ProgramVersion();

} // namespace vk2
