#include "picture/jpeg_loader.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <string>

#include "picture/decoder_warnings.h"

namespace vk2 {
namespace {

constexpr std::size_t kInputChunk = 64 * 1024;

// Reads the file in chunks and notes when the decoder asks for more than the file holds; the
// decoder then sees an end-of-image marker, as libjpeg recommends, and fills the missing blocks
// with grey, which the analysis must not take for pixels.
struct FileSource : jpeg_source_mgr {
    PictureFile* file = nullptr;
    bool ranOut = false;
    std::array<JOCTET, kInputChunk> buffer{};
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr cinfo) {
    auto* source = static_cast<FileSource*>(cinfo->src);
    std::size_t got = source->file->read(source->buffer.data(), source->buffer.size());
    if (got == 0) {
        source->ranOut = true;
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->next_input_byte = source->buffer.data();
    source->bytes_in_buffer = got;
    return TRUE;
}

// Large skips (thumbnails, metadata) seek rather than read.
void SkipInput(j_decompress_ptr cinfo, long count) {
    auto* source = static_cast<FileSource*>(cinfo->src);
    if (count <= 0) return;
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted <= source->bytes_in_buffer) {
        source->next_input_byte += wanted;
        source->bytes_in_buffer -= wanted;
        return;
    }
    const std::size_t beyond = wanted - source->bytes_in_buffer;
    source->bytes_in_buffer = 0;
    if (::fseeko(source->file->stream(), static_cast<off_t>(beyond), SEEK_CUR) != 0) source->ranOut = true;
}

struct ErrorManager : jpeg_error_mgr {
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    auto* errors = static_cast<ErrorManager*>(cinfo->err);
    errors->format_message(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, text);
    ReportDecoderWarning("JPEG", text);
}

// The iMCU is the block the decoder upsamples colour in; with a margin of one on each side the
// cropped columns see the same neighbours as in a whole-width decode.
int ImcuWidth(const jpeg_decompress_struct& cinfo) {
    return cinfo.max_h_samp_factor * DCTSIZE;
}

// libjpeg-turbo's skip gives other pixels than reading the same rows when a component is sampled
// three or four times down a column, or across a row (seen in pictures of one row of blocks); such
// rare pictures have the rows between sample rows read.
bool SkipsExactly(const jpeg_decompress_struct& cinfo) {
    return cinfo.max_v_samp_factor <= 2 && cinfo.max_h_samp_factor <= 2;
}

// A progressive picture's coefficients are all read before its first row, so cropping saves
// little, and on damaged data the cropped rows came out other than a full decode's (found by
// fuzzing): such a picture is read at its whole width.
bool CropsExactly(const jpeg_decompress_struct& cinfo) {
    return !cinfo.progressive_mode;
}

// Turns one decoded row into RGB. Grey repeats its level; CMYK (as Adobe writes it, inverted)
// is scaled by its black channel.
void ToRgb(const jpeg_decompress_struct& cinfo, const JSAMPLE* in, std::uint8_t* rgb, JDIMENSION pixels) {
    switch (cinfo.out_color_space) {
    case JCS_GRAYSCALE:
        for (JDIMENSION i = 0; i < pixels; ++i, rgb += 3) rgb[0] = rgb[1] = rgb[2] = in[i];
        break;
    case JCS_CMYK:
        for (JDIMENSION i = 0; i < pixels; ++i, in += 4, rgb += 3) {
            const unsigned k = in[3];
            rgb[0] = static_cast<std::uint8_t>(k * in[0] / 255);
            rgb[1] = static_cast<std::uint8_t>(k * in[1] / 255);
            rgb[2] = static_cast<std::uint8_t>(k * in[2] / 255);
        }
        break;
    default:
        std::copy(in, in + static_cast<std::size_t>(pixels) * 3, rgb);
        break;
    }
}

class JpegDecoder {
  public:
    explicit JpegDecoder(PictureFile& file) {
        cinfo_.err = jpeg_std_error(&errors_);
        errors_.error_exit = OnError;
        errors_.output_message = OnMessage;
        source_.file = &file;
        source_.init_source = InitSource;
        source_.fill_input_buffer = FillInput;
        source_.skip_input_data = SkipInput;
        source_.resync_to_restart = jpeg_resync_to_restart;
        source_.term_source = TermSource;
    }
    ~JpegDecoder() {
        if (created_) jpeg_destroy_decompress(&cinfo_);
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Owns nothing that needs destroying: libjpeg leaves it by longjmp.
    DecodeOutcome decode(RowSink& sink) {
        if (setjmp(errors_.jump)) return Failure();
        jpeg_create_decompress(&cinfo_);
        created_ = true;
        cinfo_.src = &source_;
        jpeg_read_header(&cinfo_, TRUE);
        if (ExceedsMaxPictureSide(cinfo_.image_width, cinfo_.image_height))
            return TooLargeDecode(cinfo_.image_width, cinfo_.image_height);
        // The same output as a full decode with the library's defaults: accurate integer IDCT and
        // smooth upsampling of the colour planes.
        cinfo_.dct_method = JDCT_ISLOW;
        cinfo_.do_fancy_upsampling = TRUE;
        cinfo_.scale_num = 1;
        cinfo_.scale_denom = static_cast<unsigned>(sink.acceptedReduction(
            static_cast<int>(cinfo_.image_width), static_cast<int>(cinfo_.image_height)));
        if (cinfo_.out_color_space != JCS_GRAYSCALE && cinfo_.out_color_space != JCS_RGB &&
            cinfo_.out_color_space != JCS_CMYK)
            return FailedDecode("unsupported JPEG colour space");
        jpeg_start_decompress(&cinfo_);

        sink.begin(static_cast<int>(cinfo_.output_width), static_cast<int>(cinfo_.output_height));
        const JDIMENSION firstColumn = crop(sink.columns());
        JSAMPARRAY decoded = cinfo_.mem->alloc_sarray(
            reinterpret_cast<j_common_ptr>(&cinfo_), JPOOL_IMAGE,
            cinfo_.output_width * static_cast<JDIMENSION>(cinfo_.output_components), 1);
        JSAMPARRAY rgb = cinfo_.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&cinfo_), JPOOL_IMAGE,
                                                  cinfo_.output_width * 3, 1);
        for (const int y : sink.rows()) {
            const auto row = static_cast<JDIMENSION>(y);
            if (SkipsExactly(cinfo_) && cinfo_.output_scanline < row)
                jpeg_skip_scanlines(&cinfo_, row - cinfo_.output_scanline);
            while (cinfo_.output_scanline < row) jpeg_read_scanlines(&cinfo_, decoded, 1);
            jpeg_read_scanlines(&cinfo_, decoded, 1);
            ToRgb(cinfo_, decoded[0], rgb[0], cinfo_.output_width);
            sink.putRow(y, static_cast<int>(firstColumn), rgb[0]);
        }
        if (source_.ranOut) return FailedDecode("truncated JPEG data");
        return DecodedSize(static_cast<int>(cinfo_.image_width), static_cast<int>(cinfo_.image_height));
    }

