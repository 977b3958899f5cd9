// Current HP and MP are the texts of a slot's HP and MP boxes. Every write goes through the
// box's correction, so a box never shows a fraction, a value below 0 or one above its maximum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "form/controls.h"
#include "game/game.h"
#include "model/fighter_table.h"

namespace vk2 {

// Reads the box's text anew and remembers what it read.
std::int64_t ReadBoxValue(const TextBox& box);

// The whole number a box shows; anything unreadable counts as 0. The HP and MP boxes are read at
// every step of an action and seldom change between two reads: the text last read is compared in
// place, byte by byte, since a number is a few bytes long.
inline std::int64_t BoxValue(const TextBox& box) {
    const std::string& text = box.text;
    const std::string& read = box.readText;
    if (text.size() != read.size()) return ReadBoxValue(box);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != read[i]) return ReadBoxValue(box);
    return box.readValue;
}

inline std::int64_t HpOf(const Game& game, SlotIndex slot) {
    return BoxValue(game.form.HP[slot]);
}
inline std::int64_t MpOf(const Game& game, SlotIndex slot) {
    return BoxValue(game.form.MP[slot]);
}

// Writes Int(value), raised to 0 and lowered to the slot's maximum HP (maximum MP).
void SetHp(Game& game, SlotIndex slot, double value);
void SetMp(Game& game, SlotIndex slot, double value);

} // namespace vk2
