/*
 * Writes small picture files for the picture tests: PNG through libpng, JPEG through libjpeg, and
 * GIF and BMP either through giflib or by building the bytes in memory. The byte-level writers
 * fill a vector with little-endian helpers and pass it to WriteBytes, while the library writers
 * open the file themselves. The PNG writers pair the RAII PngWriter with a setjmp in the calling
 * function, so a libpng error becomes an exception and the file is still closed. NoisyPixels
 * supplies repeatable pixel content: a gradient plus noise from a fixed seed.
 */
#include "picture/picture_files.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <gif_lib.h>
#include <iterator>
#include <jpeglib.h>
#include <stdexcept>

namespace vk2::test {
namespace {

// Owns the open file and the libpng write and info structs, and frees them in its destructor,
// which also runs when WritePng throws after a longjmp. Copying is deleted because two owners
// would destroy the same structs twice.
class PngWriter {
  public:
    explicit PngWriter(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (!file_) throw std::runtime_error("cannot write " + path);
        // No error callbacks are given, so libpng reports errors by longjmp to png_jmpbuf, which
        // the caller must set with setjmp before its first libpng call that can fail.
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info_ = png_create_info_struct(png_);
        png_init_io(png_, file_);
    }
    ~PngWriter() {
        png_destroy_write_struct(&png_, &info_);
        std::fclose(file_);
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    std::FILE* file_;
    png_structp png_;
    png_infop info_;
};

// Gives an empty vector when the layout has no palette, and SetHeader takes that to mean no PLTE
// chunk.
std::vector<png_color> PaletteOf(const PngLayout& layout) {
    std::vector<png_color> colours;
    for (Colour c : layout.palette)
        colours.push_back({static_cast<png_byte>(RedOf(c)), static_cast<png_byte>(GreenOf(c)),
                           static_cast<png_byte>(BlueOf(c))});
    return colours;
}

// Owns nothing, so that a libpng error can leave it.
void SetHeader(const PngWriter& writer, const PngLayout& layout, std::vector<png_color>& palette) {
    // The palette and transparency calls must follow IHDR, because libpng checks them against the
    // colour type and bit depth set here.
    png_set_IHDR(writer.png(), writer.info(), layout.width, layout.height, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(writer.png(), writer.info(), palette.data(), static_cast<int>(palette.size()));
    // One alpha value per palette entry, counted from entry 0; entries past the end of this list
    // stay opaque.
    if (!layout.paletteAlpha.empty())
        png_set_tRNS(writer.png(), writer.info(), layout.paletteAlpha.data(),
                     static_cast<int>(layout.paletteAlpha.size()), nullptr);
    // A single colour key, for grey or truecolour images that have no palette.
    if (layout.transparentColour) {
        png_set_tRNS(writer.png(), writer.info(), nullptr, 0, &*layout.transparentColour);
    }
}

// Low byte first, so 0x1234 is written as 0x34, 0x12; bits above 16 are dropped.
void PutLe16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Writes the low half and then the high half, so 0x0001E240 becomes 40 E2 01 00.
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

// LZW codes of 3 bits, with a clear code after every second pixel so that the code table never
// grows past what 3 bits can name.
std::vector<std::uint8_t> GifImageData(const std::vector<std::uint8_t>& indices) {
    // With a minimum code size of 2, codes 0 to 3 are the colours and 4 and 5 are clear and end.
    // After a clear the next free entry is 6; the second pixel takes 6 and a third would take 7,
    // pushing the next code to 8 and the width to 4 bits. For indices 1, 2, 3 the codes are 4, 1,
    // 2, 4, 3, 5.
    constexpr unsigned kClear = 4, kEnd = 5, kCodeBits = 3;
    std::vector<unsigned> codes{kClear};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0 && i % 2 == 0) codes.push_back(kClear);
        codes.push_back(indices[i]);
    }
    codes.push_back(kEnd);

    std::vector<std::uint8_t> packed;
    unsigned bitCount = 0;
    for (unsigned code : codes)
        for (unsigned bit = 0; bit < kCodeBits; ++bit, ++bitCount) {
            // Codes are packed least significant bit first, with a new byte every 8 bits, so code
            // 4 followed by code 1 gives a first byte of 0x0C.
            if (bitCount % 8 == 0) packed.push_back(0);
            packed.back() |= static_cast<std::uint8_t>(((code >> bit) & 1) << (bitCount % 8));
        }

