// The same picture always gives the same fighter, damaged files too: every truncation and a few
// hundred bit flips of small files of each format are read twice, with the heap scribbled over
// in between, so a pixel taken from memory the decoder never wrote would show as a difference.
// Under the sanitizer build the same loads also catch reads outside the decoders' buffers.
#include <QImage>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

struct Observation {
    PictureStatus status;
    std::string error;
    int width, height;
    SampleColours samples;
    PictureStatus displayStatus;
    std::vector<std::uint8_t> displayed;

    bool operator==(const Observation&) const = default;
};

Observation Observe(const std::string& path) {
    const LoadedPicture picture = LoadPicture(path);
    DisplayPicture display = LoadDisplayPicture(path);
    return {picture.status,
            picture.error,
            picture.width,
            picture.height,
            picture.samples,
            display.status,
            std::move(display.image.rgb)};
}

// Leaves freed blocks of the sizes these small files ask for filled with `pattern`, where the
// next allocations will find them.
void ScribbleOnHeap(std::uint8_t pattern) {
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
    for (std::size_t size = 16; size <= (1u << 17); size *= 2) {
        blocks.emplace_back(new std::uint8_t[size]);
        std::memset(blocks.back().get(), pattern, size);
    }
}

struct Damage {
    std::string what;
    std::vector<std::uint8_t> bytes;
    bool cut; // a prefix of the file, rather than a bit flip
};

// Every proper prefix of the file, and bit flips at positions spread by a fixed generator.
std::vector<Damage> DamagedCopies(const std::vector<std::uint8_t>& whole, int flips) {
    std::vector<Damage> copies;
    for (std::size_t n = 1; n < whole.size(); ++n)
        copies.push_back({"first " + std::to_string(n) + " bytes", {whole.begin(), whole.begin() + n}, true});
    std::uint32_t state = 12345;
    for (int k = 0; k < flips; ++k) {
        state = state * 1103515245u + 12345u;
        const std::size_t at = (state >> 8) % whole.size();
        const int bit = static_cast<int>(state >> 28) & 7;
        std::vector<std::uint8_t> flipped = whole;
        flipped[at] ^= static_cast<std::uint8_t>(1 << bit);
        copies.push_back(
            {"bit " + std::to_string(bit) + " of byte " + std::to_string(at), std::move(flipped), false});
    }
    return copies;
}

struct Summary {
    int cutsRead = 0; // prefixes that still gave a picture
};

// Reads each damaged copy twice and expects the same answer; a copy that is read must give
// the samples of the picture it shows.
Summary ExpectSameAnswerTwice(const test::TempDir& dir, const std::string& name,
                              const std::vector<std::uint8_t>& whole) {
    Summary summary;
    const std::string path = dir.file(name);
    for (const Damage& damage : DamagedCopies(whole, 300)) {
        SCOPED_TRACE(name + ": " + damage.what);
        test::WriteBytes(path, damage.bytes);
        ScribbleOnHeap(0x00);
        const Observation first = Observe(path);
        ScribbleOnHeap(0xA5);
        const Observation second = Observe(path);
        EXPECT_TRUE(first == second);
        if (first.status != PictureStatus::Ok) {
            EXPECT_EQ(first.error.empty(), first.status == PictureStatus::TooLarge);
            continue;
        }
        summary.cutsRead += damage.cut;
        if (first.displayStatus != PictureStatus::Ok) continue;
        RgbImage shown(first.width, first.height);
        shown.rgb = first.displayed;
        EXPECT_EQ(first.samples, SampleImage(shown));
    }
    return summary;
}

std::vector<std::uint8_t> Bytes(const test::TempDir& dir, const std::string& name) {
    return test::ReadBytes(dir.file(name));
}

