// The fifty status counters of a battle slot, how timed effects end, the status icons on the
// fighter's picture, and the tension bar. A counter of 0 is never in force.
#pragma once

#include <string_view>

#include "core/colour.h"
#include "model/fighter_table.h"
#include "model/status_counters.h"

namespace vk2 {

struct Game;

// Icon i of the strip stands for counter kHiddenCounter + i.
inline constexpr int kStatusIcons = 12;

// The word that ends counter k's expiry line: the effect's name for the barriers (0-10), the
// whole line for 17-20, empty for every other counter.
std::string_view StatusExpiryName(int k);

// Ends a timed effect that reads 1: the counter returns to 0, the holder's box shows
// "<name>の" and "効力が切れた。" (on one line for the mirror, otherwise on two), the affinities
// are rebuilt when asked, the stats are recomputed, and the line stays a second.
void EndTimedEffect(Game& game, SlotIndex slot, int k, std::string_view name, bool rebuildAffinities);

// Turn-start countdown of the barriers, counters 0-10 in order: 1 ends the barrier, 2 and more
// count down.
void CountDownBarriers(Game& game, SlotIndex slot);

// Changes the slot's tension by delta (multiplied by the tension boost) within 0-100, redraws the
// bar, and in the low band ends adrenaline and madness. A delta of 0 only redraws and checks.
void AdjustTension(Game& game, SlotIndex slot, int delta);

// Draws the slot's current status icon and moves on to its next active icon counter.
void ShowStatusIcon(Game& game, SlotIndex slot);

// Shows StPic(slot) exactly while one of the icon counters is in force.
void RefreshStatusIconVisibility(Game& game, SlotIndex slot);

} // namespace vk2
