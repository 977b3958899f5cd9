/*
 * Turns one attack into blows. ResolveAttack either fans out over every slot whose cursor is shown
 * or hands a single target to ResolveOne. ResolveOne first lets a protector or a decoy take the
 * blow and looks up both fighters' weapon and accessory once. It then either takes power as fixed
 * damage, or rolls luck and affinities and runs the spell or physical formula. Every blow that
 * gets through ends in SettleDamage. The small shared helpers declared in damage_parts.h, such as
 * Box and ActionHas, read the game state from here.
 */
#include "battle/damage.h"

#include <array>
#include <span>
#include <string_view>

#include "battle/counters.h"
#include "battle/damage_parts.h"
#include "battle/messages.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/game.h"
#include "game/mp_cost.h"
#include "game/panel.h"
#include "model/accessories.h"
#include "model/bonds.h"
#include "model/weapons.h"

namespace vk2 {
namespace damage {
namespace {

// Side-wide techniques strike the whole side, so a protector cannot step in front of them.
constexpr auto kUncoverableTechniques = std::to_array<std::string_view>({"飛旋", "オー", "アト"});

// Weak (1) minus a carried element (1) gives 0, resistant 4, immune 6, absorbing 8.
enum AffinityDifference { kWeakHit = 0, kResistedHit = 4, kNullifiedHit = 6, kAbsorbedHit = 8 };

// A protector takes physical blows meant for the fighter it covers.
bool RedirectToProtector(Game& game, SlotIndex attacker, SlotIndex& target) {
    // Covers only physical actions, only with a protector in a battle slot, and never when the
    // attacker's box starts with a side-wide technique; the cover line goes to the protector's
    // box.
    const SlotIndex protector = CoveringSlotOf(game.f, target);
    if (protector < 0 || !IsPhysical(game.actionKind) || !IsBattleSlot(protector) ||
        StartsWithAny(Box(game, attacker), kUncoverableTechniques))
        return false;
    target = protector;
    AppendLine(game, target, "攻撃をかばった！");
    return true;
}

// The first fighter on the field with the decoy draws a single-target spell aimed at its side.
void RedirectToDecoy(Game& game, SlotIndex& target) {
    // Physical actions and side-wide spells (code mod 100 equal to kSideCode) are never drawn. The
    // first fighter on the field, in slot order, that wears the decoy wins, and its box is
    // overwritten, which ShieldUntouchable later reads.
    if (IsPhysical(game.actionKind) || Mod(game.actionCode, 100) == kSideCode) return;
    for (SlotIndex s = SideBase(target); s <= SideLast(game, target); ++s) {
        if (OnField(game, s) && Wears(game.f, s, kDrawsSpells)) {
            target = s;
            Box(game, s) = "的が攻撃を引き寄せた！\r\n";
            return;
        }
    }
}

void ResolveOne(Game& game, SlotIndex attacker, SlotIndex target, int power, int flags) {
    // The decoy is tried only when no protector stepped in.
    if (!RedirectToProtector(game, attacker, target)) RedirectToDecoy(game, target);
    Blow blow{attacker, target, power};
    blow.attackerWeapon = WeaponNamed(game.f.weapon[attacker]);
    blow.targetWeapon = WeaponNamed(game.f.weapon[target]);
    blow.attackerAccessory = AccessoryNamed(game.f.accessory[attacker]);
    blow.targetAccessory = AccessoryNamed(game.f.accessory[target]);
    // Fixed damage skips luck, affinities and every formula, yet still passes through
    // SettleDamage.
    if (flags >= kFixedDamage) {
        blow.m = static_cast<float>(power);
    } else {
        RollLuckAndAffinities(game, blow);
        if (!IsPhysical(game.actionKind))
            ApplySpellFormula(game, blow);
        else if (!ApplyPhysicalFormula(game, blow))
            return;
    }
    SettleDamage(game, blow);
}

} // namespace

bool ActionHas(const Game& game, Element e) {
    // Elements are numbered from 1, the array from 0.
    return game.actionElements[static_cast<std::size_t>(e - 1)] != 0;
}

bool InDarkness(const Game& game) {
    return game.form.backColour == kKaliYugaField;
}

std::string& Box(Game& game, SlotIndex slot) {
    return game.form.Message[slot].text;
}

const std::string& Box(const Game& game, SlotIndex slot) {
    return game.form.Message[slot].text;
}

bool StartsWithAny(std::string_view text, std::span<const std::string_view> prefixes) {
    for (std::string_view prefix : prefixes)
        if (StartsWith(text, prefix)) return true;
    return false;
}

bool IsPlainAttack(const Game& game, SlotIndex attacker) {
    return SelectedCommand(game, attacker) == "たたかう" && StartsWith(Box(game, attacker), "たた");
}

void RollLuckAndAffinities(Game& game, Blow& blow) {
    const FighterTable& f = game.f;
    const auto t = static_cast<std::size_t>(blow.target);
    // The luck becomes a whole number of the scaled roll; m starts at 1, or at 0 for power 0, so
    // no later scaling can make damage out of nothing.
    game.random.reseed();
    blow.r = static_cast<float>(Int(game.random.next() * 16.0));
    blow.m = blow.power == 0 ? 0.0f : 1.0f;

    bool nullified = false;
    bool elemental = false;
    for (std::size_t i = 0; i < kElements; ++i) {
        elemental = elemental || game.actionElements[i] != 0;
        // For each element the action's code is subtracted from the target's affinity; the
        // differences named in the enum scale or flag the blow, and any other difference is
        // ignored.
        switch (f.affinity[t][i] - game.actionElements[i]) {
        case kWeakHit:
            Scale(blow, 2);
            break;
        case kResistedHit:
            Scale(blow, 0.5);
            break;
        case kNullifiedHit:
            nullified = true;
            break;
        case kAbsorbedHit:
            // The sign flips only once, so two absorbing elements still heal rather than harm.
            if (blow.m > 0) blow.m = -blow.m;
            break;
        default:
            break;
        }
    }
    // Any nullifying element zeroes the blow, overriding every weakness; the kabosu barrier zeroes
    // only blows that carry no element.
    if (nullified || (!elemental && f.counter(blow.target, kKabosuBarrierCounter) != 0)) blow.m = 0;
    // Wetness, cold and thunder add up. A wet target hit by cold scores 2 and takes ×1.6, as does
    // a dry target hit by cold and thunder together, while wetness alone does not.
    if (f.counter(blow.target, kWetCounter) + game.actionElements[kCold - 1] +
            game.actionElements[kThunder - 1] >
        1)
        Scale(blow, 1.6);
    if (InDarkness(game)) {
        if (ActionHas(game, kDark)) Scale(blow, 3);
        if (ActionHas(game, kHoly)) blow.m = static_cast<float>(blow.m / 3.0);
    }
}

void ApplySpellFormula(Game& game, Blow& blow) {
    FighterTable& f = game.f;
    const auto a = static_cast<std::size_t>(blow.attacker);
    const auto t = static_cast<std::size_t>(blow.target);
    if (HasTrait(blow.attackerWeapon, WeaponTrait::StrengthensSpells)) Scale(blow, 1.35);
    if (HasTrait(blow.attackerAccessory, kStrongerSpells)) Scale(blow, 1.55);
    // Wetness set here only affects later blows, since this blow's affinities are already rolled;
    // oil keeps the target dry.
    if (f.counter(blow.target, kOilCounter) == 0 && ActionHas(game, kWater))
        f.counter(blow.target, kWetCounter) = 1;

    // Example: m 1, power 10, luck 5 and attacker spirit 100 give 1000 × 1.03 × 0.96 = 988.8; a
    // target spirit of 100 then removes 110, leaving 878.8 before the halvings and the rounding
    // down.
    blow.m = static_cast<float>(static_cast<double>(blow.m) * blow.power * 100 * (1 + 0.006 * blow.r) *
                                (0.66 + 0.003 * f.spirit[a]));
    const double resistance = 1.1 * f.spirit[t];
    // When the resistance reaches the damage it is not subtracted at all, so a weak blow keeps its
    // full value instead of dropping to zero.
    if (resistance < blow.m) blow.m = static_cast<float>(blow.m - resistance);
    if (f.counter(blow.target, kFlameCurtainCounter) != 0) Scale(blow, 0.5);
    if (f.counter(blow.target, kMagneticShieldCounter) != 0) Scale(blow, 0.5);
    // The HP box only ever loses whole points, so the line shows the whole points it loses.
    blow.m = static_cast<float>(Int(blow.m));
}

} // namespace damage

void ResolveAttack(Game& game, SlotIndex attacker, SlotIndex target, int power, int flags) {
    // The recursive call gets flags - 1, which changes the last digit, so each marked slot is
    // resolved singly; the target argument plays no part in this branch.
    if (Mod(flags, 10) == kEveryMarkedSlot) {
        for (SlotIndex s = 0; s < kBattleSlots; ++s)
            if (game.form.Cursor[s].visible) ResolveAttack(game, attacker, s, power, flags - 1);
        return;
    }
    damage::ResolveOne(game, attacker, target, power, flags);
}

} // namespace vk2
