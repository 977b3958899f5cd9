#include "picture/bmp_loader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace vk2 {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12; // the oldest header: 16-bit sides, 3-byte colours
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaskHeaderSize = 52;  // the masks of red, green and blue inside the header
constexpr std::uint32_t kAlphaHeaderSize = 56; // and the mask of alpha
constexpr std::uint32_t kLargestHeaderSize = 124;

enum Compression : std::uint32_t { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

constexpr const char* kCorrupt = "corrupt BMP header";
constexpr const char* kTruncated = "truncated BMP data";

std::uint32_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}
std::uint32_t Le32(const std::uint8_t* p) {
    return Le16(p) | (Le16(p + 2) << 16);
}

void PutColour(std::uint8_t* rgb, Colour c) {
    rgb[0] = static_cast<std::uint8_t>(RedOf(c));
    rgb[1] = static_cast<std::uint8_t>(GreenOf(c));
    rgb[2] = static_cast<std::uint8_t>(BlueOf(c));
}

// One channel of a bit-field pixel. A channel of fewer than eight bits is shifted up (5-bit 31
// becomes 248), as the window has always shown such pictures; of a wider channel the top eight
// bits count, where the window used to show black.
struct Channel {
    std::uint32_t mask = 0;
    unsigned shift = 0;
    unsigned missingBits = 0;

    static Channel Of(std::uint32_t mask) {
        Channel c;
        c.mask = mask;
        std::uint32_t m = mask;
        while (m >= 0x100 || (m && !(m & 1))) {
            ++c.shift;
            m >>= 1;
        }
        c.missingBits = 8;
        while (m && c.missingBits) {
            --c.missingBits;
            m >>= 1;
        }
        return c;
    }

    std::uint8_t of(std::uint32_t pixel) const {
        return static_cast<std::uint8_t>(((pixel & mask) >> shift) << missingBits);
    }
};

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows stored top to bottom
    std::uint32_t headerSize = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t colours = 0;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    std::uint64_t dataOffset = 0;

    int rows() const { return static_cast<int>(height < 0 ? -height : height); }
    // Row y of the picture is this row of the file.
    int fileRow(int y) const { return height < 0 ? y : rows() - 1 - y; }
    std::uint64_t stride() const { return (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4; }
    bool paletted() const { return bits <= 8; }
    bool seeThrough() const {
        const bool alphaUsed =
            compression == kBitFields || (compression == kPlain && bits == 32 && masks[3] == 0xFF000000u);
        return alphaUsed && masks[3] != 0;
    }
};

bool SupportedEncoding(const BmpLayout& layout) {
    switch (layout.compression) {
    case kPlain:
        return layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 16 ||
               layout.bits == 24 || layout.bits == 32;
    case kRle8:
        return layout.bits == 8;
    case kRle4:
        return layout.bits == 4;
    case kBitFields:
        return layout.bits == 16 || layout.bits == 32;
    default:
        return false;
    }
}

