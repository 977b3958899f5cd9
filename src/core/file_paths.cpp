/*
 * Splits a path at its last "/" or "\" to find where the file name starts, which both the name
 * lookup and the extension change rely on.
 */
#include "core/file_paths.h"

namespace vk2 {
namespace {

std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    const std::size_t nameStart = FileNameStart(path);
    const std::size_t dot = path.rfind('.');
    // A dot before the name's start belongs to a folder: "a.b/c" with "png" gives "a.b/c.png".
    const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
    return std::string(hasExtension ? path.substr(0, dot) : path) + "." + std::string(extension);
}

} // namespace vk2
