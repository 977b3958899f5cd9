/*
 * Tests the picture loader on BMP, GIF and JPEG files written into a temporary directory, either
 * by Qt's encoders or byte by byte through the test helpers. LoadDisplayPicture gives the pixels
 * laid over the button face, which PixelsOf flattens top row first. LoadPicture gives the status,
 * size, error text and samples, and can report a refused size from the header alone. Many BMP and
 * GIF cases compare the loader with QtPixels, Qt's decode of the same file laid over the button
 * face, so the loader shows what Qt shows. The rest check exact colours, refusal by size and the
 * exact failure messages.
 */
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "picture/picture_result.h"
#include "picture/picture_test_util.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using Status = PictureStatus;
using test::PixelsOf;

// Six distinct colours in row order for a 3 by 2 picture: the first three make the top row and the
// last three the bottom.
const std::vector<Colour> kSixColours = {Rgb(255, 0, 0),  Rgb(0, 255, 0),    Rgb(0, 0, 255),
                                         Rgb(12, 34, 56), Rgb(200, 100, 50), Rgb(255, 255, 255)};

QImage SixColourImage() {
    QImage image(3, 2, QImage::Format_RGB32);
    // Pixel i goes to column i % 3 and row i / 3; for example i = 4 lands at (1, 1), so decoding
    // must give kSixColours back in the same order.
    for (int i = 0; i < 6; ++i) {
        const Colour c = kSixColours[static_cast<std::size_t>(i)];
        image.setPixel(i % 3, i / 3, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
    return image;
}

TEST(BmpGifJpegLoaders, BmpKeepsItsPixelsWhateverTheExtensionsCase) {
    test::TempDir dir;
    // Each name is saved as BMP, and they differ only in the case of the name and the .dib
    // extension, so every spelling must be read as a BMP.
    for (const char* name : {"six.bmp", "SIX.BMP", "six.dib"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SixColourImage().save(QString::fromStdString(dir.file(name)), "BMP"));
        const DisplayPicture picture = LoadDisplayPicture(dir.file(name));
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        EXPECT_EQ(picture.width, 3);
        EXPECT_EQ(picture.height, 2);
        // BMP keeps pixels without loss, so the colours must match exactly.
        EXPECT_EQ(PixelsOf(picture), kSixColours);
    }
}

TEST(BmpGifJpegLoaders, GifShowsTheButtonFaceThroughItsTransparentColour) {
    test::TempDir dir;
    const std::vector<Colour> palette = {Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(0, 128, 255), kWhite};
    // Six indices into the four-colour palette, in row order for a 3 by 2 frame.
    const std::vector<std::uint8_t> indices = {0, 1, 2, 3, 2, 1};
    test::WriteGif(dir.file("opaque.gif"), 3, 2, palette, indices, std::nullopt);
    // The same palette and indices twice; std::nullopt marks no colour transparent, while 2 marks
    // palette index 2.
    test::WriteGif(dir.file("clear.gif"), 3, 2, palette, indices, 2);

    const DisplayPicture opaque = LoadDisplayPicture(dir.file("opaque.gif"));
    ASSERT_EQ(opaque.status, Status::Ok) << opaque.error;
    EXPECT_EQ(PixelsOf(opaque), (std::vector<Colour>{Rgb(10, 20, 30), Rgb(200, 100, 50), Rgb(0, 128, 255),
                                                     kWhite, Rgb(0, 128, 255), Rgb(200, 100, 50)}));
    const DisplayPicture clear = LoadDisplayPicture(dir.file("clear.gif"));
    ASSERT_EQ(clear.status, Status::Ok) << clear.error;
    // Only the two pixels of index 2 change, to kButtonFace; every other pixel matches the opaque
    // file.
    EXPECT_EQ(PixelsOf(clear), (std::vector<Colour>{Rgb(10, 20, 30), Rgb(200, 100, 50), kButtonFace, kWhite,
                                                    kButtonFace, Rgb(200, 100, 50)}));
}

// The same see-through pixels read through either decoder must give the same picture.
TEST(BmpGifJpegLoaders, BmpWithAlphaBlendsLikeTheSamePng) {
    // Alpha values of 128, 0, 255 and 64 cover half, none, full and a quarter opacity.
    const std::vector<test::Rgba> pixels = {
        {0, 255, 100, 128}, {10, 20, 30, 0}, {50, 60, 70, 255}, {200, 200, 200, 64}};
    // The same four pixels as PNG rows of four bytes each, in the order r, g, b, a.
    test::PngLayout png{.width = 2, .height = 2, .colourType = PNG_COLOR_TYPE_RGBA};
    for (const test::Rgba& p : pixels) png.rows.insert(png.rows.end(), {p.r, p.g, p.b, p.a});
    test::TempDir dir;
    test::WriteBmpWithAlpha(dir.file("alpha.bmp"), 2, 2, pixels);
    test::WritePng(dir.file("alpha.png"), png);

    const DisplayPicture bmp = LoadDisplayPicture(dir.file("alpha.bmp"));
    ASSERT_EQ(bmp.status, Status::Ok) << bmp.error;
    EXPECT_EQ(PixelsOf(bmp), PixelsOf(LoadDisplayPicture(dir.file("alpha.png"))));
    // The fully transparent pixel becomes exactly kButtonFace and the opaque one keeps its colour;
    // the half and quarter pixels are blends, fixed here so both decoders are held to the same
    // numbers.
    EXPECT_EQ(PixelsOf(bmp),
              (std::vector<Colour>{Rgb(120, 248, 170), kButtonFace, Rgb(50, 60, 70), Rgb(230, 230, 230)}));
}

TEST(BmpGifJpegLoaders, JpegOfOneColourKeepsThatColour) {
    test::TempDir dir;
    QImage image(16, 8, QImage::Format_RGB32);
    // One flat colour gives JPEG little to distort, so at quality 100 each channel is allowed to
    // stray by at most 3.
    image.fill(qRgb(10, 200, 60));
    for (const char* name : {"green.jpg", "green.jpeg", "GREEN.JPG"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(image.save(QString::fromStdString(dir.file(name)), "JPEG", 100));
        const DisplayPicture picture = LoadDisplayPicture(dir.file(name));
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        EXPECT_EQ(picture.width, 16);
        EXPECT_EQ(picture.height, 8);
        for (Colour c : PixelsOf(picture)) {
            EXPECT_NEAR(RedOf(c), 10, 3);
            EXPECT_NEAR(GreenOf(c), 200, 3);
            EXPECT_NEAR(BlueOf(c), 60, 3);
        }
    }
}

// The size is judged from the header: the header-only files would fail if they were decoded.
TEST(BmpGifJpegLoaders, SidesOver5000AreRefused) {
    test::TempDir dir;
    // A real file one pixel wider than the limit, decodable by Qt itself.
    QImage wide(5001, 1, QImage::Format_RGB32);
    wide.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(wide.save(QString::fromStdString(dir.file("wide.bmp")), "BMP"));
    // Its width of 5000 stays within the limit, so this file is refused for its height of 6000
    // alone.
    test::WriteBmpHeader(dir.file("tall.bmp"), 5000, 6000);
    test::WriteBmpHeader(dir.file("huge.bmp"), 100000, 100000);

    const struct {
        const char* name;
        Status status;
        int width, height;
    } cases[] = {
        {"wide.bmp", Status::TooLarge, 5001, 1},
        {"tall.bmp", Status::TooLarge, 5000, 6000},
        {"huge.bmp", Status::TooLarge, 100000, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPicture picture = LoadPicture(dir.file(c.name));
        EXPECT_EQ(picture.status, c.status);
        // A refused picture still reports the width and height from its header.
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
    }
}

TEST(BmpGifJpegLoaders, DamagedOrUnknownFilesFailWithAReason) {
    test::TempDir dir;
    // A whole JPEG of the six colours; its bytes are cut for cut.jpg and kept whole for jpeg.tga.
    ASSERT_TRUE(SixColourImage().save(QString::fromStdString(dir.file("whole.jpg")), "JPEG"));
    std::vector<std::uint8_t> jpeg = test::ReadBytes(dir.file("whole.jpg"));
    // Keeping a third of the encoded bytes leaves the JPEG ending partway through its data.
    jpeg.resize(jpeg.size() / 3);
    // Plain text, which fits none of the three formats, so each BMP, GIF and JPEG name gets that
    // format's own refusal.
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', '\n'};

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"text.bmp", text, "not a BMP file"},
        {"text.gif", text, "not a GIF file"},
        {"text.jpg", text, "not a JPEG file"},
        {"cut.jpg", jpeg, "truncated JPEG data"},
        {"header.gif", {'G', 'I', 'F', '8', '9', 'a'}, "truncated GIF data"},
        {"text.txt", text, "unsupported picture type"},
        {"jpeg.tga", test::ReadBytes(dir.file("whole.jpg")), "unsupported picture type"},
        {"no-extension", text, "unsupported picture type"},
    };
    // A valid JPEG named .tga and plain text named .txt or with no extension get the same message,
    // so the extension, not the content, decides whether a file is taken at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(dir.file(c.name), c.bytes);
        const LoadedPicture picture = LoadPicture(dir.file(c.name));
        EXPECT_EQ(picture.status, Status::Failed);
        // The error text must match word for word, so changing a message changes these cases.
        EXPECT_EQ(picture.error, c.error);
    }
}

// Qt's reader for the same file, see-through pixels over the button face as the window shows them.
std::vector<Colour> QtPixels(const std::string& path, const char* format = "BMP") {
    const QImage image =
        QImage(QString::fromStdString(path), format).convertToFormat(QImage::Format_RGBA8888);
    std::vector<Colour> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            std::uint8_t rgb[3];
            // The RGBA8888 conversion makes each pixel four bytes at offset 4 * x of its scan
            // line, which CompositeOverButtonFace turns into three RGB bytes, one pixel per call
            // here.
            CompositeOverButtonFace(image.constScanLine(y) + 4 * x, rgb, 1);
            pixels.push_back(Rgb(rgb[0], rgb[1], rgb[2]));
        }
    return pixels;
}

