// What the rules and the window need from a picture file. The analysis needs only the picture's
// size and sixteen sample pixels, so it asks for exactly that and a loader reads no more of the
// file than those pixels need; the window asks separately for an image to show.
// The loaders behind this interface live outside the core (picture/).
#pragma once

#include <array>
#include <string>

#include "core/image.h"

namespace vk2 {

// Pictures wider or higher than this are refused from their header, before pixel memory is taken.
inline constexpr int kMaxPictureSide = 5000;

// The sample points form a 4 x 4 grid: column i and row j (1-4) lie at the integers nearest to
// i * W / 5 and j * H / 5. i * W is never 2.5 past a multiple of 5, so there is no halfway case
// and whole-number arithmetic gives the nearest integer exactly.
inline constexpr int kSampleSteps = 4;
inline constexpr int kSampleCount = kSampleSteps * kSampleSteps;

constexpr int SampleCoordinate(int step, int extent) {
    return static_cast<int>((static_cast<long long>(step) * extent + 2) / 5);
}

struct SampleGrid {
    std::array<int, kSampleSteps> columns{}; // left to right; the last may lie outside the picture
    std::array<int, kSampleSteps> rows{};    // top to bottom; the last may lie outside the picture
};

constexpr SampleGrid SampleGridFor(int width, int height) {
    SampleGrid grid;
    for (int k = 0; k < kSampleSteps; ++k) {
        grid.columns[static_cast<std::size_t>(k)] = SampleCoordinate(k + 1, width);
        grid.rows[static_cast<std::size_t>(k)] = SampleCoordinate(k + 1, height);
    }
    return grid;
}

// The sixteen sample colours row by row (the row is the outer loop), each point that lies
// outside the picture white: a pixel that cannot be read counts as white.
using SampleColours = std::array<Colour, kSampleCount>;

// The samples of a picture held whole in memory.
SampleColours SampleImage(const RgbImage& image);

enum class PictureStatus { Ok, TooLarge, Failed };

// The size and the sample pixels of a picture file: all that the analysis reads.
struct LoadedPicture {
    using Status = PictureStatus;
    Status status = Status::Failed;
    int width = 0;           // known for Ok and TooLarge
    int height = 0;          // known for Ok and TooLarge
    SampleColours samples{}; // filled for Ok only
    std::string error;       // a clear reason for Failed
};

// A picture as the window shows it.
struct DisplayPicture {
    using Status = PictureStatus;
    Status status = Status::Failed;
    int width = 0;     // the file's own size, known for Ok and TooLarge
    int height = 0;    // the file's own size, known for Ok and TooLarge
    RgbImage image;    // filled for Ok only: the whole picture, or smaller when asked to fit a frame
    std::string error; // a clear reason for Failed
};

} // namespace vk2
