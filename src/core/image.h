// A plain 8-bit RGB image: what the picture loaders decode into and what the chart is drawn on.
// Kept in the core so the rules, the CLI and the tests need no display.
#pragma once

#include <cstdint>
#include <vector>

#include "core/colour.h"

namespace vk2 {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes, rows top to bottom

    RgbImage() = default;
    RgbImage(int w, int h, Colour fill = kBlack);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The largest size with the proportions of width x height that fits maxWidth x maxHeight (each
// side at least 1); the size itself when it fits already or when a side of the frame is 0.
PictureSize FittedSize(int width, int height, int maxWidth, int maxHeight);

// The image shrunk to the given size, each new pixel the average of the pixels it covers; an
// image no larger than that is left as it is.
RgbImage Shrunk(RgbImage image, PictureSize size);

} // namespace vk2