// Reads both headers; the size is known before anything else is looked at.
DecodeOutcome ReadHeaders(PictureFile& file, BmpLayout& layout) {
    std::array<std::uint8_t, kFileHeaderSize + kLargestHeaderSize> header{};
    if (!file.readAt(0, header.data(), kFileHeaderSize + 4) || header[0] != 'B' || header[1] != 'M')
        return FailedDecode("not a BMP file");
    layout.headerSize = Le32(&header[kFileHeaderSize]);
    const std::uint32_t size = layout.headerSize;
    if (size != kCoreHeaderSize && (size < kInfoHeaderSize || size > kLargestHeaderSize))
        return FailedDecode("unsupported BMP header");
    if (!file.readAt(kFileHeaderSize, &header[kFileHeaderSize], size)) return FailedDecode(kTruncated);
    const std::uint8_t* info = &header[kFileHeaderSize];
    layout.dataOffset = Le32(&header[10]);
    if (size == kCoreHeaderSize) {
        layout.width = static_cast<std::int16_t>(Le16(info + 4));
        layout.height = static_cast<std::int16_t>(Le16(info + 6));
    } else {
        layout.width = static_cast<std::int32_t>(Le32(info + 4));
        layout.height = static_cast<std::int32_t>(Le32(info + 8));
    }
    const std::int64_t rows = layout.height < 0 ? -layout.height : layout.height;
    if (ExceedsMaxPictureSide(layout.width, rows)) return TooLargeDecode(layout.width, rows);
    if (layout.width <= 0 || rows == 0) return FailedDecode(kCorrupt);

    const std::uint32_t planes = Le16(info + (size == kCoreHeaderSize ? 8 : 12));
    layout.bits = Le16(info + (size == kCoreHeaderSize ? 10 : 14));
    if (size >= kInfoHeaderSize) {
        layout.compression = Le32(info + 16);
        layout.colours = Le32(info + 32);
    }
    if (size >= kMaskHeaderSize)
        for (std::size_t k = 0; k < (size >= kAlphaHeaderSize ? 4u : 3u); ++k)
            layout.masks[k] = Le32(info + 40 + 4 * k);
    if (planes != 1) return FailedDecode(kCorrupt);
    if (!SupportedEncoding(layout)) return FailedDecode("unsupported BMP encoding");
    return DecodedSize(static_cast<int>(layout.width), static_cast<int>(rows));
}

// The colour table, or the masks that say where each channel lies in a pixel. Entries the
// table lacks are black. Returns where the table or masks end.
bool ReadColourKey(PictureFile& file, BmpLayout& layout, std::array<Colour, 256>& palette,
                   std::uint64_t& end) {
    end = kFileHeaderSize + layout.headerSize;
    palette.fill(kBlack);
    if (layout.paletted()) {
        const std::uint32_t count = layout.colours ? layout.colours : 1u << layout.bits;
        if (count > palette.size()) return false;
        const std::uint32_t entry = layout.headerSize == kCoreHeaderSize ? 3 : 4;
        std::vector<std::uint8_t> table(count * entry);
        if (!file.readAt(end, table.data(), table.size())) return false;
        for (std::uint32_t i = 0; i < count; ++i)
            palette[i] = Rgb(table[i * entry + 2], table[i * entry + 1], table[i * entry]);
        end += table.size();
    } else if (layout.compression == kBitFields && layout.headerSize < kMaskHeaderSize) {
        std::array<std::uint8_t, 12> masks{};
        if (!file.readAt(end, masks.data(), masks.size())) return false;
        for (std::size_t k = 0; k < 3; ++k) layout.masks[k] = Le32(&masks[4 * k]);
        end += masks.size();
    } else if (layout.compression == kPlain && layout.bits == 16) {
        layout.masks = {0x7C00, 0x03E0, 0x001F, layout.masks[3]};
    } else if (layout.compression == kPlain) {
        layout.masks = {0xFF0000, 0x00FF00, 0x0000FF, layout.masks[3]};
    }
    return true;
}

// Turns the rows of the file into RGB, one row at a time.
class RowConverter {
  public:
    RowConverter(const BmpLayout& layout, const std::array<Colour, 256>& palette)
        : layout_(layout), palette_(palette), seeThrough_(layout.seeThrough()),
          rgba_(static_cast<std::size_t>(layout.width) * 4),
          rgb_(static_cast<std::size_t>(layout.width) * 3) {
        for (std::size_t k = 0; k < channels_.size(); ++k) channels_[k] = Channel::Of(layout.masks[k]);
    }

