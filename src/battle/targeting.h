// Choosing the targets of the command being prepared: the "◆" marks over the fighters' pictures,
// white for a sensible target and grey for a useless or harmful one, with the mouse or the keys.
#pragma once

#include "core/colour.h"
#include "game/turn.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// The colour of a mark on a target the command should not be used on.
inline constexpr Colour kGreyMark = Rgb(96, 96, 96);

// Whether slot carries a mark, and of which colour.
CursorMark CursorState(const Game& game, SlotIndex slot);
// Slot carries a white mark: a click on it carries the action out.
inline bool HasValidMark(const Game& game, SlotIndex slot) {
    return CursorState(game, slot) == kMarkValid;
}

// Takes slot's mark away.
void HideMark(Game& game, SlotIndex slot);

// Its frame keeps the single border of an empty slot while its HP and MP labels stay shown.
bool HasFallen(const Game& game, SlotIndex slot);

// The mouse moves over slot's picture (the keys and the automatic player hover the same way):
// places the scroll bars over an oversized picture and, during a turn with a command chosen,
// marks the targets the command would hit.
void HoverSlot(Game& game, SlotIndex slot);
// The same hover in a run of hovers whose first one announced the actor's choice: the announcement
// stands (nothing in the run writes the actor's box, panel or selection) and is not checked again.
void HoverSlotAnnounced(Game& game, SlotIndex slot);

// Back to the actor's command (or item) list, its panel shown again.
void BackToChoiceList(Game& game, SlotIndex actor);

// Shows slot's mark for the actor's command, grey when the greying rules advise against it.
void MarkTarget(Game& game, SlotIndex actor, SlotIndex slot);

// A key typed while slot's picture has the focus: 0 back to the command, 1 and 3 to the other
// side, 2 and 5 to the next and previous member, Enter to act, Space to pause.
void TargetKey(Game& game, SlotIndex slot, int keyCode);
// The same key right after a hover that announced the choice: its hovers are HoverSlotAnnounced.
void TargetKeyAnnounced(Game& game, SlotIndex slot, int keyCode);

} // namespace vk2
