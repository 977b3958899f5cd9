/*
 * Checks the HP and MP boxes. SetHp and SetMp write a floored whole number, clamped between zero
 * and the fighter's maximum, into the form's text box. HpOf and MpOf read the number the box
 * currently shows.
 */
#include <gtest/gtest.h>

#include "game/boxes.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

TEST(BoxesTest, WritesAreFlooredAndKeptBetweenZeroAndTheMaximum) {
    struct Case {
        double value;
        const char* expected;
    };
    test::TestGame t;
    t.game.f.maxHp[2] = 100;
    t.game.f.maxMp[2] = 40;
    for (const Case& c :
         {Case{57.9, "57"}, Case{-0.5, "0"}, Case{-300, "0"}, Case{100.5, "100"}, Case{1e300, "100"}}) {
        // For example, -0.5 floors to -1 and is raised to 0, while 1e300 is held at the maximum of
        // 100.
        SetHp(t.game, 2, c.value);
        EXPECT_EQ(t.game.form.HP[2].text, c.expected) << c.value;
    }
    // 41 is above the maximum MP of 40, so MP is clamped in the same way as HP.
    SetMp(t.game, 2, 41);
    EXPECT_EQ(t.game.form.MP[2].text, "40");
}

TEST(BoxesTest, ReadsTheWholeNumberABoxShows) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    test::TestGame t;
    for (const Case& c :
         {Case{"120", 120}, Case{" 12", 12}, Case{"-3", -3}, Case{"7.9", 7}, Case{"", 0}, Case{"abc", 0}}) {
        // Leading spaces are skipped and decimals are cut, so "7.9" reads as 7. Empty or
        // non-numeric text reads as 0.
        t.game.form.MP[4].text = c.text;
        EXPECT_EQ(MpOf(t.game, 4), c.expected) << '"' << c.text << '"';
    }
}

// The number read from a box is remembered, yet a text written straight into the box is what the
// next read sees.
TEST(BoxesTest, ATextWrittenDirectlyIsReadAnew) {
    test::TestGame t;
    t.game.f.maxHp[1] = 500;
    SetHp(t.game, 1, 321);
    EXPECT_EQ(HpOf(t.game, 1), 321);
    t.game.form.HP[1].text = "12";
    EXPECT_EQ(HpOf(t.game, 1), 12);
    t.game.form.HP[1].text = "";
    EXPECT_EQ(HpOf(t.game, 1), 0);
}

} // namespace
} // namespace vk2