    // A row of palette indices, one a byte.
    const std::uint8_t* fromIndices(const std::uint8_t* indices) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(layout_.width); ++x)
            PutColour(&rgb_[3 * x], palette_[indices[x]]);
        return rgb_.data();
    }

    // A row as stored in an uncompressed file.
    const std::uint8_t* fromStored(const std::uint8_t* stored) {
        if (layout_.paletted()) {
            unpacked_.resize(static_cast<std::size_t>(layout_.width));
            const unsigned bits = layout_.bits;
            const unsigned perByte = 8 / bits;
            for (std::size_t x = 0; x < unpacked_.size(); ++x) {
                const unsigned shift = 8 - bits * (static_cast<unsigned>(x % perByte) + 1);
                unpacked_[x] = static_cast<std::uint8_t>((stored[x / perByte] >> shift) & ((1u << bits) - 1));
            }
            return fromIndices(unpacked_.data());
        }
        const std::size_t bytes = layout_.bits / 8;
        for (std::size_t x = 0; x < static_cast<std::size_t>(layout_.width); ++x) {
            const std::uint8_t* p = stored + x * bytes;
            std::uint32_t pixel = 0;
            for (std::size_t b = 0; b < bytes; ++b) pixel |= static_cast<std::uint32_t>(p[b]) << (8 * b);
            for (std::size_t k = 0; k < 3; ++k) rgba_[4 * x + k] = channels_[k].of(pixel);
            rgba_[4 * x + 3] = seeThrough_ ? channels_[3].of(pixel) : 0xFF;
        }
        CompositeOverButtonFace(rgba_.data(), rgb_.data(), static_cast<std::size_t>(layout_.width));
        return rgb_.data();
    }

  private:
    const BmpLayout& layout_;
    const std::array<Colour, 256>& palette_;
    bool seeThrough_;
    std::array<Channel, 4> channels_{};
    std::vector<std::uint8_t> unpacked_;
    std::vector<std::uint8_t> rgba_;
    std::vector<std::uint8_t> rgb_;
};

// Every row must be in the file; only the wanted ones are read.
DecodeOutcome ReadStoredRows(PictureFile& file, const BmpLayout& layout, RowConverter& convert,
                             RowSink& sink) {
    const std::uint64_t stride = layout.stride();
    if (layout.dataOffset > file.size() ||
        stride * static_cast<std::uint64_t>(layout.rows()) > file.size() - layout.dataOffset)
        return FailedDecode(kTruncated);
    std::vector<std::uint8_t> row(stride);
    for (const int y : sink.rows()) {
        const std::uint64_t at = layout.dataOffset + stride * static_cast<std::uint64_t>(layout.fileRow(y));
        if (!file.readAt(at, row.data(), row.size())) return FailedDecode(file.readProblem());
        sink.putRow(y, 0, convert.fromStored(row.data()));
    }
    return DecodedSize(static_cast<int>(layout.width), layout.rows());
}

// Palette index that marks a pixel the compressed data never sets: such pixels are see-through
// and show the button face, like the transparent pixels of other pictures.
constexpr int kUnset = -1;

// Decodes run-length data into one row of indices at a time, handing each finished row on.
// The data must reach the end of the last wanted row (in the order the file stores rows).
class RunLengthDecoder {
  public:
    RunLengthDecoder(PictureFile& file, const BmpLayout& layout, RowSink& sink,
                     const std::array<Colour, 256>& palette)
        : file_(file), layout_(layout), sink_(sink), palette_(palette),
          row_(static_cast<std::size_t>(layout.width), kUnset),
          wanted_(static_cast<std::size_t>(layout.rows())) {
        for (const int y : sink.rows()) {
            lastFileRow_ = std::max(lastFileRow_, layout.fileRow(y));
            wanted_[static_cast<std::size_t>(layout.fileRow(y))] = true;
        }
    }

    DecodeOutcome run() {
        const int width = static_cast<int>(layout_.width);
        while (fileRow_ <= lastFileRow_) {
            int count = 0;
            int value = 0;
            if (!next(count) || !next(value)) return FailedDecode(kTruncated);
            if (count > 0) {
                if (layout_.bits == 8)
                    setRun(value, value, count);
                else
                    setRun(Nibble(value, 0), Nibble(value, 1), count);
            } else if (value == 0) {
                finishRows(1);
            } else if (value == 1) {
                finishRows(layout_.rows() - fileRow_);
            } else if (value == 2) {
                int dx = 0;
                int dy = 0;
                if (!next(dx) || !next(dy)) return FailedDecode(kTruncated);
                const int column = x_ + dx;
                finishRows(dy);
                x_ = std::min(column, width);
            } else if (!copyLiteral(value)) {
                return FailedDecode(kTruncated);
            }
        }
        return DecodedSize(width, layout_.rows());
    }

