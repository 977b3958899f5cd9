// Paths as the game's files write them: either separator, "/" or "\", may divide folders, since
// fighter files and settings written on Windows keep their paths as written.
#pragma once

#include <string>
#include <string_view>

namespace vk2 {

// The part of the path after its last separator.
std::string FileNameOf(std::string_view path);

// The path with the extension of its file name replaced by `extension` (given without the dot);
// a file name without one gets it added. A dot in a folder name is not an extension.
std::string WithExtension(std::string_view path, std::string_view extension);

} // namespace vk2