    std::vector<std::uint8_t> out{2}; // minimum code size for a four-colour table
    // The data goes out in sub-blocks of at most 255 bytes, each preceded by its length, and a
    // zero-length block ends the image.
    for (std::size_t start = 0; start < packed.size(); start += 255) {
        const std::size_t length = std::min<std::size_t>(255, packed.size() - start);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), packed.begin() + start, packed.begin() + start + length);
    }
    out.push_back(0);
    return out;
}

// The 14-byte header: the signature, the total size, two reserved 16-bit fields written as one
// zero word, and the offset of the pixel data.
void PutBmpFileHeader(std::vector<std::uint8_t>& out, std::uint32_t fileSize, std::uint32_t dataOffset) {
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, fileSize);
    PutLe32(out, 0);
    PutLe32(out, dataOffset);
}

} // namespace

// setjmp sits here, after the writer and palette exist, so that a longjmp returns into this frame
// and the throw destroys both.
void WritePng(const std::string& path, const PngLayout& layout) {
    PngWriter writer(path);
    std::vector<png_color> palette = PaletteOf(layout);
    if (setjmp(png_jmpbuf(writer.png()))) throw std::runtime_error("libpng could not write " + path);
    SetHeader(writer, layout, palette);
    png_write_info(writer.png(), writer.info());
    // Gives 7 passes for Adam7 and 1 otherwise. Every row is written in every pass, and libpng
    // keeps only the pixels that belong to that pass.
    const int passes = png_set_interlace_handling(writer.png());
    // Rows must hold exactly height rows of equal length, because the row length is derived by
    // dividing the whole size by height.
    const std::size_t rowBytes = layout.rows.size() / static_cast<std::size_t>(layout.height);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < layout.height; ++y)
            png_write_row(writer.png(), layout.rows.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(writer.png(), nullptr);
}

// The file holds only the signature and the IHDR chunk for the given size, with no image data or
// end chunk after them.
void WritePngHeader(const std::string& path, std::uint32_t width, std::uint32_t height) {
    PngWriter writer(path);
    if (setjmp(png_jmpbuf(writer.png()))) throw std::runtime_error("libpng could not write " + path);
    png_set_IHDR(writer.png(), writer.info(), width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png(), writer.info());
}

void WriteGif(const std::string& path, int width, int height, const std::vector<Colour>& palette,
              const std::vector<std::uint8_t>& indices, std::optional<std::uint8_t> transparentIndex) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    PutLe16(out, static_cast<unsigned>(width));
    PutLe16(out, static_cast<unsigned>(height));
    // 0xF1 sets the global-table flag, a colour resolution of 7 and a size field of 1, so 2^(1+1)
    // = 4 entries. The colours are padded with black, and any past the fourth are dropped.
    out.insert(out.end(), {0xF1, 0, 0}); // a global table of four colours
    for (std::size_t i = 0; i < 4; ++i) {
        const Colour c = i < palette.size() ? palette[i] : kBlack;
        out.insert(out.end(), {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                               static_cast<std::uint8_t>(BlueOf(c))});
    }
    // A graphic control extension: block size 4, flag 1 to turn transparency on, a zero delay, the
    // index, then the terminator.
    if (transparentIndex) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, *transparentIndex, 0});
    // The image descriptor is placed at 0, 0; the zero packed byte written after its size means no
    // local table and no interlacing.
    out.insert(out.end(), {0x2C, 0, 0, 0, 0});
    PutLe16(out, static_cast<unsigned>(width));
    PutLe16(out, static_cast<unsigned>(height));
    out.push_back(0);
    const std::vector<std::uint8_t> data = GifImageData(indices);
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(0x3B);
    WriteBytes(path, out);
}

