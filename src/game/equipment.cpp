/*
 * Equips, removes and describes weapons and accessories from a fighter's item list, and keeps the
 * item marks, command list, bonuses, affinities and proficiencies in step with them.
 * ClickItemEntry handles a click made while "アイテム使用" is selected. It passes the entry to
 * ApplyEquipment or ApplyAccessory, choosing removal when the entry already carries the mark.
 * ChangeWeapon moves the weapon mark and rewrites the basic command, then ApplyWeaponBonuses
 * rewrites the equipment bonuses and rebuilds affinities and stats. ChangeAccessory also keeps the
 * medal's proficiencies and the handkerchief's dream counter. Battle slots use Item(slot); the
 * preview slot uses ItemPrev.
 */
#include "game/equipment.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/digit_code.h"
#include "model/proficiency.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

// The status counter that marks a fighter wrapped in the handkerchief's dream.
inline constexpr int kDreamCounter = 29;
// Written to the dream counter while the handkerchief is worn; removing it writes 0.
inline constexpr std::uint8_t kDreamOn = 2;

bool StartsWithMark(const ListEntry& entry, std::string_view mark) {
    return StartsWith(entry.text, mark);
}

// Takes the mark off the first entry that carries it; at most one entry is marked.
void RemoveMark(ListBox& list, std::string_view mark) {
    // Only the first marked entry is unmarked, which relies on the one-mark rule.
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [&](const ListEntry& e) { return StartsWithMark(e, mark); });
    if (it != list.entries.end()) it->text = Mid(it->text, 2);
}

// Same test as RemoveMark, but on a copy, so the catalogue lookup sees the bare item name.
std::string WithoutMark(const std::string& text, std::string_view mark) {
    return StartsWith(text, mark) ? Mid(text, 2) : text;
}

// Lines are joined with CR LF and get no trailing break; an empty vector gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += lines[i];
    }
    return text;
}

void AppendDescription(std::vector<std::string>& lines, const std::array<std::string_view, 3>& description) {
    for (std::string_view line : description)
        if (!line.empty()) lines.emplace_back(line);
}

bool ListHolds(const ListBox& list, std::string_view text) {
    return list.find(text) >= 0;
}

// The first entry of a filled list is the basic command, which depends on the weapon and on the
// claw and fang pairing; an empty list is left alone.
void RewriteBasicCommand(Game& game, SlotIndex slot) {
    ListBox& commands = game.form.Command[slot];
    if (commands.count() > 0) commands.entries.front().text = BattleBasicCommand(game, slot);
}

// Message text is the catalogue description, a blank line, and then the stats line. Attack 12 with
// speed -3 gives "攻 +12", the wide space, and "速-3"; positive speed gets "+" and zero speed is
// left out.
void DescribeWeapon(Game& game, SlotIndex slot) {
    const ListEntry* selected = ItemList(game, slot).selectedEntry();
    if (selected == nullptr) return;
    const std::string& entry = selected->text;
    const WeaponCatalogueRow* row = FindWeapon(WithoutMark(entry, kWeaponMark));
    std::vector<std::string> lines;
    if (row != nullptr) AppendDescription(lines, row->description);
    lines.emplace_back();
    // The blade that borrows its enemy's strength has no attack of its own to show.
    std::string stats =
        "攻 +" + (EndsWith(entry, "イド") ? std::string("？") : Num(WeaponAttack(row, game.f.element[slot])));
    const int speed = row == nullptr ? 0 : row->speed;
    if (speed != 0) stats += std::string(kWideSpace) + "速" + (speed > 0 ? "+" : "") + Num(speed);
    lines.push_back(stats);
    game.form.Message[slot].text = JoinLines(lines);
}

void DescribeAccessory(Game& game, SlotIndex slot) {
    const ListEntry* selected = ItemList(game, slot).selectedEntry();
    if (selected == nullptr) return;
    const std::string& entry = selected->text;
    const AccessoryCatalogueRow* row = FindAccessory(WithoutMark(entry, kAccessoryMark));
    std::vector<std::string> lines;
    if (row != nullptr) AppendDescription(lines, row->description);
    game.form.Message[slot].text = JoinLines(lines);
}

