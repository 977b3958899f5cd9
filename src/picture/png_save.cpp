#include "picture/png_save.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <png.h>

#include "core/safe_file.h"

namespace vk2 {
namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// The RGB bytes of row y of a picture.
using RowAt = std::function<const std::uint8_t*(int y)>;

// Encodes into memory so the file on disk is only replaced by a complete picture.
bool EncodeInto(int width, int height, const RowAt& rowAt, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rowAt(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The file's bytes; empty when the picture cannot be encoded.
std::string Encoded(int width, int height, const RowAt& rowAt) {
    std::string encoded;
    if (!EncodeInto(width, height, rowAt, encoded)) return {};
    return encoded;
}

} // namespace

std::string EncodePng(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    return Encoded(image.width, image.height,
                   [&](int y) { return image.rgb.data() + static_cast<std::size_t>(y) * rowBytes; });
}

std::string EncodeSolidPng(int width, int height, Colour colour) {
    if (width <= 0 || height <= 0) return {};
    // Every row is the same: one row stands for them all.
    const RgbImage row(width, 1, colour);
    return Encoded(width, height, [&](int) { return row.rgb.data(); });
}

std::string SavePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return "cannot save an empty picture";
    const std::string encoded = EncodePng(image);
    if (encoded.empty()) return "cannot encode the picture as PNG";
    return WriteFileSafely(path, encoded);
}

} // namespace vk2
