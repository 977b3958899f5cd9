/*
 * Tests the per-slot status counters for slot 3: barrier countdown, tension changes, and the
 * status icon. Each test sets fields on f and game.form, then calls one of CountDownBarriers,
 * RecomputeAffinities, AdjustTension, ShowStatusIcon or RefreshStatusIconVisibility. It then reads
 * back counters, affinities, message-box text, platform pauses and control properties.
 * Table-driven tests run every case on one fixture, so each loop first resets the state the
 * previous case may have left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "game/elements.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slot 3 with attack 100 (equipment 0 + base 100), its tension bar 200 pixels wide at most.
class CountersTest : public test::BattleTest {
  protected:
    static constexpr SlotIndex kSlot = 3;

    // The 200 pixels between TGage at left 40 and Mode at left 240 are what the tension test
    // relies on when it expects the bar width to be 2 x tension, so tension 100 fills it exactly.
    // Base attack 100 is the value attack must return to once a modifier is cleared.
    CountersTest() {
        f.baseAttack[kSlot] = 100;
        f.baseMaxHp[kSlot] = 300;
        f.baseMaxMp[kSlot] = 50;
        game.form.TGage[kSlot].rect.left = 40;
        game.form.Mode[kSlot].rect.left = 240;
    }
};

// Each case counts one counter down once. The three barriers start at 1, reach 0, print their own
// end line and pause once for 1000. Ward and earth protect only drop by one, with no text and no
// pause.
TEST_F(CountersTest, BarriersCountDownAndAnnounceTheirEnd) {
    struct Case {
        int k;
        std::uint8_t start;
        std::uint8_t left;
        const char* message;
    };
    for (const Case& c : {
             Case{kLemonBarrierCounter, 1, 0, "レモンバリアーの\r\n効力が切れた。\r\n"},
             Case{kMagneticShieldCounter, 1, 0, "マグネティックシールドの\r\n効力が切れた。\r\n"},
             Case{kMirrorCounter, 1, 0, "鏡の効力が切れた。\r\n"},
             Case{kWardCounter, 2, 1, ""},
             Case{kEarthProtectCounter, 9, 8, ""},
         }) {
        // The box, the recorded pauses and every counter are cleared each pass, so a message,
        // pause or counter from one case cannot leak into the next.
        Box(kSlot).clear();
        t.platform.pauses.clear();
        f.statusCounters.fill(0);
        Counter(kSlot, c.k) = c.start;
        CountDownBarriers(game, kSlot);
        EXPECT_EQ(Counter(kSlot, c.k), c.left) << c.k;
        EXPECT_EQ(Box(kSlot), c.message) << c.k;
        EXPECT_EQ(t.platform.pauses, c.left == 0 ? std::vector<int>{1000} : std::vector<int>{}) << c.k;
    }
}

// The wind element alone gives the unprotected affinity row. Lemon barrier at 1 plus a recompute
// makes thunder immune; affinity arrays are indexed by element minus one. One countdown expires
// the barrier, and the row must match the unprotected one again, so the countdown itself has to
// refresh the affinities.
TEST_F(CountersTest, AnExpiredElementalBarrierNoLongerNullifiesItsElements) {
    f.element[kSlot] = kWind;
    RecomputeAffinities(game, kSlot);
    const ElementCodes unprotected = f.affinity[kSlot];
    Counter(kSlot, kLemonBarrierCounter) = 1;
    RecomputeAffinities(game, kSlot);
    // ASSERT rather than EXPECT: if the barrier did not take hold, the later comparison would pass
    // without proving anything.
    ASSERT_EQ(f.affinity[kSlot][kThunder - 1], kImmune);

    CountDownBarriers(game, kSlot);
    EXPECT_EQ(f.affinity[kSlot], unprotected);
}

// Tension is clamped to 0..100 and drawn at 2 pixels per point. From the cases, 1 to 20 is low, 21
// to 80 is mid and 81 and up is high, while 0 shows mid. A boost enlarges the change in both
// directions: with boost 3, 20 + 1 gives 24, and with boost 1, 60 - 30 falls all the way to 0.
TEST_F(CountersTest, TensionStaysWithinItsRangeAndTheBarShowsItsBand) {
    struct Case {
        int tension;
        int delta;
        std::uint8_t boost;
        int expected;
        Colour colour;
    };
    for (const Case& c : {
             Case{50, 0, 0, 50, kTensionMidColour},
             Case{95, 10, 0, 100, kTensionHighColour},
             Case{5, -10, 0, 0, kTensionMidColour},
             Case{30, -10, 0, 20, kTensionLowColour},
             Case{20, 1, 0, 21, kTensionMidColour},
             Case{80, 1, 0, 81, kTensionHighColour},
             Case{20, 1, 3, 24, kTensionMidColour},
             Case{60, -30, 1, 0, kTensionMidColour},
             Case{0, 1, 0, 1, kTensionLowColour},
         }) {
        f.tension[kSlot] = static_cast<std::uint8_t>(c.tension);
        Counter(kSlot, kTensionBoostCounter) = c.boost;
        AdjustTension(game, kSlot, c.delta);
        EXPECT_EQ(f.tension[kSlot], c.expected) << c.tension << " + " << c.delta;
        EXPECT_EQ(game.form.TGage[kSlot].rect.width, 2 * c.expected);
        EXPECT_EQ(game.form.TGage[kSlot].backColour, c.colour) << c.tension << " + " << c.delta;
    }
}

// Ending requires a fall into the low band. 50 - 30 and 21 - 20 both land on 20 and end both
// effects. 50 - 29 stops at 21, which is mid. 10 - 10 reaches 0, shown mid above, and ends
// nothing. On ending, the attack modifier is cleared so attack returns to base 100, and both
// counters are zeroed. The icon is hidden, and the box holds only the two end lines, without the
// earlier line.
TEST_F(CountersTest, TheLowTensionBandEndsAdrenalineAndMadness) {
    struct Case {
        int tension;
        int delta;
        bool ends;
    };
    for (const Case& c :
         {Case{50, -30, true}, Case{21, -20, true}, Case{50, -29, false}, Case{10, -10, false}}) {
        f.tension[kSlot] = static_cast<std::uint8_t>(c.tension);
        f.attackMod[kSlot] = 30;
        Counter(kSlot, kAdrenalineCounter) = 30;
        Counter(kSlot, kMadnessCounter) = 100;
        game.form.StPic[kSlot].visible = true;
        game.form.Message[kSlot].text = "前の行\r\n";

        AdjustTension(game, kSlot, c.delta);

        const int tension = c.tension + c.delta;
        if (c.ends) {
            EXPECT_EQ(f.attackMod[kSlot], 0) << tension;
            EXPECT_EQ(f.attack[kSlot], 100) << tension;
            EXPECT_EQ(Counter(kSlot, kAdrenalineCounter), 0) << tension;
            EXPECT_EQ(Counter(kSlot, kMadnessCounter), 0) << tension;
            EXPECT_FALSE(game.form.StPic[kSlot].visible) << tension;
            EXPECT_EQ(Box(kSlot), "アドレナリンの効果が切れた。\r\n理性を取り戻した。\r\n") << tension;
        } else {
            EXPECT_EQ(f.attackMod[kSlot], 30) << tension;
            EXPECT_EQ(Counter(kSlot, kAdrenalineCounter), 30) << tension;
            EXPECT_EQ(Counter(kSlot, kMadnessCounter), 100) << tension;
            EXPECT_EQ(Box(kSlot), "前の行\r\n") << tension;
        }
    }
}

// With madness and sleep active and the stored index at 3, the picture alternates 3, 8, 3, 8 over
// four calls. Once sleep is cleared, two more calls leave the picture at 3.
TEST_F(CountersTest, TheIconCyclesThroughTheActiveIconCounters) {
    Counter(kSlot, kMadnessCounter) = 3;
    Counter(kSlot, kSleepCounter) = 2;
    f.statusIconIndex[kSlot] = 3;
    std::vector<int> shown;
    for (int tick = 0; tick < 4; ++tick) {
        ShowStatusIcon(game, kSlot);
        shown.push_back(game.form.StPic[kSlot].picture);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 8, 3, 8}));

    Counter(kSlot, kSleepCounter) = 0;
    ShowStatusIcon(game, kSlot);
    ShowStatusIcon(game, kSlot);
    EXPECT_EQ(game.form.StPic[kSlot].picture, 3);
}

// Only some counters make the icon box visible: hidden and sure hit show it, while wet and heal
// halving leave it hidden.
TEST_F(CountersTest, TheIconBoxShowsWhileAnIconCounterIsInForce) {
    struct Case {
        int k;
        bool visible;
    };
    for (const Case& c : {Case{kWetCounter, false}, Case{kHiddenCounter, true}, Case{kSureHitCounter, true},
                          Case{kHealHalvingCounter, false}}) {
        f.statusCounters.fill(0);
        Counter(kSlot, c.k) = 1;
        RefreshStatusIconVisibility(game, kSlot);
        EXPECT_EQ(game.form.StPic[kSlot].visible, c.visible) << c.k;
    }
}

} // namespace
} // namespace vk2
