#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vk2::cli {

// replay FILE [--transcript]
int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vk2::cli