// Every valid encoding gives the pixels the window has always shown for it, so fighters made
// from these pictures stay the same.
TEST(BmpGifJpegLoaders, BmpPixelsAreThoseQtShows) {
    std::vector<Colour> palette;
    // A 256-entry palette; the 4-bit cases take its first 16 entries, or its first 5 when
    // coloursUsed is 5.
    for (int i = 0; i < 256; ++i) palette.push_back(Rgb(i * 7, 255 - i, i / 3));
    // Random stored bytes filling each row up to the BMP stride, the row's width in bytes for that
    // bit depth; every case passes a different seed, so no two cases share data.
    const auto stored = [](int width, int height, int bits, std::uint32_t seed) {
        return test::NoisyPixels(static_cast<int>(test::BmpStride(width, bits)), height, 1, seed);
    };
    // Runs and literals that cover every pixel, ending each row and then the bitmap.
    const std::vector<std::uint8_t> rle8 = {3, 9, 0, 3, 1, 2, 3, 0, 0, 0, 6, 5, 0, 1};
    // The cases cover 1, 4, 8, 16, 24 and 32-bit pixels, the default header and headers of 12, 108
    // and 124 bytes, a negative height for rows stored top down, bit-field masks with compression
    // 3, a short palette through coloursUsed, and 8-bit run-length data with compression 1.
    const struct {
        const char* name;
        test::BmpLayout layout;
    } cases[] = {
        {"1-bit, colour 0 white",
         {.width = 33,
          .height = 9,
          .bits = 1,
          .palette = {kWhite, Rgb(9, 8, 7)},
          .data = stored(33, 9, 1, 1)}},
        {"4-bit",
         {.width = 13,
          .height = 7,
          .bits = 4,
          .palette = std::vector<Colour>(palette.begin(), palette.begin() + 16),
          .data = stored(13, 7, 4, 2)}},
        {"4-bit, five colours used",
         {.width = 13,
          .height = 7,
          .bits = 4,
          .coloursUsed = 5,
          .palette = std::vector<Colour>(palette.begin(), palette.begin() + 5),
          .data = stored(13, 7, 4, 3)}},
        {"8-bit top down",
         {.width = 11, .height = -6, .bits = 8, .palette = palette, .data = stored(11, 6, 8, 4)}},
        {"8-bit, oldest header",
         {.width = 11,
          .height = 6,
          .headerSize = 12,
          .bits = 8,
          .palette = palette,
          .data = stored(11, 6, 8, 5)}},
        {"16-bit 5-5-5", {.width = 9, .height = 5, .bits = 16, .data = stored(9, 5, 16, 6)}},
        {"16-bit 5-6-5",
         {.width = 9,
          .height = 5,
          .bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .data = stored(9, 5, 16, 7)}},
        {"24-bit", {.width = 10, .height = 5, .bits = 24, .data = stored(10, 5, 24, 8)}},
        {"24-bit, oldest header",
         {.width = 10, .height = 5, .headerSize = 12, .bits = 24, .data = stored(10, 5, 24, 9)}},
        {"32-bit, fourth byte unused", {.width = 7, .height = 5, .bits = 32, .data = stored(7, 5, 32, 10)}},
        {"32-bit with alpha",
         {.width = 7,
          .height = 5,
          .headerSize = 108,
          .bits = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .data = stored(7, 5, 32, 11)}},
        {"32-bit, version 5 header",
         {.width = 7,
          .height = 5,
          .headerSize = 124,
          .bits = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .data = stored(7, 5, 32, 12)}},
        {"run-length 8-bit",
         {.width = 6, .height = 2, .bits = 8, .compression = 1, .palette = palette, .data = rle8}},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path serves every case; each WriteBmp replaces the file before it is loaded.
        const std::string path = dir.file("case.bmp");
        test::WriteBmp(path, c.layout);
        const DisplayPicture picture = LoadDisplayPicture(path);
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        // Compared with Qt's decode of the very file just written.
        EXPECT_EQ(PixelsOf(picture), QtPixels(path));
    }
}

