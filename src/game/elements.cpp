/*
 * Builds a fighter's nine affinity codes and its weapon elements, writing `affinity` and
 * `weaponElements` for the slot. RecomputeAffinities clears `weaponElements`, reads the element's
 * base row from kElementTable as digits, and for battle slots passes the codes through
 * ApplyStatusOverrides. Only when that returns true do the weapon and then the accessory apply.
 * Each later step overwrites earlier codes, so the order decides which one wins: an accessory's
 * absorb, for example, replaces a resist floor the parasol set.
 */
#include "game/elements.h"

#include <array>

#include "core/text.h"
#include "game/game.h"
#include "model/status_counters.h"

namespace vk2 {

namespace {

struct ElementRow {
    std::string_view name;
    Colour colour;
    // Each string must hold exactly nine digits, read as Affinity values; RecomputeAffinities
    // indexes them 0 to 8.
    std::string_view codes; // affinity towards 炎 冷 雷 風 地 水 木 魔 聖
};

// name, frame colour, affinity codes
constexpr auto kElementTable = std::to_array<ElementRow>({
    {"無", Rgb(169, 169, 169), "333333333"},
    {"炎", Rgb(255, 0, 0), "753131533"},
    {"冷", Rgb(187, 187, 255), "173333533"},
    {"雷", Rgb(255, 255, 105), "337315333"},
    {"風", Rgb(204, 255, 232), "533713333"},
    {"地", Rgb(160, 100, 16), "335571133"},
    {"水", Rgb(51, 51, 255), "531357133"},
    {"木", Rgb(96, 221, 0), "113355733"},
    {"魔", Rgb(0, 0, 0), "333333371"},
    {"聖", Rgb(255, 248, 255), "333333317"},
});

// Accepts 0 (無) through 9, so the lookups below fall back for any other value.
constexpr bool IsElement(int e) {
    return e >= 0 && e < static_cast<int>(kElementTable.size());
}

// Index of an attacking element in the nine-entry arrays.
constexpr int At(Element e) {
    // An element numbered n lands at index n-1, so 無 has no place in these arrays.
    return e - 1;
}

// Only lifts codes below the floor: with kResist, weak and normal become resist, while immune and
// absorb stay.
void RaiseTo(ElementCodes& a, std::uint8_t floor) {
    for (auto& code : a)
        if (code < floor) code = floor;
}

// A digit 1-9 naming an attacking element; other values name none. Counters are bytes, so a
// digit read from one is guarded rather than trusted as an index.
void SetByDigit(ElementCodes& a, int digit, std::uint8_t code) {
    if (digit >= 1 && digit <= kElements) a[static_cast<std::size_t>(digit - 1)] = code;
}

// Returns false when an effect freezes the affinities: weapon and accessory then add nothing.
bool ApplyStatusOverrides(Game& game, SlotIndex slot, ElementCodes& a) {
    // Counters are read as int so that comparisons, % and / work on numbers, not bytes.
    const auto c = [&](int k) { return static_cast<int>(game.f.counter(slot, k)); };
    if (c(kNoElementStanceCounter) != 0) return false;
    if (c(kHolyVoidCounter) != 0) {
        // Weak stays weak and every other code, absorb and immune included, becomes normal.
        for (auto& code : a) code = code == kWeak ? kWeak : kNormal;
        return false;
    }
    // 200 makes everything weak and other values from 100 lift everything to resist. The last
    // digit then adds one weak element: 113 lifts to resist and sets index 2 weak. 200 ends in 0,
    // which names none.
    if (c(kElementFactorCounter) == 200)
        a.fill(kWeak);
    else if (c(kElementFactorCounter) >= 100)
        RaiseTo(a, kResist);
    SetByDigit(a, c(kElementFactorCounter) % 10, kWeak);
    // Oil lifts thunder and water to resist only if they were normal or weaker.
    if (c(kOilCounter) == 1)
        for (const Element e : {kThunder, kWater})
            if (a[At(e)] <= kNormal) a[At(e)] = kResist;
    // The barriers set immune, but the absorb steps below can still override them.
    if (c(kWardCounter) != 0) a[At(kDark)] = kImmune;
    if (c(kLemonBarrierCounter) != 0) a[At(kThunder)] = a[At(kWind)] = kImmune;
    if (c(kOrangeBarrierCounter) != 0) a[At(kFire)] = a[At(kEarth)] = kImmune;
    if (c(kLimeBarrierCounter) != 0) a[At(kCold)] = a[At(kWater)] = a[At(kWood)] = kImmune;
    // The red spirit both gives the basic attack fire and absorbs fire.
    if (c(kRedSpiritCounter) == 1) {
        game.f.weaponElements[slot][At(kFire)] = 1;
        a[At(kFire)] = kAbsorb;
    }
    // Two digits name up to two absorbed elements: 37 absorbs the elements at indexes 6 and 2.
    // Tens of 10 or more fall outside 1-9 and name none.
    SetByDigit(a, c(kAbsorbedElementsCounter) % 10, kAbsorb);
    SetByDigit(a, c(kAbsorbedElementsCounter) / 10, kAbsorb);
    if (c(kTensionBoostCounter) == 3) {
        const Colour bar = game.form.TGage[slot].backColour;
        if (bar == kTensionHighColour) a[At(kFire)] = kAbsorb;
        if (bar == kTensionLowColour) a[At(kCold)] = kAbsorb;
    }
    return true;
}

// The parasol has no element; instead it shields against every element.
constexpr std::string_view kParasol = "プリ";

struct WeaponElementRow {
    std::string_view prefix; // first two characters of the weapon's name
    Element element;
};

// prefix, element carried by the basic attack
constexpr auto kWeaponElementTable = std::to_array<WeaponElementRow>({
    {"フレ", kFire},
    {"細雪", kCold},
    {"ウイ", kWind},
    {"白鯨", kWater},
    {"海神", kWater},
    {"木刀", kWood},
    {"髑髏", kDark},
    {"ブラ", kDark},
    {"デス", kDark},
    {"魔女", kDark},
    {"エク", kHoly},
    {"ブリ", kHoly},
    {"真理", kHoly},
    {"セイ", kHoly},
    {"倶利", kHoly},
});

void ApplyWeapon(Game& game, SlotIndex slot, ElementCodes& a) {
    const std::string prefix = Left(game.f.weapon[slot], 2);
    // The parasol prefix is absent from kWeaponElementTable, so it adds a floor but no attack
    // element.
    if (prefix == kParasol) RaiseTo(a, kResist);
    for (const auto& row : kWeaponElementTable)
        if (prefix == row.prefix) game.f.weaponElements[slot][At(row.element)] = 1;
}

void ApplyAccessory(Game& game, SlotIndex slot, ElementCodes& a) {
    const std::string prefix = Left(game.f.accessory[slot], 2);
    if (prefix == "エレ") {
        const int e = game.f.element[slot];
        // The worn "エレ" gives the attack the fighter's own element and absorbs it. 無 gets nothing.
        if (e != kNone && e <= kElements) {
            game.f.weaponElements[slot][static_cast<std::size_t>(e - 1)] = 1;
            a[static_cast<std::size_t>(e - 1)] = kAbsorb;
        }
    } else if (prefix == "レッ") {
        a[At(kFire)] = kAbsorb;
    } else if (prefix == "ブル") {
        a[At(kCold)] = a[At(kWater)] = kAbsorb;
    } else if (prefix == "堕天") {
        a[At(kDark)] = kAbsorb;
        a[At(kHoly)] = kImmune;
    } else if (prefix == "アリ") {
        a.fill(kImmune);
    }
}

} // namespace

std::string ElementName(int e) {
    return IsElement(e) ? std::string(kElementTable[e].name) : std::string();
}

Colour ElementColour(int e) {
    return IsElement(e) ? kElementTable[e].colour : kBlack;
}

std::string_view ElementCodeRow(int e) {
    return IsElement(e) ? kElementTable[e].codes : kElementTable[0].codes;
}

void RecomputeAffinities(Game& game, SlotIndex slot) {
    game.f.weaponElements[slot].fill(0);
    ElementCodes a{};
    const std::string_view row = ElementCodeRow(game.f.element[slot]);
    // Each code character is converted to its digit value.
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>(row[i] - '0');

    // Short-circuits: the preview slot never reaches ApplyStatusOverrides and always lets the
    // weapon and accessory apply.
    const bool open = !IsBattleSlot(slot) || ApplyStatusOverrides(game, slot, a);
    if (open) {
        ApplyWeapon(game, slot, a);
        ApplyAccessory(game, slot, a);
    }
    game.f.affinity[slot] = a;
}

} // namespace vk2