// Equipping or dropping the staff swaps the whole command list, so it is rebuilt with the weapon
// it will hold and the cursor returns to "アイテム使用".
void SwapStaffCommands(Game& game, SlotIndex slot) {
    std::string& weapon = game.f.weapon[slot];
    // Toggles the staff. When it is held, the command list is rebuilt for the newly selected item;
    // otherwise it is rebuilt for the staff.
    weapon = weapon == kStaffEshiMesa ? ItemList(game, slot).selectedText() : std::string(kStaffEshiMesa);
    AcquireCommands(game, slot);
    ListBox& commands = game.form.Command[slot];
    // The four fixed commands end a battle list, so count-4 is "アイテム使用". A list shorter than four
    // gets -1, which means nothing is selected.
    commands.selected = std::max(commands.count() - 4, -1);
    if (IsBattleSlot(slot)) {
        game.form.Message[slot].visible = true;
        DescribeWeapon(game, slot);
    }
}

void ApplyWeaponBonuses(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    const WeaponCatalogueRow* row = FindWeapon(f.weapon[slot]);
    const WeaponBonus bonus = row == nullptr ? WeaponBonus{} : row->bonus;
    // Any prepared action is cleared because the bonuses and affinities it was based on are
    // changing.
    game.actionCode = kNoAction;
    f.equipHp[slot] = ToInt16(bonus.hp);
    f.equipMp[slot] = ToByte(bonus.mp);
    f.equipAttack[slot] = ToInt16(WeaponAttack(row, f.element[slot]));
    f.equipDefense[slot] = ToByte(bonus.defense);
    f.equipSpeed[slot] = ToInt16(row == nullptr ? 0 : row->speed);
    f.equipSpirit[slot] = ToByte(bonus.spirit);
    f.longReach[slot] = row != nullptr && row->longReach ? 1 : 0;
    RecomputeAffinities(game, slot);
    RecomputeStats(game, slot);
}

void ChangeWeapon(Game& game, SlotIndex slot, int mode) {
    FighterTable& f = game.f;
    ListBox& items = ItemList(game, slot);
    // Equipping needs a selected entry; removal goes ahead without one.
    if (mode == kEquipSelected && items.selectedEntry() == nullptr) return;

    // Checked before the weapon changes, while `weapon` still names the old one.
    if (f.weapon[slot] == kStaffEshiMesa || items.selectedText() == kStaffEshiMesa)
        SwapStaffCommands(game, slot);
    RemoveMark(items, kWeaponMark);
    if (mode == kEquipSelected) {
        ListEntry& entry = *items.selectedEntry();
        f.weapon[slot] = entry.text;
        // The item number encodes the weapon kind above kItemWeaponBase, as in ClickItemEntry.
        f.equippedKind[slot] = ToByte(entry.number - kItemWeaponBase);
        entry.text = kWeaponMark + entry.text;
    } else {
        f.weapon[slot] = kBareHands;
        f.equippedKind[slot] = kFist;
    }
    RewriteBasicCommand(game, slot);
}

void ChangeAccessory(Game& game, SlotIndex slot, int mode) {
    FighterTable& f = game.f;
    ListBox& items = ItemList(game, slot);
    if (mode == kEquipSelected && items.selectedEntry() == nullptr) return;

    // Equipping the medal sets the accessory before recomputing, so proficiencies fill at once.
    // Leaving it clears the accessory first, so they come from the digit code.
    if (f.accessory[slot] != kMedal && items.selectedText() == kMedal) {
        f.accessory[slot] = kMedal;
        RecomputeProficiency(game, slot);
    } else if (f.accessory[slot] == kMedal) {
        f.accessory[slot].clear();
        RecomputeProficiency(game, slot);
    }
    RemoveMark(items, kAccessoryMark);
    if (mode == kEquipSelected) {
        ListEntry& entry = *items.selectedEntry();
        f.accessory[slot] = entry.text;
        entry.text = kAccessoryMark + entry.text;
    } else {
        f.accessory[slot].clear();
    }
    game.actionCode = kNoAction;
    RecomputeAffinities(game, slot);

    // The dream holds while the handkerchief is worn and ends when it is taken off.
    if (!IsBattleSlot(slot)) return;
    // RemoveMark has already stripped the selected entry, so a handkerchief being removed compares
    // equal here.
    if (f.accessory[slot] == kAliceHandkerchief) {
        f.counter(slot, kDreamCounter) = kDreamOn;
    } else if (items.selectedText() == kAliceHandkerchief) {
        f.counter(slot, kDreamCounter) = 0;
    }
}

} // namespace

