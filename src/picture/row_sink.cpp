#include "picture/row_sink.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vk2 {

void SampleSink::begin(int width, int height) {
    width_ = width;
    grid_ = SampleGridFor(width, height);
    samples_.fill(kWhite);
    rows_.clear();
    for (const int y : grid_.rows)
        if (y < height && (rows_.empty() || rows_.back() != y)) rows_.push_back(y);
    columns_ = {grid_.columns.front(), std::min(grid_.columns.back(), width - 1)};
}

void SampleSink::putRow(int y, int firstColumn, const std::uint8_t* rgb) {
    for (std::size_t j = 0; j < grid_.rows.size(); ++j) {
        if (grid_.rows[j] != y) continue;
        for (std::size_t i = 0; i < grid_.columns.size(); ++i) {
            const int x = grid_.columns[i];
            if (x >= width_) continue;
            const std::uint8_t* p = rgb + static_cast<std::size_t>(x - firstColumn) * 3;
            samples_[j * grid_.columns.size() + i] = Rgb(p[0], p[1], p[2]);
        }
    }
}

// The largest reduction that still leaves at least the pixels of the fitted size, so the last
// step to that size averages pixels rather than inventing them. A picture that fits as it is
// is read at its size: a picture of one pixel "reduced" to one pixel would show the average of
// the block behind it instead of its pixel.
int ImageSink::acceptedReduction(int width, int height) const {
    const PictureSize fitted = FittedSize(width, height, frameWidth_, frameHeight_);
    if (fitted.width == width && fitted.height == height) return 1;
    for (const int reduction : {8, 4, 2})
        if ((width + reduction - 1) / reduction >= fitted.width &&
            (height + reduction - 1) / reduction >= fitted.height)
            return reduction;
    return 1;
}

void ImageSink::begin(int width, int height) {
    image_ = RgbImage(width, height);
    rows_.resize(static_cast<std::size_t>(height));
    std::iota(rows_.begin(), rows_.end(), 0);
}

void ImageSink::putRow(int y, int firstColumn, const std::uint8_t* rgb) {
    if (y < 0 || y >= image_.height) return;
    const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) * 3;
    std::memcpy(image_.rgb.data() + rowStart + static_cast<std::size_t>(firstColumn) * 3, rgb,
                static_cast<std::size_t>(image_.width - firstColumn) * 3);
}

} // namespace vk2
