/*
 * Checks RecomputeStats on one slot. Each of the six abilities becomes equipment plus base plus
 * modifier, floored at zero, and the HP and MP boxes are lowered to the new maxima but never
 * raised. The tens digit of the lock counter zeroes one ability, and a maximum MP of 666 makes the
 * call change nothing.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/stats.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// Slot 1 with every ability at equipment 10 + base 100 + modifier 5.
class RecomputeStatsTest : public ::testing::Test {
  protected:
    static constexpr SlotIndex kSlot = 1;

    // Every ability sums to 10 + 100 + 5 = 115, and both boxes start at 50, below that maximum.
    RecomputeStatsTest() {
        FighterTable& f = game.f;
        f.equipHp[kSlot] = 10, f.baseMaxHp[kSlot] = 100, f.hpMod[kSlot] = 5;
        f.equipMp[kSlot] = 10, f.baseMaxMp[kSlot] = 100, f.mpMod[kSlot] = 5;
        f.equipAttack[kSlot] = 10, f.baseAttack[kSlot] = 100, f.attackMod[kSlot] = 5;
        f.equipDefense[kSlot] = 10, f.baseDefense[kSlot] = 100, f.defenseMod[kSlot] = 5;
        f.equipSpeed[kSlot] = 10, f.baseSpeed[kSlot] = 100, f.speedMod[kSlot] = 5;
        f.equipSpirit[kSlot] = 10, f.baseSpirit[kSlot] = 100, f.spiritMod[kSlot] = 5;
        game.form.HP[kSlot].text = "50";
        game.form.MP[kSlot].text = "50";
    }

    // maxHp, maxMp, attack, defense, speed, spirit
    std::array<int, 6> Stats() const {
        const FighterTable& f = game.f;
        return {f.maxHp[kSlot],   f.maxMp[kSlot], f.attack[kSlot],
                f.defense[kSlot], f.speed[kSlot], f.spirit[kSlot]};
    }

    test::TestGame t;
    Game& game = t.game;
};

TEST_F(RecomputeStatsTest, TheLockCounterHoldsTheAbilityOfItsTensDigitAtZero) {
    struct Case {
        int counter;
        std::array<int, 6> expected;
    };
    // Tens digit 1 zeroes spirit, 2 defense, 3 speed and 4 attack, while 0 and 5 zero nothing; the
    // units digit varies across rows without changing which ability is hit.
    for (const Case& c : {
             Case{0, {115, 115, 115, 115, 115, 115}},
             Case{14, {115, 115, 115, 115, 115, 0}},
             Case{23, {115, 115, 115, 0, 115, 115}},
             Case{31, {115, 115, 115, 115, 0, 115}},
             Case{49, {115, 115, 0, 115, 115, 115}},
             Case{52, {115, 115, 115, 115, 115, 115}},
         }) {
        game.f.counter(kSlot, kStatLockCounter) = static_cast<std::uint8_t>(c.counter);
        RecomputeStats(game, kSlot);
        EXPECT_EQ(Stats(), c.expected) << "counter 11 = " << c.counter;
    }
}

TEST_F(RecomputeStatsTest, AModifierBelowTheOwnValueFloorsAtZero) {
    // 10 + 100 − 111 = −1, which floors to 0.
    game.f.hpMod[kSlot] = -111;
    game.f.speedMod[kSlot] = -110; // exactly cancels
    // Even the most negative modifier tried floors to 0, like the others.
    game.f.attackMod[kSlot] = -32768;
    RecomputeStats(game, kSlot);
    EXPECT_EQ(Stats(), (std::array<int, 6>{0, 115, 0, 115, 0, 115}));
    // The HP box of 50 drops to the new maximum of 0.
    EXPECT_EQ(game.form.HP[kSlot].text, "0");
}

TEST_F(RecomputeStatsTest, LowersTheBoxesToTheNewMaximaOnly) {
    game.form.HP[kSlot].text = "500";
    // An MP box already at the maximum of 115 stays as it is.
    game.form.MP[kSlot].text = "115";
    RecomputeStats(game, kSlot);
    EXPECT_EQ(game.form.HP[kSlot].text, "115");
    EXPECT_EQ(game.form.MP[kSlot].text, "115");

    game.form.HP[kSlot].text = "60";
    game.f.hpMod[kSlot] = 5000;
    RecomputeStats(game, kSlot);
    // 10 + 100 + 5000 = 5110.
    EXPECT_EQ(game.f.maxHp[kSlot], 5110);
    EXPECT_EQ(game.form.HP[kSlot].text, "60"); // a higher maximum does not heal
}

TEST_F(RecomputeStatsTest, AFighterAt666MaximumMpKeepsEverything) {
    // With a maximum MP of 666 nothing is recomputed: attack keeps 9999, maximum HP keeps its
    // starting 0, and the HP box keeps 99999 even though it lies above that.
    game.f.maxMp[kSlot] = 666;
    game.f.attack[kSlot] = 9999;
    game.form.HP[kSlot].text = "99999";
    RecomputeStats(game, kSlot);
    EXPECT_EQ(game.f.attack[kSlot], 9999);
    EXPECT_EQ(game.f.maxHp[kSlot], 0);
    EXPECT_EQ(game.form.HP[kSlot].text, "99999");
}

} // namespace
} // namespace vk2
