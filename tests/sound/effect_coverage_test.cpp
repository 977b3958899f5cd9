// Whole automatic battles play many of the battle's effects: every number they play must have
// an effect of ours, so that no action falls silent when the rules grow a new sound.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "effect_recipes.h"
#include "headless/battle_runner.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

constexpr int kPictures = 30;
constexpr int kBattles = 100;

class BattlePictures : public test::RecordingPlatform {
  public:
    // Plain pictures spread over the colours and sizes, and so over elements, levels and commands.
    BattlePictures() {
        for (int i = 0; i < kPictures; ++i)
            addSolidPicture(name(i), 20 + 37 * i % 200, 15 + 53 * i % 180,
                            Rgb(i * 53 % 256, i * 97 % 256, i * 151 % 256));
    }
    static std::string name(int i) { return "picture" + std::to_string(i) + ".png"; }
    void pause(int) override {}
};

TEST(EffectCoverageTest, EveryEffectTheBattlesPlayHasAFile) {
    BattlePictures pictures;
    for (int battle = 0; battle < kBattles; ++battle) {
        headless::BattleSetup setup;
        setup.seed = static_cast<std::uint64_t>(battle) + 1;
        setup.maxTurns = 400;
        for (int i = 0; i <= battle % 3; ++i)
            setup.left.push_back(BattlePictures::name((battle * 7 + i) % kPictures));
        for (int i = 0; i <= battle / 3 % 3; ++i)
            setup.right.push_back(BattlePictures::name((battle * 11 + i * 5 + 3) % kPictures));
        headless::RunBattle(setup, pictures);
    }
    std::set<int> ours;
    for (const sounds::Recipe& recipe : sounds::EffectRecipes()) ours.insert(recipe.number);
    const std::set<int> played(pictures.sounds.begin(), pictures.sounds.end());
    ASSERT_GT(played.size(), 5u) << "the battles played almost no effects";
    for (const int n : played)
        EXPECT_TRUE(ours.contains(n)) << "the rules play effect " << n << ", which has no file";
}

} // namespace
} // namespace vk2