// Qt showed channels wider than eight bits as black; their top eight bits count.
TEST(BmpGifJpegLoaders, BmpChannelsWiderThanEightBitsKeepTheirTopBits) {
    // Ten-bit channels: red 0x3FF at bits 20 to 29, green 0x200 at bits 10 to 19, blue 0x001 at
    // bits 0 to 9. Their top eight bits are 0xFF, 0x80 and 0x00, which gives the expected Rgb(255,
    // 128, 0).
    const std::uint32_t pixel = (0x3FFu << 20) | (0x200u << 10) | 0x001u;
    test::TempDir dir;
    // The four data bytes hold the pixel lowest byte first, the byte order BMP uses.
    test::WriteBmp(
        dir.file("wide.bmp"),
        {.width = 1,
         .height = 1,
         .bits = 32,
         .compression = 3,
         .masks = {0x3FF00000, 0xFFC00, 0x3FF},
         .data = {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                  static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)}});
    const DisplayPicture picture = LoadDisplayPicture(dir.file("wide.bmp"));
    ASSERT_EQ(picture.status, Status::Ok) << picture.error;
    EXPECT_EQ(PixelsOf(picture), std::vector<Colour>{Rgb(255, 128, 0)});
}

// Pixels that run-length data jumps over or leaves at the end are see-through.
TEST(BmpGifJpegLoaders, PixelsRunLengthDataNeverSetsShowTheButtonFace) {
    const std::vector<Colour> palette = {Rgb(10, 20, 30), Rgb(200, 100, 0)};
    // Bottom row: one pixel, then a jump one right and one up; top row: one pixel, then the end.
    const std::vector<std::uint8_t> data = {1, 0, 0, 2, 1, 1, 1, 1, 0, 1};
    test::TempDir dir;
    test::WriteBmp(dir.file("gaps.bmp"),
                   {.width = 3, .height = 2, .bits = 8, .compression = 1, .palette = palette, .data = data});
    const DisplayPicture picture = LoadDisplayPicture(dir.file("gaps.bmp"));
    ASSERT_EQ(picture.status, Status::Ok) << picture.error;
    // BMP rows start at the bottom while PixelsOf lists the top row first: the jump from column 1
    // of the bottom row to column 2 of the row above leaves bottom columns 1 and 2 and top columns
    // 0 and 1 unset.
    EXPECT_EQ(PixelsOf(picture), (std::vector<Colour>{kButtonFace, kButtonFace, Rgb(200, 100, 0),
                                                      Rgb(10, 20, 30), kButtonFace, kButtonFace}));
}

