#include "picture/png_loader.h"

#include <csetjmp>
#include <png.h>
#include <vector>

#include "picture/decoder_warnings.h"

namespace vk2 {
namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr const char* kCorrupt = "truncated or corrupt PNG data";

// Owns libpng's read structures for the length of one load.
class PngReader {
  public:
    explicit PngReader(PictureFile& file) : file_(file) {}
    ~PngReader() {
        if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool hasSignature() {
        png_byte signature[kSignatureSize];
        return file_.read(signature, kSignatureSize) == kSignatureSize &&
               png_sig_cmp(signature, 0, kSignatureSize) == 0;
    }

    bool createDecoder() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (!info_) return false;
        png_init_io(png_, file_.stream());
        png_set_sig_bytes(png_, kSignatureSize);
        // Our own size limit is applied to what the header claims, so libpng must not stop first.
        png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        return true;
    }

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp text) { ReportDecoderWarning("PNG", text); }

    PictureFile& file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Runs one libpng step, turning a libpng error into false. The step must own nothing that needs
// destroying: libpng leaves it by longjmp.
template <class Step> bool Guarded(png_structp png, Step step) {
    if (setjmp(png_jmpbuf(png))) return false;
    step();
    return true;
}

// Every colour type, depth and transparency comes out as 8-bit RGB, or RGBA when the file says
// how see-through its pixels are. 16-bit channels are rounded, not truncated, to 8 bits.
void RequestRgb8(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Hands decoded rows to the sink, blending see-through pixels over the button face first.
class RowForwarder {
  public:
    RowForwarder(RowSink& sink, std::size_t width, std::size_t channels)
        : sink_(sink), width_(width), channels_(channels) {}

    void put(int y, std::uint8_t* row) {
        if (channels_ == 4) CompositeOverButtonFace(row, row, width_);
        sink_.putRow(y, 0, row);
    }

  private:
    RowSink& sink_;
    std::size_t width_;
    std::size_t channels_;
};

// Reads rows one at a time up to the last wanted one: the rest of the file is never read.
bool ReadRowsInOrder(png_structp png, const std::vector<int>& wanted, std::vector<std::uint8_t>& row,
                     RowForwarder& forward) {
    return Guarded(png, [&] {
        int y = 0;
        for (const int target : wanted) {
            for (; y < target; ++y) png_read_row(png, row.data(), nullptr);
            png_read_row(png, row.data(), nullptr);
            forward.put(y++, row.data());
        }
    });
}

} // namespace

DecodeOutcome DecodePng(PictureFile& file, RowSink& sink) {
    PngReader reader(file);
    if (!reader.hasSignature()) return FailedDecode("not a PNG file");
    if (!reader.createDecoder()) return FailedDecode("out of memory");
    png_structp png = reader.png();
    png_infop info = reader.info();

    const bool headerRead = Guarded(png, [&] { png_read_info(png, info); });
    // A header that claims a huge picture is refused even when the data after it is damaged.
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (ExceedsMaxPictureSide(width, height)) return TooLargeDecode(width, height);
    if (!headerRead || !Guarded(png, [&] { RequestRgb8(png, info); })) return FailedDecode(kCorrupt);

    sink.begin(static_cast<int>(width), static_cast<int>(height));
    const std::size_t channels = png_get_channels(png, info);
    const std::size_t rowBytes = width * channels;
    RowForwarder forward(sink, width, channels);
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        std::vector<std::uint8_t> row(rowBytes);
        if (!ReadRowsInOrder(png, sink.rows(), row, forward)) return FailedDecode(kCorrupt);
        return DecodedSize(static_cast<int>(width), static_cast<int>(height));
    }

    std::vector<std::uint8_t> pixels(rowBytes * height);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * rowBytes;
    if (!Guarded(png, [&] { png_read_image(png, rows.data()); })) return FailedDecode(kCorrupt);
    for (const int y : sink.rows()) forward.put(y, rows[static_cast<std::size_t>(y)]);
    return DecodedSize(static_cast<int>(width), static_cast<int>(height));
}

} // namespace vk2
