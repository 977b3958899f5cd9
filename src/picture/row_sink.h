// Where a decoder puts the rows it decodes. A sink says which rows and columns it wants, so a
// decoder can skip the rest of the picture and stop after the last wanted row: the analysis
// wants four rows and four columns, the window every pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "core/picture_source.h"

namespace vk2 {

struct ColumnSpan {
    int first = 0; // the leftmost wanted column
    int last = 0;  // the rightmost wanted column
};

class RowSink {
  public:
    virtual ~RowSink() = default;
    // A decoder that can shrink the picture while it decodes (JPEG by 1/2, 1/4 or 1/8) may hand
    // over the picture reduced by this factor (1, 2, 4 or 8) instead.
    virtual int acceptedReduction(int width, int height) const {
        (void)width, (void)height;
        return 1;
    }
    // Called once the size is known and accepted, before any row; the size of the picture as it
    // will be handed over, after any reduction.
    virtual void begin(int width, int height) = 0;
    // The wanted rows, top to bottom, each inside the picture.
    virtual const std::vector<int>& rows() const = 0;
    virtual ColumnSpan columns() const = 0;
    // Row y as 8-bit RGB triples; `rgb` starts at column `firstColumn` and covers at least the
    // wanted columns. Rows may come in any order; a row that is not wanted is ignored.
    virtual void putRow(int y, int firstColumn, const std::uint8_t* rgb) = 0;
};

// The sixteen sample pixels; points outside the picture stay white.
class SampleSink final : public RowSink {
  public:
    void begin(int width, int height) override;
    const std::vector<int>& rows() const override { return rows_; }
    ColumnSpan columns() const override { return columns_; }
    void putRow(int y, int firstColumn, const std::uint8_t* rgb) override;

    const SampleColours& samples() const { return samples_; }

  private:
    int width_ = 0;
    SampleGrid grid_;
    std::vector<int> rows_;
    ColumnSpan columns_;
    SampleColours samples_{};
};

// Every pixel of the picture, or of a picture reduced to no less than what fits the frame.
class ImageSink final : public RowSink {
  public:
    // 0 for either side of the frame: the whole picture.
    ImageSink(int frameWidth, int frameHeight) : frameWidth_(frameWidth), frameHeight_(frameHeight) {}

    int acceptedReduction(int width, int height) const override;
    void begin(int width, int height) override;
    const std::vector<int>& rows() const override { return rows_; }
    ColumnSpan columns() const override { return {0, image_.width - 1}; }
    void putRow(int y, int firstColumn, const std::uint8_t* rgb) override;

    RgbImage take() { return std::move(image_); }

  private:
    int frameWidth_;
    int frameHeight_;
    std::vector<int> rows_;
    RgbImage image_;
};

} // namespace vk2