  private:
    DecodeOutcome Failure() const {
        if (errors_.msg_code == JERR_NO_SOI) return FailedDecode("not a JPEG file");
        // The frame header gives the size before anything else can fail.
        if (ExceedsMaxPictureSide(cinfo_.image_width, cinfo_.image_height))
            return TooLargeDecode(cinfo_.image_width, cinfo_.image_height);
        if (source_.ranOut) return FailedDecode("truncated JPEG data");
        return FailedDecode(std::string("unsupported or corrupt JPEG data: ") + errors_.message);
    }

    // Narrows the decode to the wanted columns and a margin; returns the first decoded column.
    JDIMENSION crop(ColumnSpan wanted) {
        const int margin = ImcuWidth(cinfo_);
        const int from = std::max(0, wanted.first - margin);
        const int to = std::min(static_cast<int>(cinfo_.output_width), wanted.last + 1 + margin);
        if (!CropsExactly(cinfo_) || (from == 0 && to == static_cast<int>(cinfo_.output_width))) return 0;
        auto offset = static_cast<JDIMENSION>(from);
        auto width = static_cast<JDIMENSION>(to - from);
        jpeg_crop_scanline(&cinfo_, &offset, &width);
        return offset;
    }

    jpeg_decompress_struct cinfo_{};
    ErrorManager errors_{};
    FileSource source_{};
    bool created_ = false;
};

} // namespace

DecodeOutcome DecodeJpeg(PictureFile& file, RowSink& sink) {
    JpegDecoder decoder(file);
    return decoder.decode(sink);
}

} // namespace vk2
