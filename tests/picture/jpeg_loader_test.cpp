#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "picture/picture_test_util.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using test::JpegLayout;

// The whole picture as Qt's reader decodes it (libjpeg with its defaults): what every fighter
// was made from before the sample rows were read on their own.
RgbImage FullDecode(const std::string& path) {
    const QImage decoded =
        QImage(QString::fromStdString(path), "JPEG").convertToFormat(QImage::Format_RGB888);
    RgbImage image(decoded.width(), decoded.height());
    for (int y = 0; y < decoded.height(); ++y)
        std::copy_n(decoded.constScanLine(y), static_cast<std::size_t>(decoded.width()) * 3,
                    image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * decoded.width() * 3);
    return image;
}

std::string Describe(const JpegLayout& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " components " +
           std::to_string(s.components) + " sampling " + std::to_string(s.lumaH) + "x" +
           std::to_string(s.lumaV) + " last " + std::to_string(s.lastH) + "x" + std::to_string(s.lastV) +
           (s.progressive ? " progressive" : "") + (s.optimised ? " optimised" : "") +
           (s.restartRows ? " restarts" : "");
}

// Writes the JPEG and checks that the sample pixels, and the whole picture for showing, are
// exactly those of a full decode.
void ExpectSameAsFullDecode(const test::TempDir& dir, const JpegLayout& layout, bool wholeToo) {
    SCOPED_TRACE(Describe(layout));
    const std::string path = dir.file("matrix.jpg");
    test::WriteJpeg(path, layout, test::NoisyPixels(layout.width, layout.height, layout.components, 7));
    const RgbImage full = FullDecode(path);
    ASSERT_EQ(full.width, layout.width);

    const LoadedPicture samples = LoadPicture(path);
    ASSERT_EQ(samples.status, PictureStatus::Ok) << samples.error;
    EXPECT_EQ(samples.width, layout.width);
    EXPECT_EQ(samples.height, layout.height);
    EXPECT_EQ(samples.samples, SampleImage(full));
    if (!wholeToo) return;
    const DisplayPicture whole = LoadDisplayPicture(path);
    ASSERT_EQ(whole.status, PictureStatus::Ok) << whole.error;
    EXPECT_TRUE(whole.image.rgb == full.rgb);
}

// Cropping to the sample columns and skipping to the sample rows must not change a pixel:
// smooth upsampling of the colour planes reads neighbours across the crop's edges.
TEST(JpegLoader, SamplePixelsAreThoseOfAFullDecode) {
    struct Mode {
        bool progressive, optimised;
        int restartRows;
    };
    const Mode modes[] = {{false, false, 0}, {false, false, 1}, {true, false, 0}, {false, true, 0}};
    const std::pair<int, int> samplings[] = {{2, 2}, {2, 1}, {1, 2}, {1, 1}};
    const std::pair<int, int> sizes[] = {{1, 1},   {3, 2},   {9, 7},     {16, 16},
                                         {17, 33}, {64, 48}, {250, 130}, {1023, 767}};
    test::TempDir dir;
    for (const auto& [width, height] : sizes)
        for (const auto& [h, v] : samplings)
            for (const Mode& mode : modes)
                ExpectSameAsFullDecode(dir,
                                       {.width = width,
                                        .height = height,
                                        .lumaH = h,
                                        .lumaV = v,
                                        .progressive = mode.progressive,
                                        .optimised = mode.optimised,
                                        .restartRows = mode.restartRows},
                                       width < 300);
    for (const Mode& mode : modes)
        ExpectSameAsFullDecode(dir,
                               {.width = 250,
                                .height = 130,
                                .components = 1,
                                .progressive = mode.progressive,
                                .restartRows = mode.restartRows},
                               true);
}

// Luma sampled three or four times down a column, or a colour component sampled finer than luma,
// is rare but valid; skipping rows in such a picture takes a different path through libjpeg-turbo
// than reading them.
TEST(JpegLoader, UnusualSamplingFactorsGiveTheSamePixelsAsAFullDecode) {
    const std::pair<int, int> samplings[] = {{2, 3}, {1, 3}, {1, 4}, {3, 1}, {4, 2}};
    const std::pair<int, int> sizes[] = {{26, 11}, {26, 29}, {64, 48}, {250, 130}};
    test::TempDir dir;
    for (const auto& [width, height] : sizes) {
        for (const auto& [h, v] : samplings)
            ExpectSameAsFullDecode(dir, {.width = width, .height = height, .lumaH = h, .lumaV = v}, true);
        for (const auto& [h, v] : {std::pair{3, 2}, std::pair{2, 2}, std::pair{2, 1}})
            for (const int components : {3, 4})
                ExpectSameAsFullDecode(dir,
                                       {.width = width,
                                        .height = height,
                                        .components = components,
                                        .lumaH = 1,
                                        .lumaV = 1,
                                        .lastH = h,
                                        .lastV = v},
                                       true);
    }
}

