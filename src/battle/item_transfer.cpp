/*
 * Moves the selected item from one fighter's item list to another's and keeps equipment and the
 * basic command in step. TransferItem lets TakeOff undo what the entry did for the giver. It hands
 * the entry to Receive when the receiver is a battle slot, then erases it from the giver's list.
 * When a fighter wields one half of the dragon-claw and tiger-fang pair, receiving the other half
 * turns its first command into the pair strike. Losing that other half turns the command back to
 * the fight command.
 */
#include "battle/item_transfer.h"

#include <string>
#include <string_view>

#include "core/text.h"
#include "game/commands.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/panel.h"
#include "model/types.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

// The other half of the claw pair, empty for anything else.
std::string_view OtherClaw(std::string_view name) {
    if (name == kDragonClaw) return kTigerFang;
    if (name == kTigerFang) return kDragonClaw;
    return {};
}

void SetBasicCommand(Game& game, SlotIndex slot, std::string_view command) {
    ListBox& commands = game.form.Command[slot];
    if (commands.count() > 0) commands.entries[0].text = command;
}

// Whatever leaves the bag stops being worn; the pair strike needs both halves.
void TakeOff(Game& game, SlotIndex from, const std::string& text) {
    if (StartsWith(text, kWeaponMark)) {
        ApplyEquipment(game, from, kEquipRemove);
    } else if (StartsWith(text, kAccessoryMark)) {
        ApplyAccessory(game, from, kEquipRemove);
    } else if (const std::string_view other = OtherClaw(game.f.weapon[from]);
               !other.empty() && Left(text, 1) == Left(other, 1)) {
        SetBasicCommand(game, from, kFightCommand);
    }
}

void Receive(Game& game, SlotIndex to, const ListEntry& entry) {
    game.form.Item[to].add(entry.text, entry.number);
    if (!OtherClaw(entry.text).empty() && OtherClaw(entry.text) == game.f.weapon[to])
        SetBasicCommand(game, to, kDragonTigerCommand);
}

} // namespace

void TransferItem(Game& game, SlotIndex from, SlotIndex to) {
    ListBox& items = game.form.Item[from];
    if (items.selectedEntry() == nullptr) return;
    const auto index = static_cast<std::size_t>(items.selected);
    TakeOff(game, from, items.entries[index].text);
    // Receive reads the entry before the erase below frees it. A receiver that is not a battle
    // slot means the item is simply dropped.
    if (IsBattleSlot(to)) Receive(game, to, items.entries[index]);
    items.entries.erase(items.entries.begin() + static_cast<std::ptrdiff_t>(index));
    items.selected = -1;
    // An emptied list that shows its commands caption is folded back through ToggleStatusView.
    if (game.form.WinCh[from].caption == kShowCommandsCaption && items.count() == 0)
        ToggleStatusView(game, from);
}

} // namespace vk2
