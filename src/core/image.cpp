/*
 * Builds and reads RGB images of three bytes per pixel, row after row, fits picture sizes into a
 * frame and shrinks images by averaging blocks. Shrunk asks CoveredSpan which source pixels each
 * output pixel covers. SampleImage reads the image at the points SampleGridFor gives, taking white
 * for points outside it.
 */
#include "core/image.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/picture_source.h"

namespace vk2 {

RgbImage::RgbImage(int w, int h, Colour fill) : width(w), height(h) {
    rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    if (rgb.empty()) return;
    rgb[0] = static_cast<std::uint8_t>(RedOf(fill));
    rgb[1] = static_cast<std::uint8_t>(GreenOf(fill));
    rgb[2] = static_cast<std::uint8_t>(BlueOf(fill));
    // The filled part doubles with each copy: a large picture fills in a few dozen copies.
    for (std::size_t filled = 3; filled < rgb.size(); filled *= 2)
        std::copy_n(rgb.begin(), std::min(filled, rgb.size() - filled),
                    rgb.begin() + static_cast<std::ptrdiff_t>(filled));
}

Colour RgbImage::pixel(int x, int y) const {
    // Pixel (x, y) starts at byte (y * width + x) * 3: in an image 4 wide, (1, 2) starts at byte
    // 27.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
    return Rgb(rgb[i], rgb[i + 1], rgb[i + 2]);
}

void RgbImage::setPixel(int x, int y, Colour c) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
    rgb[i] = static_cast<std::uint8_t>(RedOf(c));
    rgb[i + 1] = static_cast<std::uint8_t>(GreenOf(c));
    rgb[i + 2] = static_cast<std::uint8_t>(BlueOf(c));
}

namespace {

// The source pixels [first, last) that destination pixel i of n covers along a side of `extent`.
std::pair<int, int> CoveredSpan(int i, int n, int extent) {
    const auto first = static_cast<int>(static_cast<long long>(i) * extent / n);
    const auto last = static_cast<int>(static_cast<long long>(i + 1) * extent / n);
    // When a side grows, first and last can be equal (pixel 0 of 4 over a side of 2 gives 0 and
    // 0), so the span is widened to one pixel.
    return {first, std::max(last, first + 1)};
}

} // namespace

PictureSize FittedSize(int width, int height, int maxWidth, int maxHeight) {
    if (maxWidth <= 0 || maxHeight <= 0 || (width <= maxWidth && height <= maxHeight)) return {width, height};
    // The side that must shrink most sets the scale; the other follows, rounded.
    const double scale =
        std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    // Example: 800x600 into 200x200 gives a scale of min(0.25, 0.333) = 0.25, so 200x150; adding
    // 0.5 rounds to the nearest pixel.
    return {std::clamp(static_cast<int>(width * scale + 0.5), 1, maxWidth),
            std::clamp(static_cast<int>(height * scale + 0.5), 1, maxHeight)};
}

RgbImage Shrunk(RgbImage image, PictureSize size) {
    const int width = size.width;
    const int height = size.height;
    // If only one side shrinks, the other is still resampled: CoveredSpan's one-pixel minimum
    // repeats source rows or columns.
    if (width >= image.width && height >= image.height) return image;
    RgbImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = CoveredSpan(y, height, image.height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = CoveredSpan(x, width, image.width);
            unsigned long long sum[3] = {0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(sy) * image.width + left) * 3];
                for (int sx = left; sx < right; ++sx, p += 3)
                    for (int k = 0; k < 3; ++k) sum[k] += p[k];
            }
            // Adding count / 2 before dividing rounds the average to the nearest value: a sum of 3
            // over 2 pixels gives (3 + 1) / 2 = 2.
            const auto count = static_cast<unsigned long long>(bottom - top) * (right - left);
            std::uint8_t* q = &out.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
        }
    }
    return out;
}

SampleColours SampleImage(const RgbImage& image) {
    const SampleGrid grid = SampleGridFor(image.width, image.height);
    SampleColours samples{};
    std::size_t n = 0;
    for (const int y : grid.rows)
        for (const int x : grid.columns) samples[n++] = image.contains(x, y) ? image.pixel(x, y) : kWhite;
    return samples;
}

} // namespace vk2