// A run reaching past the row's end fills the row and no more; what follows on that row is lost.
TEST(BmpGifJpegLoaders, RunLengthRunsStopAtTheRowsEnd) {
    const std::vector<Colour> palette = {Rgb(10, 20, 30), Rgb(200, 100, 0), Rgb(0, 90, 250)};
    const struct {
        const char* name;
        std::uint16_t bits;
        std::uint32_t compression;
        std::vector<std::uint8_t> data;
        std::vector<Colour> pixels;
    } cases[] = {
        // 200 pixels of index 1, a literal pixel of index 2 past the end, the end of the picture
        {"8-bit",
         8,
         1,
         {200, 1, 0, 3, 2, 2, 2, 0, 0, 1},
         {Rgb(200, 100, 0), Rgb(200, 100, 0), Rgb(200, 100, 0)}},
        // 255 pixels of indices 1 and 2 in turn, then a run of index 0 past the end
        {"4-bit", 4, 2, {255, 0x12, 4, 0x00, 0, 1}, {Rgb(200, 100, 0), Rgb(0, 90, 250), Rgb(200, 100, 0)}},
    };
    // Each picture is 3 by 1, so the first run alone fills the row; in the 4-bit case that gives
    // indices 1, 2, 1, and in both cases the data that follows must not overwrite those three
    // pixels.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::WriteBmp(dir.file("runs.bmp"), {.width = 3,
                                              .height = 1,
                                              .bits = c.bits,
                                              .compression = c.compression,
                                              .palette = palette,
                                              .data = c.data});
        const DisplayPicture picture = LoadDisplayPicture(dir.file("runs.bmp"));
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        EXPECT_EQ(PixelsOf(picture), c.pixels);
    }
}

