// The "回復" and "退場" menus: restoring fighters completely and taking them out of their slots.
// Both share the per-slot menu numbering: 0-2 the left slots, 3 the whole left side, 5-7 the right
// slots, 8 the whole right side, 10 both sides; withdrawal item 4 empties the entry panel's
// preview slot.
#pragma once

#include <string_view>

#include "core/slots.h"

namespace vk2 {

struct Game;

// The caption of ReadyGo in normal play; while it reads kKeepBattleRunning a withdrawal leaves the
// battle running.
inline constexpr std::string_view kStartCaption = "戦闘開始！";
inline constexpr std::string_view kKeepBattleRunning = "000";

// The menu item of a whole side, and of both sides.
inline constexpr int kLeftSideItem = 3;
inline constexpr int kRightSideItem = 8;
inline constexpr int kBothSidesItem = 10;
// The separator item that the entry panel uses for its preview slot.
inline constexpr int kPreviewItem = 4;

inline int WholeSideItem(int side) {
    return side * 5 + kLeftSideItem;
}

// The click of mnuRecover(item): revives and heals fully, clears every status and modifier and
// gives back the fighter's own element; level, items and commands stay. Nothing happens while an
// entry is under way. "左右 全員" also ends the field effect.
void RecoverFighters(Game& game, int item);

// The click of mnuClose(item): empties the slots. A withdrawal by the player stops a running
// battle; with ReadyGo reading kKeepBattleRunning the battle goes on.
void WithdrawFighters(Game& game, int item);

// Takes the fighter in slot off the battle in the middle of an action: emptied as the menu would
// empty it, but the battle goes on and the end of the action decides whether a side is left.
void WithdrawDuringAction(Game& game, SlotIndex slot);

} // namespace vk2