ListBox& ItemList(Game& game, SlotIndex slot) {
    return IsBattleSlot(slot) ? game.form.Item[slot] : game.form.ItemPrev;
}

const ListBox& ItemList(const Game& game, SlotIndex slot) {
    return IsBattleSlot(slot) ? game.form.Item[slot] : game.form.ItemPrev;
}

// Either half turns into the combined command while the other half is anywhere in the item list,
// marked or not.
std::string BattleBasicCommand(const Game& game, SlotIndex slot) {
    const std::string& weapon = game.f.weapon[slot];
    const ListBox& items = ItemList(game, slot);
    if (weapon == kDragonClaw && ListHolds(items, kTigerFang)) return std::string(kDragonTigerCommand);
    if (weapon == kTigerFang && ListHolds(items, kDragonClaw)) return std::string(kDragonTigerCommand);
    return BasicCommand(weapon);
}

// Remove and equip change the weapon, then rebuild its bonuses; refresh only rebuilds the bonuses;
// describe works for battle slots; other modes do nothing.
void ApplyEquipment(Game& game, SlotIndex slot, int mode) {
    switch (mode) {
    case kEquipRemove:
    case kEquipSelected:
        ChangeWeapon(game, slot, mode);
        ApplyWeaponBonuses(game, slot);
        break;
    case kEquipRefresh:
        ApplyWeaponBonuses(game, slot);
        break;
    case kEquipDescribe:
        if (IsBattleSlot(slot)) DescribeWeapon(game, slot);
        break;
    default:
        break;
    }
}

// Accessories have no refresh mode: ChangeAccessory already rebuilds affinities itself.
void ApplyAccessory(Game& game, SlotIndex slot, int mode) {
    switch (mode) {
    case kEquipRemove:
    case kEquipSelected:
        ChangeAccessory(game, slot, mode);
        break;
    case kEquipDescribe:
        if (IsBattleSlot(slot)) DescribeAccessory(game, slot);
        break;
    default:
        break;
    }
}

void RecomputeProficiency(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    if (f.accessory[slot] == kMedal) {
        f.proficiency[slot].fill(kMedalProficiency);
        return;
    }
    // Proficiencies come from the digit code and level, and each one is capped at kProficiencyCap.
    const auto p = CodeProficiencies(f.digitCode[slot], f.level[slot], kRecomputedSwordPeak);
    for (int k = 0; k < kWeaponKinds; ++k) f.proficiency[slot][k] = ToByte(std::min(p[k], kProficiencyCap));
}

void ClickItemEntry(Game& game, SlotIndex slot) {
    if (!IsBattleSlot(slot) || game.form.Command[slot].selectedText() != kUseItemCommand) return;
    const ListEntry* entry = game.form.Item[slot].selectedEntry();
    if (entry == nullptr) return;

    const std::int32_t code = entry->number;
    // Codes at or above kItemWeaponBase are weapons. A kind out of range, or one the fighter has
    // no proficiency in, cannot be equipped.
    if (code >= kItemWeaponBase) {
        const std::int32_t kind = code - kItemWeaponBase;
        if (kind >= kWeaponKinds || game.f.proficiency[slot][kind] == 0) return;
        ApplyEquipment(game, slot, StartsWithMark(*entry, kWeaponMark) ? kEquipRemove : kEquipSelected);
    } else if (code == kItemAccessory) {
        ApplyAccessory(game, slot, StartsWithMark(*entry, kAccessoryMark) ? kEquipRemove : kEquipSelected);
    }
}

} // namespace vk2
