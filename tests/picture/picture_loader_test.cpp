/*
 * Tests of LoadPicture and LoadDisplayPicture across formats: how the name picks a decoder,
 * failures on paths that hold no picture, refusal of huge sizes from the header, names that are
 * not UTF-8, and shrinking a picture to fit a frame. Each test writes its files into a fresh
 * TempDir, loads them by path and compares the status, error text, sizes and samples or pixels.
 * PNG, JPEG and BMP inputs come from Qt's encoders. GIFs and hand-made byte sequences come from
 * the writers in picture_files.h.
 */
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using Status = PictureStatus;

// The last two characters of the name choose the decoder; the content is never looked at first.
TEST(LoadPicture, NameEndingChoosesTheDecoder) {
    test::TempDir dir;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 60));
    ASSERT_TRUE(image.save(QString::fromStdString(dir.file("real.png")), "PNG"));
    ASSERT_TRUE(image.save(QString::fromStdString(dir.file("real.jpg")), "JPEG"));
    // The Qt-written bytes are read back so each case below can store them under any name it
    // likes.
    const auto png = test::ReadBytes(dir.file("real.png"));
    const auto jpeg = test::ReadBytes(dir.file("real.jpg"));

    // Mixed-case endings match no decoder, and a decoder handed the other format's bytes reports
    // its own format's error, which shows that only the name made the choice.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Status status;
        const char* error;
    } cases[] = {
        {"lower.png", png, Status::Ok, ""},
        {"UPPER.PNG", png, Status::Ok, ""},
        {"x.pNg", png, Status::Failed, "unsupported picture type"},
        {"x.PnG", png, Status::Failed, "unsupported picture type"},
        {"png.bmp", png, Status::Failed, "not a BMP file"},
        {"jpeg.png", jpeg, Status::Failed, "not a PNG file"},
        {"jpeg.PNG", jpeg, Status::Failed, "not a PNG file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes its own file, so a wrongly chosen decoder can only have come from that
        // case's name.
        test::WriteBytes(dir.file(c.name), c.bytes);
        const LoadedPicture picture = LoadPicture(dir.file(c.name));
        EXPECT_EQ(picture.status, c.status);
        EXPECT_EQ(picture.error, c.error);
    }
}

TEST(LoadPicture, PathsThatHoldNoPictureFailWithAReason) {
    test::TempDir dir;
    // Directories with picture endings pass the name check, so the failure must come from what the
    // path is.
    std::filesystem::create_directory(dir.file("folder.png"));
    std::filesystem::create_directory(dir.file("folder.bmp"));
    test::WriteBytes(dir.file("empty.png"), {});
    test::WriteBytes(dir.file("empty.gif"), {});

    // The empty path is expected to fail like a missing file.
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {dir.file("missing.png"), "no such file"},     {dir.file("missing.jpg"), "no such file"},
        {dir.file("no-folder/x.png"), "no such file"}, {"", "no such file"},
        {dir.file("folder.png"), "is a directory"},    {dir.file("folder.bmp"), "is a directory"},
        {dir.file("empty.png"), "file is empty"},      {dir.file("empty.gif"), "file is empty"},
    };
    // Longer than the 255 bytes that common Linux file systems allow for one name component.
    const std::string longName(300, 'x');
    // The link points at itself, so resolving it never ends and opening gives ELOOP.
    std::filesystem::create_symlink("loop.png", dir.file("loop.png"));
    // A named pipe has a picture ending but is not a regular file.
    ASSERT_EQ(::mkfifo(dir.file("pipe.bmp").c_str(), 0600), 0);
    // The system's own words for what went wrong.
    const struct {
        std::string path;
        const char* error;
    } systemCases[] = {
        {dir.file("empty.png/x.png"), "cannot open the file: Not a directory"},
        {dir.file(longName + ".png"), "cannot open the file: File name too long"},
        {dir.file("loop.png"), "cannot open the file: Too many levels of symbolic links"},
        {dir.file("pipe.bmp"), "not a regular file"},
    };
    // These errors are the system's own messages, so only the text is compared.
    for (const auto& c : systemCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LoadPicture(c.path).error, c.error);
    }
    // A failed load must also leave both sides at zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const LoadedPicture picture = LoadPicture(c.path);
        EXPECT_EQ(picture.status, Status::Failed);
        EXPECT_EQ(picture.error, c.error);
        EXPECT_EQ(picture.width, 0);
        EXPECT_EQ(picture.height, 0);
    }
}

