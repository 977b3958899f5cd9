// The ground the battle tests share: a game whose rolls each test gives, the named ways of giving
// a roll, choosing and marking as the player does, and what a test reads of a slot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/command_catalogue.h"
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
    // Rolls given as the draws return them, in the order the rules draw them.
    void Rolls(const std::vector<float>& rolls) {
        for (const float u : rolls) t.random.push(u);
    }

    // Slot s's chosen command: `command` at the head of its list, selected.
    void Choose(SlotIndex s, const std::string& command, int cost = 0) {
        ListBox& commands = game.form.Command[s];
        if (commands.entries.empty())
            commands.add(command, cost);
        else
            commands.entries[0] = {command, cost};
        commands.selected = 0;
    }

    // Slot s's command chosen as the player chooses it: chosen, and its description shown, which
    // sets the action's kind and elements from the catalogue.
    void ChooseDescribed(SlotIndex s, const std::string& command, int cost = 0) {
        Choose(s, command, cost);
        ShowCommandDescription(game, s);
    }

    // Marks slot s as a target as the rules mark one: its cursor and the cursor's tail shown in
    // `colour`.
    void Mark(SlotIndex s, Colour colour = kWhite) {
        for (Label* mark : {&game.form.Cursor[s], &game.form.CursorTail[s]}) {
            mark->visible = true;
            mark->foreColour = colour;
        }
    }

    const std::string& Box(SlotIndex s) const { return game.form.Message[s].text; }
    std::string& Box(SlotIndex s) { return game.form.Message[s].text; }
    std::string Hp(SlotIndex s) const { return game.form.HP[s].text; }
    std::string Mp(SlotIndex s) const { return game.form.MP[s].text; }
    std::uint8_t Counter(SlotIndex s, int k) const { return f.counter(s, k); }
    std::uint8_t& Counter(SlotIndex s, int k) { return f.counter(s, k); }
    const ListBox& Items(SlotIndex s) const { return game.form.Item[s]; }
    const std::vector<int>& Sounds() const { return t.platform.sounds; }

    TestGame t;
    Game& game = t.game;
    FighterTable& f = game.f;
};

// A battle test whose rolls must all be used: a roll left over is a draw the rules did not make.
// It starts from `Ground`, a Battle set up for a family of rules.
template <class Ground = Battle> class BattleTestOn : public ::testing::Test, protected Ground {
  protected:
    void TearDown() override { EXPECT_EQ(this->t.random.unused(), 0u) << "rolls left unused"; }
};
using BattleTest = BattleTestOn<>;

} // namespace vk2::test
