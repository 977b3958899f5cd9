// The side panel of a battle slot (its command and item lists, the status sheet and the switch
// between them), the entry panel's layouts and the keyboard focus, as the rules and the handlers
// of the window both see them.
#pragma once

#include <string>
#include <string_view>

#include "core/slots.h"
#include "form/form.h"
#include "game/game.h"

namespace vk2 {

// Key values after the reduction modulo 48.
enum KeyValue : int {
    kKey0 = 0,
    kKey1 = 1,
    kKey2 = 2,
    kKey3 = 3,
    kKey5 = 5,
    kKeyEnter = 13,
    kKeySpace = 32,
    kKeyPeriod = 46,
};

// The value a key handler acts on: the character code modulo 48.
int ReduceKey(int keyCode);

// The entry panel's height in its entry layout; 224 while a background is being chosen.
inline constexpr int kEntryPanelHeight = 456;
inline constexpr int kBackgroundChoiceHeight = 224;
// The caption of WinCh while the panel shows the status sheet (a click brings the commands back).
inline constexpr std::string_view kShowCommandsCaption = "ｺﾏﾝﾄﾞ選択";

// The text of the slot's selected command, empty when none is selected. The rules ask at every
// step of a turn, so it is read in place.
inline const std::string& SelectedCommand(const Game& game, SlotIndex slot) {
    return game.form.Command[slot].selectedText();
}

// The commands that go on to choose an item from the item list.
bool IsItemCommand(std::string_view command);

// Whether the game window is the active window; keyboard focus moves only then.
inline bool IsOwnWindowActive(Game& game) {
    return game.platform.isOwnWindowActive();
}

// Moves the keyboard focus, but only while the game window is the active window. Inline: every
// step of a turn moves it.
inline void GiveFocus(Game& game, FocusControl control, SlotIndex slot = -1) {
    if (IsOwnWindowActive(game)) game.form.focus = {control, slot};
}

// The status sheet slides inside its frame between three positions, 0 folded at the top.
inline constexpr int kSheetPositions = 3;
inline constexpr int kSheetFoldedHeight = 96;
int SheetPosition(const TextBox& sheet);
void PlaceSheet(Game& game, SlotIndex slot, int position);

// The WinCh click: between the command (or item) list and the status sheet.
void ToggleStatusView(Game& game, SlotIndex slot);

// The mouse released over a scrolled status sheet folds it back to its top.
void CollapseStatusSheet(Game& game, SlotIndex slot);

// The mouse over the window background, the background picture or a side panel.
void ClearTargetMarks(Game& game);
// Whether the entry panel is choosing a background picture.
bool ChoosingBackground(const Game& game);

// Choosing a command or an item ends the entry panel's background-choice layout by placing the
// panel anew (PlaceEntryPanel); returns whether the panel was in it.
bool LeaveBackgroundChoice(Game& game);

} // namespace vk2
