// Choosing a command, an item and a target: the steps that the player's keys and clicks, the
// automatic player, a forced action and a borrowed command (a summon, a copy) all take.
#pragma once

#include "core/slots.h"

namespace vk2 {

struct Game;

// Selects entry index of Item(slot) and describes it.
void SelectItemEntry(Game& game, SlotIndex slot, int index);

// Enter on the command list: an item command opens the item list, any other starts choosing its
// target.
void ConfirmCommand(Game& game, SlotIndex slot);

// The mouse released over the command list: an item command shows the item list.
void OpenItemList(Game& game, SlotIndex slot);

// Enter on the item list: equipment is put on or taken off, anything else starts choosing a target.
void ConfirmItem(Game& game, SlotIndex slot);

// The mouse over slot's message box: the marks go, and the acting fighter's panel comes back.
void ReturnToPanel(Game& game, SlotIndex slot);

// A click on slot's picture or on its mark.
void ClickTarget(Game& game, SlotIndex slot);

// Moves the target cursor of the confirmed command to a random valid target. A confused fighter,
// or one ordered to attack its allies, turns the command against the other side first.
void RandomiseTarget(Game& game);

} // namespace vk2