namespace {

// A null result makes giflib write the screen or image with no colour table of that kind.
ColorMapObject* ColourTable(const std::vector<Colour>& palette) {
    if (palette.empty()) return nullptr;
    std::vector<GifColorType> colours;
    for (Colour c : palette)
        colours.push_back({static_cast<GifByteType>(RedOf(c)), static_cast<GifByteType>(GreenOf(c)),
                           static_cast<GifByteType>(BlueOf(c))});
    return GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

} // namespace

void WriteGifFrame(const std::string& path, const GifFrameLayout& layout) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) throw std::runtime_error("cannot write " + path);
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = ColourTable(layout.globalPalette);
    ColorMapObject* local = ColourTable(layout.localPalette);
    EGifPutScreenDesc(gif, layout.screenWidth, layout.screenHeight, 8, layout.background, global);
    if (layout.transparent) {
        const GifByteType control[4] = {1, 0, 0, static_cast<GifByteType>(*layout.transparent)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    }
    EGifPutImageDesc(gif, layout.left, layout.top, layout.width, layout.height, layout.interlaced, local);
    std::vector<int> order;
    // In the interlaced case rows go out in the four GIF pass orders, because EGifPutLine stores
    // lines in the order it is called. Height 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    constexpr std::pair<int, int> kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [start, step] :
         layout.interlaced ? std::vector<std::pair<int, int>>(std::begin(kPasses), std::end(kPasses))
                           : std::vector<std::pair<int, int>>{{0, 1}})
        for (int y = start; y < layout.height; y += step) order.push_back(y);
    std::vector<GifPixelType> line(static_cast<std::size_t>(layout.width));
    for (int y : order) {
        std::copy_n(layout.indices.begin() + static_cast<std::ptrdiff_t>(y) * layout.width, layout.width,
                    line.begin());
        EGifPutLine(gif, line.data(), layout.width);
    }
    EGifCloseFile(gif, &error);
    // The maps are freed only after the file is closed.
    GifFreeMapObject(global);
    GifFreeMapObject(local);
}

// A V4 header with bit-field compression and masks for BGRA; 32-bit rows need no padding, so the
// pixels follow one after another.
void WriteBmpWithAlpha(const std::string& path, int width, int height, const std::vector<Rgba>& pixels) {
    constexpr std::uint32_t kFileHeader = 14, kV4Header = 108;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(pixels.size() * 4);
    std::vector<std::uint8_t> out;
    PutBmpFileHeader(out, kFileHeader + kV4Header + dataSize, kFileHeader + kV4Header);
    PutLe32(out, kV4Header);
    PutLe32(out, static_cast<std::uint32_t>(width));
    // A negative height stores the rows from top to bottom.
    PutLe32(out, static_cast<std::uint32_t>(-height)); // rows top to bottom
    PutLe16(out, 1);
    PutLe16(out, 32);
    PutLe32(out, 3); // bit fields
    PutLe32(out, dataSize);
    PutLe32(out, 2835);
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutLe32(out, mask);
    PutLe32(out, 0x73524742); // sRGB
    // Zero-fills the rest of the 108-byte header, which holds the colour endpoints and gamma.
    out.resize(kFileHeader + kV4Header, 0);
    for (const Rgba& p : pixels) out.insert(out.end(), {p.b, p.g, p.r, p.a});
    WriteBytes(path, out);
}

// A 40-byte info header for a 24-bit picture of the given size; the file size equals the header
// size, so no pixel data follows.
void WriteBmpHeader(const std::string& path, std::int32_t width, std::int32_t height) {
    constexpr std::uint32_t kHeaders = 14 + 40;
    std::vector<std::uint8_t> out;
    PutBmpFileHeader(out, kHeaders, kHeaders);
    PutLe32(out, 40);
    PutLe32(out, static_cast<std::uint32_t>(width));
    PutLe32(out, static_cast<std::uint32_t>(height));
    PutLe16(out, 1);
    PutLe16(out, 24);
    out.resize(kHeaders, 0);
    WriteBytes(path, out);
}

