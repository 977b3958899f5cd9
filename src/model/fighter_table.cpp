/*
 * Gives a new fighter table its defaults: picture sizes of 1 and each slot's position set to its
 * side plus one. It also copies one slot between tables.
 */
#include "model/fighter_table.h"

#include "model/fighter_fields.h"

namespace vk2 {

FighterTable::FighterTable() {
    pictureWidth.fill(1);
    pictureHeight.fill(1);
    for (SlotIndex s = 0; s < kSlots; ++s) position[s] = static_cast<std::uint8_t>(SideOf(s) + 1);
}

// Only rows with kSlots slots are copied, so battle-only fields such as the status counters keep
// their values in `to`.
void CopySlot(FighterTable& to, const FighterTable& from, SlotIndex s) {
    for (const FighterField& field : FighterFields())
        if (field.slots == kSlots) field.copy(to, s, from, s);
}

} // namespace vk2
