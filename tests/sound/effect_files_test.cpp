// The sound effects generated at build time: one short, valid WAV file for every number.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effect_recipes.h"
#include "sound/wave_file.h"

namespace vk2 {
namespace {

using sounds::EffectRecipes;
using sounds::Recipe;
using sounds::Render;

// Reads the whole file into memory. A missing file leaves the stream failed, so both iterators
// compare equal and the result is an empty buffer rather than an exception.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns the largest absolute sample in [from, to), clamped to the buffer's end, or 0 for an
// empty window. Each sample is widened to int before abs, so -32768 yields 32768.
int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(EffectFilesTest, EveryNumberHasAShortCleanMonoFile) {
    std::set<int> numbers;
    for (const Recipe& recipe : EffectRecipes()) {
        // Inserting into the set returns false when the number is already present, which is how
        // duplicate recipes are caught.
        EXPECT_TRUE(numbers.insert(recipe.number).second) << "two recipes for " << recipe.number;
        const std::string path = std::string(VK2_SOUND_FOLDER) + "/" + std::to_string(recipe.number) + ".wav";
        const std::optional<WaveSound> sound = ReadWave(ReadBytes(path));
        ASSERT_TRUE(sound) << path;
        EXPECT_EQ(sound->format, 1) << path;
        EXPECT_EQ(sound->channels, 1) << path;
        EXPECT_EQ(sound->bitsPerSample, 16) << path;
        EXPECT_TRUE(sound->sampleRate == 22050 || sound->sampleRate == 44100) << path;
        EXPECT_GE(sound->lengthMs(), 100) << path;
        EXPECT_LE(sound->lengthMs(), 1000) << path;

        const std::vector<std::int16_t>& s = sound->samples;
        const int peak = Peak(s, 0, s.size());
        EXPECT_GT(peak, 8000) << path << " is too quiet to hear over the music";
        // A peak below 32767 means no sample reaches full scale in either direction, since -32768
        // measures as 32768.
        EXPECT_LT(peak, 32767) << path << " clips";
        // Checks only the last four samples, and 330 is roughly one percent of full scale.
        EXPECT_LT(Peak(s, s.size() - 4, s.size()), 330) << path << " stops abruptly, with a click";
    }
    // The numbers the battle plays, as the rules name them.
    for (const int n : {0, 1, 4, 13, 17, 91, 112, 120, 130, 141, 163, 184, 190, 191})
        EXPECT_TRUE(numbers.contains(n)) << n;
}

TEST(EffectFilesTest, RecipesRenderTheSameEveryTimeAndNoTwoAlike) {
    std::set<std::vector<std::int16_t>> seen;
    for (const Recipe& recipe : EffectRecipes()) {
        const std::vector<std::int16_t> samples = Render(recipe);
        // Rendering the same recipe twice must yield identical samples.
        EXPECT_EQ(samples, Render(recipe)) << recipe.number;
        // The set compares whole sample vectors, so only two bit-identical renders count as alike.
        EXPECT_TRUE(seen.insert(samples).second) << recipe.number << " sounds like another effect";
    }
}

} // namespace
} // namespace vk2
