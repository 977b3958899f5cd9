// The accessory catalogue. What an accessory does is carried out by the rules it touches
// (affinities, damage, MP costs); the catalogue names it and describes it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/fighter_table.h"

namespace vk2 {

// Accessories the equipment rules single out by name.
inline constexpr std::string_view kMedal = "勲章";
inline constexpr std::string_view kAliceHandkerchief = "アリスのハンカチ";
inline constexpr std::string_view kBlessingBell = "祝福の鈴";

// What the rules do for an accessory, as flags: the handkerchief does two things.
enum AccessoryTrait : std::uint16_t {
    kNoAccessoryTrait = 0,
    kKeenCriticals = 1 << 0,  // criticals come more easily
    kDrawsSpells = 1 << 1,    // draws single-target spells aimed at its side
    kKarmicBeads = 1 << 2,    // the wearer's blows are returned as karma would
    kDreamDefence = 1 << 3,   // shields from status effects, with one weakness
    kDeathCharm = 1 << 4,     // wards off instant death
    kSureShot = 1 << 5,       // bows and guns always hit
    kStrongerSpells = 1 << 6, // attack spells hit harder
    kHoldsOn = 1 << 7,        // holds on at 1 HP
    kHpAfterAction = 1 << 8,  // heals a little after each action
    kMpAfterAction = 1 << 9,  // restores a little MP after each action
};

struct AccessoryCatalogueRow {
    std::string_view name;
    std::array<std::string_view, 3> description; // unused lines are empty
    std::uint16_t traits = kNoAccessoryTrait;
};

std::span<const AccessoryCatalogueRow> AccessoryCatalogue();

// The catalogue row whose first two characters match those of the name; nullptr when none.
const AccessoryCatalogueRow* FindAccessory(std::string_view name);

// The catalogue row of the accessory of exactly this name; nullptr when none.
const AccessoryCatalogueRow* AccessoryNamed(std::string_view name);

// Whether an accessory row (nullptr for none) has the trait.
inline bool HasTrait(const AccessoryCatalogueRow* row, AccessoryTrait trait) {
    return row != nullptr && (row->traits & trait) != 0;
}

// Whether the accessory of exactly this name has the trait.
bool HasAccessoryTrait(std::string_view name, AccessoryTrait trait);
// Whether the accessory the fighter in slot s wears has the trait.
inline bool Wears(const FighterTable& f, SlotIndex s, AccessoryTrait trait) {
    return HasAccessoryTrait(f.accessory[s], trait);
}

} // namespace vk2