  private:
    static int Nibble(int pair, int k) { return k % 2 == 0 ? pair >> 4 : pair & 0x0F; }

    bool next(int& value) {
        const int c = std::getc(file_.stream());
        value = c;
        return c != EOF;
    }

    void set(int index) {
        if (x_ < static_cast<int>(row_.size())) {
            row_[static_cast<std::size_t>(x_)] = index;
            touched_ = true;
        }
        ++x_;
    }

    // A run of `count` pixels, `first` and `second` taking turns (the two nibbles of 4-bit data;
    // 8-bit data repeats one index). A run may reach far past the row's end (255 pixels from two
    // bytes): only the pixels inside the row are written.
    void setRun(int first, int second, int count) {
        const int end = std::min(x_ + count, static_cast<int>(row_.size()));
        touched_ = touched_ || x_ < end;
        for (int x = x_; x < end; x += 2) row_[static_cast<std::size_t>(x)] = first;
        for (int x = x_ + 1; x < end; x += 2) row_[static_cast<std::size_t>(x)] = second;
        x_ += count;
    }

    // Literal pixels, padded to a whole number of 16-bit words.
    bool copyLiteral(int count) {
        const int bytes = layout_.bits == 8 ? count : (count + 1) / 2;
        int value = 0;
        for (int k = 0; k < count; ++k) {
            if (layout_.bits == 8 || k % 2 == 0)
                if (!next(value)) return false;
            set(layout_.bits == 8 ? value : Nibble(value, k));
        }
        return bytes % 2 == 0 || next(value);
    }

    // Rows the sink does not want are neither converted nor handed on, and nothing past the last
    // wanted row is finished: a jump or an early end of the data may cover thousands of rows.
    void finishRows(int count) {
        for (int k = 0; k < count && fileRow_ <= lastFileRow_; ++k) {
            if (wanted_[static_cast<std::size_t>(fileRow_)]) flush();
            if (touched_) std::fill(row_.begin(), row_.end(), kUnset);
            touched_ = false;
            ++fileRow_;
        }
        x_ = 0;
    }

    void flush() {
        const int y = layout_.fileRow(fileRow_);
        rgb_.resize(row_.size() * 3);
        for (std::size_t x = 0; x < row_.size(); ++x)
            PutColour(&rgb_[3 * x],
                      row_[x] == kUnset ? kButtonFace : palette_[static_cast<std::size_t>(row_[x])]);
        sink_.putRow(y, 0, rgb_.data());
    }

    PictureFile& file_;
    const BmpLayout& layout_;
    RowSink& sink_;
    const std::array<Colour, 256>& palette_;
    std::vector<int> row_;
    bool touched_ = false;     // row_ holds a pixel that is set
    std::vector<bool> wanted_; // by the row's place in the file
    std::vector<std::uint8_t> rgb_;
    int x_ = 0;
    int fileRow_ = 0;
    int lastFileRow_ = -1;
};

} // namespace

DecodeOutcome DecodeBmp(PictureFile& file, RowSink& sink) {
    BmpLayout layout;
    DecodeOutcome header = ReadHeaders(file, layout);
    if (header.status != PictureStatus::Ok) return header;
    std::array<Colour, 256> palette{};
    std::uint64_t keyEnd = 0;
    if (!ReadColourKey(file, layout, palette, keyEnd)) return FailedDecode(kTruncated);
    // An offset that points into the headers is taken to mean the pixels follow the table.
    layout.dataOffset = std::max(layout.dataOffset, keyEnd);

    sink.begin(header.width, header.height);
    if (layout.compression == kRle8 || layout.compression == kRle4) {
        if (::fseeko(file.stream(), static_cast<off_t>(layout.dataOffset), SEEK_SET) != 0)
            return FailedDecode(kTruncated);
        return RunLengthDecoder(file, layout, sink, palette).run();
    }
    RowConverter convert(layout, palette);
    return ReadStoredRows(file, layout, convert, sink);
}

} // namespace vk2
