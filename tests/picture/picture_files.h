// Picture files written by the tests themselves: PNGs of any colour type through libpng, and
// GIF and BMP files with transparency, which Qt can read but not write.
#pragma once

#include <cstdint>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

#include "core/colour.h"

namespace vk2::test {

struct PngLayout {
    int width = 0;
    int height = 0;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows{}; // packed rows as stored in the file, 16-bit samples big-endian
    std::vector<Colour> palette{};
    std::vector<std::uint8_t> paletteAlpha{};        // tRNS for a palette picture
    std::optional<png_color_16> transparentColour{}; // tRNS for a grey or RGB picture
};

void WritePng(const std::string& path, const PngLayout& layout);
// Only the signature and the header chunk, as at the start of a picture of the given size.
void WritePngHeader(const std::string& path, std::uint32_t width, std::uint32_t height);

// A GIF of palette indices; the palette has at most four colours.
void WriteGif(const std::string& path, int width, int height, const std::vector<Colour>& palette,
              const std::vector<std::uint8_t>& indices, std::optional<std::uint8_t> transparentIndex);

// A GIF of one frame anywhere on its logical screen, written through giflib.
struct GifFrameLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    int background = 0;                  // index into the global table
    std::vector<Colour> globalPalette{}; // 2, 4, ... 256 entries, or none
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::vector<Colour> localPalette{}; // or none
    std::optional<int> transparent{};
    std::vector<std::uint8_t> indices{}; // the frame's rows top to bottom
};
void WriteGifFrame(const std::string& path, const GifFrameLayout& layout);

struct Rgba {
    std::uint8_t r, g, b, a;
};
// A 32-bit BMP whose header carries an alpha mask.
void WriteBmpWithAlpha(const std::string& path, int width, int height, const std::vector<Rgba>& pixels);
// A BMP header for a 24-bit picture of the given size, with no pixel data after it.
void WriteBmpHeader(const std::string& path, std::int32_t width, std::int32_t height);

// Any BMP: the headers say what the test asks, and `data` is stored as it is after the table.
struct BmpLayout {
    std::int32_t width = 0;
    std::int32_t height = 0; // negative for rows stored top to bottom
    std::uint32_t headerSize = 40;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;      // 0: as many as the palette holds
    std::vector<Colour> palette{};      // written as 4-byte entries, 3-byte with headerSize 12
    std::vector<std::uint32_t> masks{}; // after a 40-byte header, or inside a larger one
    std::vector<std::uint8_t> data{};   // the pixel rows, or the run-length stream
};
void WriteBmp(const std::string& path, const BmpLayout& layout);
// The stride of a stored BMP row in bytes.
std::size_t BmpStride(int width, int bits);

// JPEGs written through libjpeg from the pixels given (RGB, grey or CMYK bytes).
struct JpegLayout {
    int width = 0;
    int height = 0;
    int components = 3; // 1 grey, 3 colour, 4 CMYK (written inverted, as Adobe does)
    int lumaH = 2;      // the luma sampling factors: 2 x 2 is 4:2:0, 2 x 1 4:2:2,
    int lumaV = 2;      // 1 x 2 4:4:0 and 1 x 1 4:4:4
    int lastH = 1;      // the last colour component's sampling factors: 1 x 1 in every usual
    int lastV = 1;      // picture, more in a rare one that samples it finer than luma
    int quality = 90;
    bool progressive = false;
    bool optimised = false;
    int restartRows = 0; // a restart marker every so many MCU rows
};
void WriteJpeg(const std::string& path, const JpegLayout& layout, const std::vector<std::uint8_t>& pixels);
// Grain over gradients: every pixel differs from its neighbours, as in a photograph.
std::vector<std::uint8_t> NoisyPixels(int width, int height, int components, std::uint32_t seed);

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace vk2::test
