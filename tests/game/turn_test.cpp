/*
 * Checks how a phase number names its slot: low phases name the slot being entered, TurnPhase adds
 * ten to a slot to name the one acting, and the no-battle and clock-run phases name neither.
 */
#include <gtest/gtest.h>

#include "game/turn.h"

namespace vk2 {
namespace {

TEST(TurnVocabulary, ThePhaseNamesTheSlotItConcerns) {
    struct Case {
        int phase;
        SlotIndex entering;
        SlotIndex acting;
        bool battleRuns;
    };
    // phase, slot being entered, slot acting, clock or turn under way
    const Case cases[] = {
        {0, 0, -1, false},
        {5, 5, -1, false},
        {kPhaseNoBattle, -1, -1, false},
        {kPhaseClockRuns, -1, -1, true},
        {10, -1, 0, true},
        {15, -1, 5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnteringSlot(c.phase), c.entering) << c.phase;
        EXPECT_EQ(ActingSlot(c.phase), c.acting) << c.phase;
        EXPECT_EQ(BattleRuns(c.phase), c.battleRuns) << c.phase;
    }
    // Slot 4's turn is phase 4 + 10 = 14, in line with the rows for 10 and 15 above.
    EXPECT_EQ(TurnPhase(4), 14);
    EXPECT_FALSE(IsPhysical(kReflectableSpell));
    EXPECT_TRUE(IsPhysical(kCriticalBlow));
}

} // namespace
} // namespace vk2
