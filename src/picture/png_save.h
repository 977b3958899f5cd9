// Saving an RGB image as a PNG file (the ability chart, for example).
#pragma once

#include <string>

#include "core/image.h"

namespace vk2 {

// The bytes of the image's PNG file; empty for an empty image or one that cannot be encoded.
std::string EncodePng(const RgbImage& image);

// The bytes of the PNG file of a picture all in one colour, as EncodePng gives them for such an
// image, without the image in memory: a script paints pictures up to 2000 x 2000.
std::string EncodeSolidPng(int width, int height, Colour colour);

// Returns an empty string on success, otherwise a readable reason; an existing file is kept on failure.
std::string SavePng(const std::string& path, const RgbImage& image);

} // namespace vk2
