// Writing a drawn picture to disk in the format its file name asks for, safely: a failed write
// leaves the old file as it was.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace vk2::pictures {

// The format follows the extension ("png", "jpg", "bmp"). Returns an empty string on success,
// otherwise a readable reason.
std::string SaveImage(const QImage& image, const std::filesystem::path& path);

} // namespace vk2::pictures
