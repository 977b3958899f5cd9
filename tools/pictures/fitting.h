// Finding a size at which a sample picture becomes the fighter it is meant to be. The element and
// the level follow from sixteen pixels and the picture's size, so the search renders the sample at
// sizes near its nominal one and asks the game's own loader and analysis about each written file.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>

#include "samples.h"

namespace vk2::pictures {

QImage Render(const Sample& sample, QSize size);

struct FitResult {
    bool ok = false;
    QSize size;
    int element = 0;
    int level = 0;
    int drawn = 0;     // sizes drawn until one fitted
    std::string error; // why no size fitted, or why the file could not be written
};

// Writes the sample into `folder` as NAME.EXTENSION at the first size, in a fixed order around its
// nominal size, whose file the game reads as the intended element and level. Always the same
// size and the same bytes for the same sample.
FitResult WriteFittedSample(const Sample& sample, const std::filesystem::path& folder);

} // namespace vk2::pictures