// The row length is rounded up to whole 32-bit words, so 33 pixels at 1 bit take (33 + 31) / 32 *
// 4 = 8 bytes.
std::size_t BmpStride(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

// layout.data is written exactly as given, so the caller supplies rows already padded to
// BmpStride, or an RLE stream.
void WriteBmp(const std::string& path, const BmpLayout& layout) {
    // A 12-byte core header has 16-bit sizes and palette entries of 3 bytes, with no compression
    // or mask fields.
    const bool core = layout.headerSize == 12;
    std::vector<std::uint8_t> info;
    PutLe32(info, layout.headerSize);
    if (core) {
        PutLe16(info, static_cast<unsigned>(layout.width) & 0xFFFF);
        PutLe16(info, static_cast<unsigned>(layout.height) & 0xFFFF);
        PutLe16(info, 1);
        PutLe16(info, layout.bits);
    } else {
        PutLe32(info, static_cast<std::uint32_t>(layout.width));
        PutLe32(info, static_cast<std::uint32_t>(layout.height));
        PutLe16(info, 1);
        PutLe16(info, layout.bits);
        PutLe32(info, layout.compression);
        PutLe32(info, static_cast<std::uint32_t>(layout.data.size()));
        PutLe32(info, 2835);
        PutLe32(info, 2835);
        PutLe32(info,
                layout.coloursUsed ? layout.coloursUsed : static_cast<std::uint32_t>(layout.palette.size()));
        PutLe32(info, 0);
    }
    std::vector<std::uint8_t> tables;
    // Masks go inside headers larger than 40 bytes; otherwise they follow the 40-byte header,
    // ahead of the palette.
    if (layout.headerSize > 40)
        for (std::uint32_t mask : layout.masks) PutLe32(info, mask);
    else
        for (std::uint32_t mask : layout.masks) PutLe32(tables, mask);
    // Pads the header, or cuts it, to exactly headerSize bytes.
    info.resize(layout.headerSize, 0);
    for (Colour c : layout.palette) {
        tables.insert(tables.end(),
                      {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                       static_cast<std::uint8_t>(RedOf(c))});
        if (!core) tables.push_back(0);
    }
    const auto offset = static_cast<std::uint32_t>(14 + info.size() + tables.size());
    std::vector<std::uint8_t> out;
    PutBmpFileHeader(out, offset + static_cast<std::uint32_t>(layout.data.size()), offset);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), tables.begin(), tables.end());
    out.insert(out.end(), layout.data.begin(), layout.data.end());
    WriteBytes(path, out);
}

// Pixels are stored row by row with the components interleaved, and the same arguments always give
// the same bytes. Each sample is a gradient base plus the top 6 bits of the generator minus 32,
// which is -32 to 31, clamped to 0..255.
std::vector<std::uint8_t> NoisyPixels(int width, int height, int components, std::uint32_t seed) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * components);
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < components; ++k) {
                state = state * 1664525u + 1013904223u;
                // max(1, ...) keeps a zero width or height from dividing by zero; at x = 0, y = 0
                // the base is 0.
                const int base =
                    (x * (k + 1) * 255 / std::max(1, width) + y * (3 - k % 3) * 255 / std::max(1, height)) /
                    3;
                pixels[(static_cast<std::size_t>(y) * width + x) * components + k] =
                    static_cast<std::uint8_t>(std::clamp(base + static_cast<int>(state >> 26) - 32, 0, 255));
            }
    return pixels;
}

void WriteJpeg(const std::string& path, const JpegLayout& layout, const std::vector<std::uint8_t>& pixels) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // libjpeg's standard error manager ends the process on a fatal error instead of returning.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(layout.width);
    cinfo.image_height = static_cast<JDIMENSION>(layout.height);
    cinfo.input_components = layout.components;
    cinfo.in_color_space = layout.components == 1   ? JCS_GRAYSCALE
                           : layout.components == 4 ? JCS_CMYK
                                                    : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // CMYK input is stored as YCCK.
    if (layout.components == 4) jpeg_set_colorspace(&cinfo, JCS_YCCK);
    jpeg_set_quality(&cinfo, layout.quality, TRUE);
    // Sampling is set after jpeg_set_defaults, which would otherwise reset it. The last component
    // is Cr for three components and K for four; for a grey picture the factors are left at the
    // defaults.
    if (layout.components != 1) {
        cinfo.comp_info[0].h_samp_factor = layout.lumaH;
        cinfo.comp_info[0].v_samp_factor = layout.lumaV;
        cinfo.comp_info[layout.components - 1].h_samp_factor = layout.lastH;
        cinfo.comp_info[layout.components - 1].v_samp_factor = layout.lastV;
    }
    cinfo.optimize_coding = layout.optimised ? TRUE : FALSE;
    // A value of 0 writes no restart markers.
    cinfo.restart_in_rows = layout.restartRows;
    if (layout.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(layout.width) * layout.components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are read from pixels by next_scanline, width times components bytes apart.
        auto* row = const_cast<JSAMPLE*>(&pixels[cinfo.next_scanline * rowBytes]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// The result is empty when the file cannot be opened.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any existing file with these bytes.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace vk2::test
