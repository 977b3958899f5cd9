/*
 * Checks that EncodeMonoWave and ReadWave agree on both format and samples. It also checks that
 * ReadWave skips unknown chunks along with their pad byte, and that it refuses data that is empty,
 * cut short or wrongly marked.
 */
#include "sound/wave_file.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vk2 {
namespace {

std::vector<std::uint8_t> AsBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(WaveFileTest, WrittenSamplesReadBackWithTheirFormat) {
    // The extremes 32767 and -32768 check that samples keep their sign and full range.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const std::optional<WaveSound> sound = ReadWave(AsBytes(EncodeMonoWave(samples, 22050)));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->format, 1);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_EQ(sound->frames, 6);
    EXPECT_EQ(sound->samples, samples);
}

TEST(WaveFileTest, OtherChunksAreSkippedAndOddSizesPadded) {
    std::string file = EncodeMonoWave(std::vector<std::int16_t>(22050, 7), 22050);
    // Placed after the 12-byte RIFF header: a chunk of odd size 3, then one pad byte. The 22050
    // frames at 22050 Hz must still read as 1000 ms.
    file.insert(12, std::string("LIST\3\0\0\0abc\0", 12));
    const std::optional<WaveSound> sound = ReadWave(AsBytes(file));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->lengthMs(), 1000);
}

TEST(WaveFileTest, FilesThatAreNotWavesOrAreCutShortAreRefused) {
    const std::string good = EncodeMonoWave(std::vector<std::int16_t>(100, 5), 44100);
    for (const std::string& bad :
         {std::string(), std::string("RIFF"), good.substr(0, 30), good.substr(0, good.size() - 1),
          "RIFX" + good.substr(4), good.substr(0, 12) + good.substr(36)}) {
        EXPECT_FALSE(ReadWave(AsBytes(bad))) << bad.size() << " bytes";
    }
}

} // namespace
} // namespace vk2
