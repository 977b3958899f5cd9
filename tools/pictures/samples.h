// The sample fighters that ship with the game, so a first game can start at once: every element,
// a spread of levels, and every picture format the game reads that Qt can write.
#pragma once

#include <cstdint>
#include <span>

#include "painters.h"

namespace vk2::pictures {

struct Sample {
    const char* name;      // the file name without its extension, which becomes the fighter's name
    const char* extension; // "png", "jpg" or "bmp"
    Painter paint;
    Palette palette;
    int width; // the size the search starts from
    int height;
    int element; // what the game's own analysis must make of the written file
    int level;
    std::uint64_t seed;
};

std::span<const Sample> Samples();

} // namespace vk2::pictures
