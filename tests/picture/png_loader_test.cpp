/*
 * Tests of the PNG decoder through LoadPicture and LoadDisplayPicture, and of the PNG encoder.
 * Most pictures are built from PngLayout rows and written with test::WritePng, then loaded and
 * compared pixel by pixel through PixelsOf. The tests cover every colour type and depth,
 * interlacing, damaged and cut files, the 5000-pixel limit per side checked from the header, and
 * reading that stops after the last sample row. The last test checks that EncodeSolidPng gives the
 * same bytes as EncodePng of an image filled with one colour.
 */
#include <gtest/gtest.h>

#include <utility>

#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "picture/picture_test_util.h"
#include "picture/png_save.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using Status = PictureStatus;
using test::PixelsOf;
using test::PngLayout;

// One colour-type case: a name for the trace, the layout to write, and the colours expected in row
// order.
struct ColourTypeCase {
    const char* name;
    PngLayout layout;
    std::vector<Colour> expected;
};

// Transparent parts show the button face (240, 240, 240); half-covered ones blend with it.
TEST(PngLoader, EveryColourTypeComesBackAsTheFilesRgb) {
    // 16-bit samples scale by 255/65535: 0x01FF (511) gives 1.99, so 2, and 0x00FF gives 1. Alpha
    // mixes the colour with 240: (0, 255, 100) at alpha 128 gives 0*128/255 + 240*127/255 = 119.5,
    // rounded up to 120, and likewise 248 and 170. Alpha 64 over 200 gives 229.96, so 230. In the
    // 2-bit palette row, the indices 0, 1 and 2 take alphas 255, 0 and 128.
    const std::vector<ColourTypeCase> cases = {
        {"rgb",
         {.width = 2, .height = 2, .rows = {255, 0, 0, 0, 255, 0, 0, 0, 255, 12, 34, 56}},
         {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(12, 34, 56)}},
        {"rgb 16-bit rounds to nearest",
         {.width = 2,
          .height = 1,
          .bitDepth = 16,
          .rows = {0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x7F, 0x80, 0x00, 0x00}},
         {Rgb(1, 2, 255), Rgb(128, 127, 0)}},
        {"rgb with a transparent colour",
         {.width = 2,
          .height = 1,
          .rows = {10, 20, 30, 40, 50, 60},
          .transparentColour = png_color_16{0, 10, 20, 30, 0}},
         {kButtonFace, Rgb(40, 50, 60)}},
        {"rgba",
         {.width = 2,
          .height = 2,
          .colourType = PNG_COLOR_TYPE_RGBA,
          .rows = {0, 255, 100, 128, 10, 20, 30, 0, 50, 60, 70, 255, 200, 200, 200, 64}},
         {Rgb(120, 248, 170), kButtonFace, Rgb(50, 60, 70), Rgb(230, 230, 230)}},
        {"rgba 16-bit",
         {.width = 1,
          .height = 1,
          .colourType = PNG_COLOR_TYPE_RGBA,
          .bitDepth = 16,
          .rows = {0x01, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x80, 0x80}},
         {Rgb(121, 120, 248)}},
        {"palette",
         {.width = 2,
          .height = 2,
          .colourType = PNG_COLOR_TYPE_PALETTE,
          .rows = {0, 1, 2, 1},
          .palette = {Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(0, 128, 255)}},
         {Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(0, 128, 255), Rgb(200, 100, 50)}},
        {"2-bit palette with alpha entries",
         {.width = 3,
          .height = 1,
          .colourType = PNG_COLOR_TYPE_PALETTE,
          .bitDepth = 2,
          .rows = {0b00'01'10'00},
          .palette = {Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(0, 255, 100)},
          .paletteAlpha = {255, 0, 128}},
         {Rgb(10, 20, 30), kButtonFace, Rgb(120, 248, 170)}},
        {"1-bit grey",
         {.width = 3, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1, .rows = {0b101'00000}},
         {kWhite, kBlack, kWhite}},
        {"grey",
         {.width = 2, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY, .rows = {0, 77, 200, 255}},
         {kBlack, Rgb(77, 77, 77), Rgb(200, 200, 200), kWhite}},
        {"grey 16-bit",
         {.width = 2,
          .height = 1,
          .colourType = PNG_COLOR_TYPE_GRAY,
          .bitDepth = 16,
          .rows = {1, 0xFF, 0xFF, 0xFF}},
         {Rgb(2, 2, 2), kWhite}},
        {"grey with a transparent level",
         {.width = 2,
          .height = 1,
          .colourType = PNG_COLOR_TYPE_GRAY,
          .rows = {77, 200},
          .transparentColour = png_color_16{0, 0, 0, 0, 77}},
         {kButtonFace, Rgb(200, 200, 200)}},
        {"grey with alpha",
         {.width = 2, .height = 1, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .rows = {0, 128, 255, 128}},
         {Rgb(120, 120, 120), Rgb(248, 248, 248)}},
        {"grey with alpha 16-bit",
         {.width = 2,
          .height = 1,
          .colourType = PNG_COLOR_TYPE_GRAY_ALPHA,
          .bitDepth = 16,
          .rows = {0, 0, 0x80, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}},
         {Rgb(120, 120, 120), kWhite}},
    };
    test::TempDir dir;
    // The png_color_16 values above are given in the order index, red, green, blue, grey, so each
    // names the first pixel's colour or level. Every case overwrites the same file.
    for (const ColourTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("picture.png");
        test::WritePng(path, c.layout);
        const DisplayPicture picture = LoadDisplayPicture(path);
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        EXPECT_EQ(picture.width, c.layout.width);
        EXPECT_EQ(picture.height, c.layout.height);
        EXPECT_EQ(PixelsOf(picture), c.expected);
    }
}

TEST(PngLoader, InterlacedPictureGivesTheSamePixels) {
    // 13 x 11 is odd in both directions, so the interlace passes end on partial blocks.
    PngLayout layout{.width = 13, .height = 11};
    std::vector<Colour> written;
    for (int y = 0; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x) {
            // x*19 and y*23 stay below 256 for these sides, and the modulo keeps blue in range.
            const Colour c = Rgb(x * 19, y * 23, (x * y) % 256);
            written.push_back(c);
            layout.rows.insert(layout.rows.end(),
                               {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                                static_cast<std::uint8_t>(BlueOf(c))});
        }
    layout.interlaced = true;
    test::TempDir dir;
    test::WritePng(dir.file("interlaced.png"), layout);

    const DisplayPicture picture = LoadDisplayPicture(dir.file("interlaced.png"));
    ASSERT_EQ(picture.status, Status::Ok) << picture.error;
    EXPECT_EQ(PixelsOf(picture), written);
}

// A 16 x 16 gradient, large enough to have several filter rows and a real compressed stream.
std::vector<std::uint8_t> GradientPngBytes(const test::TempDir& dir) {
    PngLayout layout{.width = 16, .height = 16};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            layout.rows.insert(layout.rows.end(),
                               {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                static_cast<std::uint8_t>(x ^ y)});
    test::WritePng(dir.file("whole.png"), layout);
    return test::ReadBytes(dir.file("whole.png"));
}

TEST(PngLoader, DamagedFilesFailWithAReason) {
    test::TempDir dir;
    const std::vector<std::uint8_t> whole = GradientPngBytes(dir);
    // The first n bytes of the whole file, for cutting it at a chosen point.
    const auto firstBytes = [&](std::size_t n) {
        return std::vector<std::uint8_t>(whole.begin(), whole.begin() + n);
    };
    std::vector<std::uint8_t> flipped = whole;
    // XOR with 0x5A changes the byte whatever its value.
    flipped[whole.size() / 2] ^= 0x5A; // inside the image data

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a PNG file"},
        {"half a signature", firstBytes(4), "not a PNG file"},
        {"signature only", firstBytes(8), "truncated or corrupt PNG data"},
        {"cut inside the header", firstBytes(20), "truncated or corrupt PNG data"},
        {"cut after the header", firstBytes(33), "truncated or corrupt PNG data"},
        {"cut inside the image data", firstBytes(whole.size() / 2), "truncated or corrupt PNG data"},
        {"image data damaged", flipped, "truncated or corrupt PNG data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("damaged.png");
        test::WriteBytes(path, c.bytes);
        const LoadedPicture picture = LoadPicture(path);
        EXPECT_EQ(picture.status, Status::Failed);
        EXPECT_EQ(picture.error, c.error);
    }
}

TEST(PngLoader, SidesUpTo5000AreAccepted) {
    // One bit a pixel keeps the file and the test's own buffer small.
    PngLayout layout{.width = 5000, .height = 5000, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1};
    // 5000 / 8 = 625 bytes a row with no padding, since 5000 is a multiple of 8, and every set bit
    // is white.
    layout.rows.assign(5000 / 8 * 5000, 0xFF);
    // The low bit of the last byte is the last pixel of the last row, so only (4999, 4999) is
    // black.
    layout.rows.back() = 0xFE;
    test::TempDir dir;
    test::WritePng(dir.file("big.png"), layout);

    const DisplayPicture picture = LoadDisplayPicture(dir.file("big.png"));
    ASSERT_EQ(picture.status, Status::Ok) << picture.error;
    EXPECT_EQ(picture.width, 5000);
    EXPECT_EQ(picture.height, 5000);
    EXPECT_EQ(picture.image.pixel(0, 0), kWhite);
    EXPECT_EQ(picture.image.pixel(4998, 4999), kWhite);
    EXPECT_EQ(picture.image.pixel(4999, 4999), kBlack);
}

TEST(PngLoader, LargerSidesAreRefusedFromTheHeader) {
    test::TempDir dir;
    const std::string path = dir.file("large.png");
    // Each side is checked alone at one past the limit.
    for (const auto& [width, height] : {std::pair{5001, 1}, std::pair{1, 5001}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        test::WritePng(path, {.width = width,
                              .height = height,
                              .colourType = PNG_COLOR_TYPE_GRAY,
                              .rows = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)});
        const LoadedPicture picture = LoadPicture(path);
        EXPECT_EQ(picture.status, Status::TooLarge);
        // A refused picture still reports the size its header claims.
        EXPECT_EQ(picture.width, width);
        EXPECT_EQ(picture.height, height);
    }
}

// Only the header exists: decoding would need 30 GB, so the size must be judged before that.
TEST(PngLoader, HugeClaimInAHeaderWithNothingAfterItIsTooLarge) {
    test::TempDir dir;
    test::WritePngHeader(dir.file("huge.png"), 100000, 100000);

    const LoadedPicture picture = LoadPicture(dir.file("huge.png"));
    EXPECT_EQ(picture.status, Status::TooLarge);
    EXPECT_EQ(picture.width, 100000);
    EXPECT_EQ(picture.height, 100000);
}

// The rows after the last sample row are never read, so damage there does not refuse the
// analysis; the whole picture for showing does need them.
TEST(PngLoader, ReadingStopsAfterTheLastSampleRow) {
    // Noise keeps the compressed size of each row about equal, so keeping 9/10 of the bytes cuts
    // near row 900, past row 800 and the read-ahead.
    PngLayout layout{.width = 64, .height = 1000, .rows = test::NoisyPixels(64, 1000, 3, 4)};
    test::TempDir dir;
    test::WritePng(dir.file("whole.png"), layout);
    std::vector<std::uint8_t> bytes = test::ReadBytes(dir.file("whole.png"));
    // The last sample row is row 800 of 1000; libpng reads a few kilobytes ahead of the row.
    bytes.resize(bytes.size() * 9 / 10);
    test::WriteBytes(dir.file("cut.png"), bytes);

    const LoadedPicture whole = LoadPicture(dir.file("whole.png"));
    const LoadedPicture cut = LoadPicture(dir.file("cut.png"));
    ASSERT_EQ(cut.status, Status::Ok) << cut.error;
    // The cut file must give exactly the samples of the whole one.
    EXPECT_EQ(cut.samples, whole.samples);
    // The display picture needs every row, so it meets the cut.
    EXPECT_EQ(LoadDisplayPicture(dir.file("cut.png")).error, "truncated or corrupt PNG data");
}

TEST(PngSave, APictureInOneColourEncodesAsItsImageDoes) {
    // One pixel, one column, one row, odd sides, and rows as wide as a script may paint.
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 300}, {300, 1}, {257, 129}, {2000, 3}}) {
        // Blue follows the width, so each size also uses its own colour.
        const Colour colour = Rgb(200, 30, width % 256);
        // The two encodings are compared byte for byte, not by decoding them.
        EXPECT_EQ(EncodeSolidPng(width, height, colour), EncodePng(RgbImage(width, height, colour)))
            << width << "x" << height;
    }
    // A zero side in either direction encodes to an empty string.
    EXPECT_EQ(EncodeSolidPng(0, 5, kWhite), "");
    EXPECT_EQ(EncodeSolidPng(5, 0, kWhite), "");
}

} // namespace
} // namespace vk2