// A header that claims a huge picture is judged before any pixel memory is taken, whatever
// follows it (here nothing, or far too little).
TEST(LoadPicture, HeadersClaimingHugePicturesAreRefusedFromTheHeaderAlone) {
    test::TempDir dir;
    test::WritePngHeader(dir.file("huge.png"), 100000, 100000);
    // The negative height stands for top-to-bottom rows; the expected height below is its absolute
    // value, 100000.
    test::WriteBmpHeader(dir.file("huge.bmp"), 100000, -100000);
    // After the signature come the logical screen width and height, each 0xFF 0xFF little-endian,
    // which is 65535.
    test::WriteBytes(dir.file("huge.gif"), {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0});
    // Start of image and a frame header of 65535 x 60000, three components.
    test::WriteBytes(dir.file("huge.jpg"), {0xFF, 0xD8, 0xFF, 0xC0, 0, 17,   8, 0xEA, 0x60, 0xFF, 0xFF,
                                            3,    1,    0x22, 0,    2, 0x11, 1, 3,    0x11, 1});
    // 5000 x 5000 lies within the size limit, but 24-bit rows need 15000 bytes each and only 9000
    // bytes follow, so this file fails as truncated rather than too large, with zero sizes.
    test::BmpLayout claim{
        .width = 5000, .height = 5000, .bits = 24, .data = std::vector<std::uint8_t>(9000, 7)};
    test::WriteBmp(dir.file("claims-5000.bmp"), claim);

    const struct {
        const char* name;
        Status status;
        int width, height;
        const char* error;
    } cases[] = {
        {"huge.png", Status::TooLarge, 100000, 100000, ""},
        {"huge.bmp", Status::TooLarge, 100000, 100000, ""},
        {"huge.gif", Status::TooLarge, 65535, 65535, ""},
        {"huge.jpg", Status::TooLarge, 65535, 60000, ""},
        {"claims-5000.bmp", Status::Failed, 0, 0, "truncated BMP data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedPicture picture = LoadPicture(dir.file(c.name));
        EXPECT_EQ(picture.status, c.status);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.error, c.error);
        // The display loader must reach the same verdict from the header, without building the
        // image.
        const DisplayPicture shown = LoadDisplayPicture(dir.file(c.name));
        EXPECT_EQ(shown.status, c.status);
        EXPECT_EQ(shown.error, c.error);
    }
}

// A name is bytes: one that is not valid UTF-8 opens like any other, in every format.
TEST(LoadPicture, NamesThatAreNotUtf8OpenLikeAnyOther) {
    test::TempDir dir;
    QImage image(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(x * 50, y * 60, 90));
    for (const char* format : {"png", "bmp", "jpg"})
        ASSERT_TRUE(image.save(QString::fromStdString(dir.file(std::string("plain.") + format)), format));
    // Qt cannot write GIFs, so the GIF comes from the test's own writer.
    test::WriteGif(dir.file("plain.gif"), 2, 2, {Rgb(1, 2, 3), Rgb(40, 50, 60)}, {0, 1, 1, 0}, std::nullopt);

    for (const char* format : {"png", "bmp", "jpg", "gif"}) {
        SCOPED_TRACE(format);
        const std::string plain = dir.file(std::string("plain.") + format);
        // The bytes 0xFF and 0xFE never occur in UTF-8, so this name cannot be decoded as UTF-8.
        const std::string odd = dir.file(std::string("\xff\xfe-\x82\xa0.") + format);
        std::filesystem::copy_file(plain, odd);
        const LoadedPicture expected = LoadPicture(plain);
        const LoadedPicture picture = LoadPicture(odd);
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        // The copy under the odd name must give exactly the samples of the plainly named file.
        EXPECT_EQ(picture.samples, expected.samples);
        EXPECT_EQ(LoadDisplayPicture(odd).status, Status::Ok);
    }
}

// The window asks for a picture that fits its frame; proportions are kept and each pixel is
// the average of those it covers.
TEST(LoadDisplayPicture, ShrinksToFitTheFrameKeepingProportions) {
    test::TempDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 100, 0) : qRgb(0, 100, 200));
    ASSERT_TRUE(image.save(QString::fromStdString(dir.file("checks.png")), "PNG"));

    const struct {
        int maxWidth, maxHeight, width, height;
    } cases[] = {{0, 0, 40, 20}, {100, 100, 40, 20}, {10, 10, 10, 5}, {40, 4, 8, 4}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxWidth << " x " << c.maxHeight);
        const DisplayPicture picture = LoadDisplayPicture(dir.file("checks.png"), c.maxWidth, c.maxHeight);
        ASSERT_EQ(picture.status, Status::Ok) << picture.error;
        // The reported width stays the source's 40 even when the image is shrunk.
        EXPECT_EQ(picture.width, 40);
        EXPECT_EQ(picture.image.width, c.width);
        EXPECT_EQ(picture.image.height, c.height);
        // Blocks of 4 x 4 and the whole picture hold as many of each colour.
        if (c.width == 10 || c.width == 1) {
            // Each channel averages 200 and 0, or 100 and 100, or 0 and 200, which gives 100.
            EXPECT_EQ(picture.image.pixel(0, 0), Rgb(100, 100, 100));
        }
    }
}

} // namespace
} // namespace vk2
