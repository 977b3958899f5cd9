/*
 * Checks how single counter values on a fighter table decode into the views the model reads: the
 * bond counter into brainwashing, being under an order, a hand-over receiver and a protector, and
 * a second counter into a covering slot or karma. Each case writes the raw byte directly and reads
 * the views back.
 */
#include <gtest/gtest.h>

#include "model/bonds.h"

namespace vk2 {
namespace {

TEST(Bonds, TheBondCounterReadsAsOrdersAndProtection) {
    struct Case {
        int bond;
        bool brainwashed;
        bool underOrder;
        SlotIndex receiver;
        SlotIndex protector;
    };
    // bond, brainwashed, under an order, hand-over receiver, protector
    const Case cases[] = {
        {0, false, false, -1, -1}, {1, true, true, -1, -1},   {2, true, true, 0, -1},
        {7, true, true, 5, -1},    {8, true, false, -1, -1},  {9, true, false, -1, -1},
        {10, false, false, -1, 0}, {15, false, false, -1, 5}, {16, false, false, -1, 6},
    };
    FighterTable f;
    for (const Case& c : cases) {
        // Slot 2 is overwritten for every case, so each row's views come only from the byte just
        // written.
        BondOf(f, 2) = static_cast<std::uint8_t>(c.bond);
        EXPECT_EQ(IsBrainwashed(f, 2), c.brainwashed) << c.bond;
        EXPECT_EQ(IsUnderOrder(f, 2), c.underOrder) << c.bond;
        EXPECT_EQ(HandOverReceiverOf(f, 2), c.receiver) << c.bond;
        EXPECT_EQ(BondProtectorOf(f, 2), c.protector) << c.bond;
    }
}

TEST(Bonds, CoverAndKarmaShareTheirCounter) {
    FighterTable f;
    SetCover(f, 4, 3);
    // A cover by slot 3 is stored as 13 in the counter karma also uses; writing kKarma there makes
    // HasKarma true and the covering slot read as -1.
    EXPECT_EQ(f.counter(4, kKarmaCounter), 13);
    EXPECT_EQ(CoveringSlotOf(f, 4), 3);
    EXPECT_FALSE(HasKarma(f, 4));
    CoverOf(f, 4) = kKarma;
    EXPECT_TRUE(HasKarma(f, 4));
    EXPECT_EQ(CoveringSlotOf(f, 4), -1);
}

} // namespace
} // namespace vk2