// The first frame lies on the logical screen as the window has always shown it: the rest of the
// screen in the background colour, or see-through when the frame names a transparent colour.
TEST(BmpGifJpegLoaders, GifPixelsAreThoseQtShows) {
    std::vector<Colour> palette;
    for (int i = 0; i < 16; ++i) palette.push_back(Rgb(i * 16, 255 - i * 9, (i * 77) % 256));
    // Index i takes (i * 5 + i / 7) % 16, touching all 16 palette entries; for example i = 8 gives
    // (40 + 1) % 16 = 9.
    const auto indices = [](int width, int height) {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>((i * 5 + i / 7) % 16);
        return out;
    };
    // The cases cover interlaced rows, a frame placed inside a larger screen with background index
    // 3, the same layout with index 5 transparent, and a frame carrying its own reversed colour
    // table.
    const struct {
        const char* name;
        test::GifFrameLayout layout;
    } cases[] = {
        {"interlaced",
         {.screenWidth = 13,
          .screenHeight = 21,
          .globalPalette = palette,
          .width = 13,
          .height = 21,
          .interlaced = true,
          .indices = indices(13, 21)}},
        {"frame inside a background",
         {.screenWidth = 20,
          .screenHeight = 15,
          .background = 3,
          .globalPalette = palette,
          .left = 4,
          .top = 5,
          .width = 9,
          .height = 6,
          .indices = indices(9, 6)}},
        {"frame inside a see-through screen",
         {.screenWidth = 20,
          .screenHeight = 15,
          .globalPalette = palette,
          .left = 2,
          .top = 1,
          .width = 9,
          .height = 6,
          .transparent = 5,
          .indices = indices(9, 6)}},
        {"own colour table",
         {.screenWidth = 8,
          .screenHeight = 8,
          .globalPalette = palette,
          .width = 8,
          .height = 8,
          .localPalette = std::vector<Colour>(palette.rbegin(), palette.rend()),
          .indices = indices(8, 8)}},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("case.gif");
        test::WriteGifFrame(path, c.layout);
        const DisplayPicture picture = LoadDisplayPicture(path);
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        EXPECT_EQ(PixelsOf(picture), QtPixels(path, "GIF"));
        // The samples LoadPicture gives must equal SampleImage of the displayed image, so the two
        // loading paths agree on the same file.
        EXPECT_EQ(LoadPicture(path).samples, SampleImage(picture.image));
    }
}

} // namespace
} // namespace vk2
