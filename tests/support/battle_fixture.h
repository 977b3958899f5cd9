// The ground the battle tests share: a game whose rolls each test gives, the named ways of giving
// a roll, and what a test reads of a slot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/test_support.h"

namespace vk2::test {

struct Battle {
    // A roll that a draw of Int(rnd × sides) reads as r: r / sides.
    void RollOf(int r, int sides = 16) { t.random.push(static_cast<float>(r) / static_cast<float>(sides)); }
    // A roll in the middle of part `index` of `of` equal parts, (index + 0.5) / of: a draw over
    // `of` parts reads it as index whichever way it rounds.
    void RollInPart(int index, int of) {
        t.random.push((static_cast<float>(index) + 0.5f) / static_cast<float>(of));
    }
    // n rolls at the middle of the range, 0.5 each.
    void MidRolls(int n) {
        for (int i = 0; i < n; ++i) t.random.push(0.5f);
    }

    // Marks slot s as a target: its cursor shown in `colour`.
    void Mark(SlotIndex s, Colour colour = kWhite) {
        game.form.Cursor[s].visible = true;
        game.form.Cursor[s].foreColour = colour;
    }

    const std::string& Box(SlotIndex s) const { return game.form.Message[s].text; }
    std::uint8_t Counter(SlotIndex s, int k) const { return f.counter(s, k); }

    TestGame t;
    Game& game = t.game;
    FighterTable& f = game.f;
};

// A battle test whose rolls must all be used: a roll left over is a draw the rules did not make.
class BattleTest : public ::testing::Test, protected Battle {
  protected:
    void TearDown() override { EXPECT_EQ(t.random.unused(), 0u) << "rolls left unused"; }
};

} // namespace vk2::test
