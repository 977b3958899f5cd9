// The weapon catalogue: what each weapon adds to its wielder and how it describes itself.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/fighter_table.h"
#include "model/types.h"

namespace vk2 {

// Weapons the rules single out by name.
inline constexpr std::string_view kStaffEshiMesa = "エシ・メサの杖";
inline constexpr std::string_view kMikenjaku = "眉間尺";
inline constexpr std::string_view kPeaceMitten = "平和のためのミトン";
inline constexpr std::string_view kDragonClaw = "ドラゴンクロー";
inline constexpr std::string_view kTigerFang = "虎咬";
inline constexpr std::string_view kSergenBlade = "セルゲンブレイド";

// What the rules do for a weapon beyond its numbers; each trait belongs to one weapon today.
enum class WeaponTrait : std::uint8_t {
    None,
    TargetsAttack,       // the blow's power is the target's attack
    LuckAgainstWeakened, // luckier against a target low on HP
    HeavierOnFullBags,   // stronger against a target carrying many items
    Parries,             // sometimes stops a blow aimed at its wielder
    CriticalSweepsSide,  // a critical becomes a spell over the target's whole side
    Remorse,             // a blow that lands weighs on its wielder
    IgnoresDefense,      // the target's defense does not count
    Gamble,              // a blow that lands deals defense-blind damage of chance
    Backfires,           // sometimes cuts its wielder as well
    FerriesSleepers,     // carries a sleeping target off
    Confuses,            // confuses, and a confused target's plain attack confuses too
    Insulated,           // its wielder takes no shock from an electrified target
    DrainsHp,            // the wielder absorbs part of the damage
    SharpenedByCold,     // cold damage taken sharpens it
    CarvesWounds,        // its wounds cannot be healed
    StrengthensSpells,   // attack spells hit harder
    Parasol,             // softens every elemental damage
};

// Equipment parts a few weapons add besides attack and speed.
struct WeaponBonus {
    int hp = 0;
    int mp = 0;
    int defense = 0;
    int spirit = 0;
};

struct WeaponCatalogueRow {
    std::string_view name;
    WeaponKind kind;
    int attack;
    int speed;
    bool longReach;                              // attacks from the back row without penalty
    Element element;                             // element the basic attack takes on; kNone for none
    std::array<std::string_view, 3> description; // unused lines are empty
    WeaponBonus bonus{};
    Element wielderElement = kNone; // a wielder of this element gets wielderAttack instead of attack
    int wielderAttack = 0;
    WeaponTrait trait = WeaponTrait::None;
    Element breaks = kNone; // a lucky blow on a fighter of this element is critical
};

std::span<const WeaponCatalogueRow> WeaponCatalogue();

// The key a weapon is recognised by: its first three characters, or a two-character name followed
// by a full-width space so that it cannot collide with a longer name.
std::string WeaponKey(std::string_view name);

// The catalogue row of a weapon name (the key decides); nullptr for bare hands and unknown names.
const WeaponCatalogueRow* FindWeapon(std::string_view name);

// The catalogue row of the weapon of exactly this name; nullptr for bare hands and unknown names.
const WeaponCatalogueRow* WeaponNamed(std::string_view name);

// Whether a weapon row (nullptr for none) has the trait; no weapon has the trait None.
inline bool HasTrait(const WeaponCatalogueRow* row, WeaponTrait trait) {
    return (row != nullptr ? row->trait : WeaponTrait::None) == trait;
}

// Whether the weapon the fighter in slot s holds has the trait.
inline bool Wields(const FighterTable& f, SlotIndex s, WeaponTrait trait) {
    return HasTrait(WeaponNamed(f.weapon[s]), trait);
}

// The attack a weapon adds for a wielder of the given element; 0 without a row.
int WeaponAttack(const WeaponCatalogueRow* row, int wielderElement);

} // namespace vk2