TEST(DamagedFiles, PlainBmpWithoutAllItsRowsIsRefusedAndEveryAnswerRepeats) {
    test::TempDir dir;
    // 64 x 48 at 24 bits: 9,270 bytes, so every cut leaves some pixels unwritten.
    test::WriteBmp(dir.file("whole.bmp"),
                   {.width = 64, .height = 48, .bits = 24, .data = test::NoisyPixels(64, 48, 3, 1)});
    EXPECT_EQ(ExpectSameAnswerTwice(dir, "cut.bmp", Bytes(dir, "whole.bmp")).cutsRead, 0);
}

TEST(DamagedFiles, OtherBmpEncodingsGiveTheSameAnswerTwice) {
    std::vector<Colour> greys;
    for (int i = 0; i < 256; ++i) greys.push_back(Rgb(i, 255 - i, i / 2));
    // Runs, a literal, a line end, a jump and the end of the bitmap, in 8 and 4 bits.
    const std::vector<std::uint8_t> rle8 = {5, 1, 0, 3, 7, 8, 9, 0, 0, 0, 4, 200, 0, 2, 2, 1, 3, 50, 0, 1};
    const std::vector<std::uint8_t> rle4 = {5,    0x12, 0, 3, 0x78, 0x90, 0,    0, 4,
                                            0x34, 0,    2, 1, 1,    2,    0x56, 0, 1};
    const struct {
        const char* name;
        test::BmpLayout layout;
    } files[] = {
        {"1-bit.bmp",
         {.width = 33,
          .height = 9,
          .bits = 1,
          .palette = {kBlack, kWhite},
          .data = test::NoisyPixels(8, 9, 1, 2)}},
        {"8-bit.bmp",
         {.width = 13, .height = -11, .bits = 8, .palette = greys, .data = test::NoisyPixels(16, 11, 1, 3)}},
        {"32-bit alpha.bmp",
         {.width = 9,
          .height = 7,
          .headerSize = 108,
          .bits = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .data = test::NoisyPixels(9, 7, 4, 4)}},
        {"rle8.bmp", {.width = 9, .height = 6, .bits = 8, .compression = 1, .palette = greys, .data = rle8}},
        {"rle4.bmp",
         {.width = 9,
          .height = 6,
          .bits = 4,
          .compression = 2,
          .palette = std::vector<Colour>(greys.begin(), greys.begin() + 16),
          .data = rle4}},
    };
    test::TempDir dir;
    for (const auto& file : files) {
        test::WriteBmp(dir.file("whole.bmp"), file.layout);
        ExpectSameAnswerTwice(dir, file.name, Bytes(dir, "whole.bmp"));
    }
}

TEST(DamagedFiles, GifJpegAndPngGiveTheSameAnswerTwice) {
    test::TempDir dir;
    std::vector<std::uint8_t> indices(16 * 12);
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint8_t>((i * 7 + i / 16) % 4);
    test::WriteGif(dir.file("whole.gif"), 16, 12, {Rgb(10, 20, 30), kWhite, Rgb(200, 0, 0), Rgb(0, 0, 90)},
                   indices, 3);
    ExpectSameAnswerTwice(dir, "damaged.gif", Bytes(dir, "whole.gif"));

    for (const bool progressive : {false, true}) {
        test::WriteJpeg(dir.file("whole.jpg"), {.width = 40, .height = 24, .progressive = progressive},
                        test::NoisyPixels(40, 24, 3, 5));
        ExpectSameAnswerTwice(dir, progressive ? "progressive.jpg" : "baseline.jpg", Bytes(dir, "whole.jpg"));
    }

    for (const bool interlaced : {false, true}) {
        test::PngLayout png{
            .width = 16, .height = 12, .interlaced = interlaced, .rows = test::NoisyPixels(16, 12, 3, 6)};
        test::WritePng(dir.file("whole.png"), png);
        ExpectSameAnswerTwice(dir, interlaced ? "interlaced.png" : "plain.png", Bytes(dir, "whole.png"));
    }
}

} // namespace
} // namespace vk2
