// The player's side of a turn: choosing a command or an item in the side panel, switching the
// panel to the status sheet, switching a fighter between manual and automatic play, and the mouse
// moves that clear the target marks. Every key handler reduces the key's code modulo 48, so the
// digit keys, Enter (13) and Space (32) are the keys meant and no list box searches by letter.
#pragma once

#include <string>
#include <string_view>

#include "form/form.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// Key handlers of Command(slot), Item(slot), Status(slot), WinCh(slot) and Mode(slot).
void CommandListKey(Game& game, SlotIndex slot, int keyCode);
void ItemListKey(Game& game, SlotIndex slot, int keyCode);
void StatusSheetKey(Game& game, SlotIndex slot, int keyCode);
void StatusButtonKey(Game& game, SlotIndex slot, int keyCode);
void ModeKey(Game& game, SlotIndex slot, int keyCode);

// A click on the window background while handing an item over throws the selected item away.
void DiscardSelectedItem(Game& game);

// The Mode click: flips the slot between manual and automatic play; the fighter whose turn it is
// leaves the turn to the automatic player.
void ToggleMode(Game& game, SlotIndex slot);
// The click on menu item mnuAuto(position): positions 0-2 and 4-6 stand for slots 0-2 and 3-5.
void ToggleAutoMenu(Game& game, int position);
// The "オート" item of a battle slot (a separator stands between the sides' items).
MenuItem* AutoMenuItem(Game& game, SlotIndex slot);

} // namespace vk2
