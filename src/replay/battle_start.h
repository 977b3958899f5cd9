// The state a battle starts from, taken from a game and put into a fresh one: the fighters (each as
// its fighter file's text, the fields of the fighter table the file does not hold, and the boxes
// the rules read), the settings that change a battle, and the random generator's state. Counters,
// tension and HP may carry over from an earlier battle in the window, so the fields are kept whole.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "replay/battle_record.h"

namespace vk2 {
struct Game;
}

namespace vk2::replay {

// The starting state of a game about to start a battle. Nothing when the generator cannot tell its
// state, or a name or box holds a line break that a record cannot keep.
std::optional<BattleStart> CaptureStart(const Game& game);

// Puts the starting state into a fresh game (the random state is the caller's: it makes the
// generator). Returns an empty string, or why a fighter could not be entered. Writes no file.
std::string RestoreStart(Game& game, const BattleStart& start);

// Each battle slot still standing, with its HP as the HP box shows it.
std::vector<std::pair<SlotIndex, std::string>> Survivors(const Game& game);

// How a battle with these survivors ended: "left" or "right" when one side stands, "none" when
// nobody does, "turn-limit" when both still stand (the battle was stopped).
std::string EndingWord(const std::vector<std::pair<SlotIndex, std::string>>& survivors);

} // namespace vk2::replay