// A picture of one pixel has a whole block of coefficients behind it: made here from a grainy
// 8 x 8 picture whose frame header is rewritten to say 1 x 1. Shown whole or in a frame, its pixel
// is that of a full decode, as its sample read is, and not the block's average.
TEST(JpegLoader, APictureOfOnePixelShowsThePixelOfAFullDecode) {
    test::TempDir dir;
    const std::string path = dir.file("one.jpg");
    test::WriteJpeg(path, {.width = 8, .height = 8, .components = 1}, test::NoisyPixels(8, 8, 1, 3));
    std::vector<std::uint8_t> bytes = test::ReadBytes(path);
    const std::uint8_t frameHeader[] = {0xFF, 0xC0};
    const auto frame =
        std::search(bytes.begin(), bytes.end(), std::begin(frameHeader), std::end(frameHeader));
    ASSERT_NE(frame, bytes.end());
    // marker (2), length (2), precision (1), then height and width in two bytes each
    const std::uint8_t oneByOne[] = {0, 1, 0, 1};
    std::copy(std::begin(oneByOne), std::end(oneByOne), frame + 5);
    test::WriteBytes(path, bytes);

    const RgbImage full = FullDecode(path);
    ASSERT_EQ(full.width, 1);
    ASSERT_EQ(full.height, 1);
    EXPECT_EQ(LoadPicture(path).samples, SampleImage(full));
    for (const auto& [frameWidth, frameHeight] : {std::pair{0, 0}, std::pair{16, 12}}) {
        const DisplayPicture shown = LoadDisplayPicture(path, frameWidth, frameHeight);
        ASSERT_EQ(shown.status, PictureStatus::Ok) << shown.error;
        EXPECT_TRUE(shown.image.rgb == full.rgb) << frameWidth << " x " << frameHeight;
    }
}

TEST(JpegLoader, PhotographSizedPicturesGiveTheSamePixelsAsAFullDecode) {
    test::TempDir dir;
    ExpectSameAsFullDecode(dir, {.width = 4000, .height = 3000}, false);
    ExpectSameAsFullDecode(dir, {.width = 4000, .height = 3000, .lumaH = 2, .lumaV = 1, .progressive = true},
                           false);
    ExpectSameAsFullDecode(dir, {.width = 3999, .height = 2999, .lumaH = 1, .lumaV = 1, .restartRows = 2},
                           false);
}

// CMYK as Adobe writes it comes out as Qt has always shown it.
TEST(JpegLoader, CmykIsScaledByItsBlackChannel) {
    test::TempDir dir;
    ExpectSameAsFullDecode(dir, {.width = 40, .height = 30, .components = 4}, true);
}

// The data stops before the last sample row: the grey that libjpeg puts in place of the
// missing blocks must not become a fighter.
TEST(JpegLoader, DataEndingBeforeTheLastSampleRowIsRefused) {
    test::TempDir dir;
    const JpegLayout layout{.width = 64, .height = 200, .lumaH = 1, .lumaV = 1};
    test::WriteJpeg(dir.file("whole.jpg"), layout, test::NoisyPixels(64, 200, 3, 3));
    std::vector<std::uint8_t> bytes = test::ReadBytes(dir.file("whole.jpg"));
    bytes.resize(bytes.size() * 3 / 4); // the last sample row lies at 160 of 200
    test::WriteBytes(dir.file("cut.jpg"), bytes);

    const LoadedPicture picture = LoadPicture(dir.file("cut.jpg"));
    EXPECT_EQ(picture.status, PictureStatus::Failed);
    EXPECT_EQ(picture.error, "truncated JPEG data");
    EXPECT_EQ(LoadDisplayPicture(dir.file("cut.jpg")).error, "truncated JPEG data");
}

// A picture for a small frame is decoded at a fraction of its size and still looks like the
// whole picture shrunk to the frame.
TEST(JpegLoader, PictureForASmallFrameLooksLikeTheWholePictureShrunk) {
    std::vector<std::uint8_t> gradient;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            gradient.insert(gradient.end(), {static_cast<std::uint8_t>(x * 255 / 800),
                                             static_cast<std::uint8_t>(y * 255 / 600), 128});
    test::TempDir dir;
    const std::string path = dir.file("gradient.jpg");
    test::WriteJpeg(path, {.width = 800, .height = 600, .quality = 95}, gradient);

    const struct {
        int frameWidth, frameHeight, width, height;
    } cases[] = {{100, 100, 100, 75}, {300, 300, 300, 225}, {799, 600, 799, 599}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameWidth << " x " << c.frameHeight);
        const DisplayPicture shown = LoadDisplayPicture(path, c.frameWidth, c.frameHeight);
        ASSERT_EQ(shown.status, PictureStatus::Ok) << shown.error;
        EXPECT_EQ(shown.width, 800);
        EXPECT_EQ(shown.height, 600);
        const RgbImage expected = Shrunk(FullDecode(path), {c.width, c.height});
        ASSERT_EQ(shown.image.width, c.width);
        ASSERT_EQ(shown.image.height, c.height);
        int worst = 0;
        for (std::size_t i = 0; i < expected.rgb.size(); ++i)
            worst = std::max(worst, std::abs(shown.image.rgb[i] - expected.rgb[i]));
        EXPECT_LE(worst, 3);
    }
}

} // namespace
} // namespace vk2
