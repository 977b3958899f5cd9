// What every blow shares once its damage is known, fixed damage included: fire on oil, the
// untouchable, the result line, the on-hit effects of both fighters, and the HP change.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "battle/action_effect.h"
#include "battle/counters.h"
#include "battle/damage_parts.h"
#include "battle/messages.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/bonds.h"
#include "model/weapons.h"

namespace vk2::damage {
namespace {

// Accessories that grow a modifier of their wearer by 0.9 % of each physical hit taken.
struct HardeningAccessory {
    // Compared with the target's accessory name by string equality.
    std::string_view accessory;
    // A member pointer to the per-slot array the accessory grows, applied as
    // (game.f.*modifier)[slot].
    PerBattleSlot<std::int16_t> FighterTable::*modifier;
    std::string_view ability;
};
//                                                          accessory       modifier                   ability
constexpr auto kHardeningAccessories = std::to_array<HardeningAccessory>({
    {"イラキの貝殻", &FighterTable::defenseMod, "守備力"},
    {"黒狼の牙", &FighterTable::attackMod, "攻撃力"},
});

// Commands that drain the damage they deal.
constexpr auto kDrainCommands = std::to_array<std::string_view>({"吸血", "養分吸収", "血の大絡"});

constexpr Colour kBombColour = Rgb(255, 136, 68);
constexpr int kBombDamage = 4000;
constexpr int kShockDamage = 1111;
// Added to the oleander counter by each fire blow that lands.
constexpr int kOleanderFuel = 100;

int Flag(const Game& game, Element e) {
    return ActionHas(game, e) ? 1 : 0;
}

// 3000 becomes 9000, while 4000 stops at 9999.
float TripledWithinCap(float m) {
    return 3 * m > kDamageCap ? kDamageCap : 3 * m;
}

// Runs an animation as if the action were of the given kind, which decides whether it shakes.
void PlayEffectAsKind(Game& game, std::uint8_t kind, SlotIndex slot, int frames, int halfPeriod, Colour a,
                      Colour b, int sound) {
    // The real kind is restored afterwards, so the rest of the blow still sees it.
    const std::uint8_t actionKind = game.actionKind;
    game.actionKind = kind;
    PlayActionEffect(game, slot, frames, halfPeriod, a, b, sound);
    game.actionKind = actionKind;
}

void ClearStatus(Game& game, SlotIndex slot, int k) {
    game.f.counter(slot, k) = 0;
    RefreshStatusIconVisibility(game, slot);
}

// The fire spell that leaves just the given HP, oil burning away, and darkness feeding 魔.
void AmplifyByField(Game& game, Blow& blow) {
    // This spell leaves the target at exactly m HP: HP 5000 and m 1200 deal 3800. When HP is not
    // above m, or the gap reaches 10000, it deals nothing.
    if (SelectedCommand(game, blow.attacker) == "おしびたる") {
        const double hp = static_cast<double>(HpOf(game, blow.target));
        blow.m = hp > blow.m && hp - blow.m < 10000 ? static_cast<float>(hp - blow.m) : 0.0f;
    } else if (game.f.counter(blow.target, kOilCounter) == 1 && ActionHas(game, kFire)) {
        blow.m = TripledWithinCap(blow.m);
        AppendLine(game, blow.target, "オイル燃焼！");
        ClearStatus(game, blow.target, kOilCounter);
        RecomputeAffinities(game, blow.target);
    } else if (ActionHas(game, kDark) && InDarkness(game)) {
        blow.m = TripledWithinCap(blow.m);
    }
}

void ShieldUntouchable(Game& game, Blow& blow) {
    // A decoy's box starts with "的" after RedirectToDecoy, so a decoy that drew a spell is
    // untouchable like a handkerchief wearer. The handkerchief gives no shield against
    // self-inflicted blows. If the target is asleep, either one takes the full 9999 instead.
    const bool handkerchief = HasTrait(blow.targetAccessory, kDreamDefence) && blow.attacker != blow.target;
    if (handkerchief || StartsWith(Box(game, blow.target), "的"))
        blow.m = game.f.counter(blow.target, kSleepCounter) != 0 ? kDamageCap : 0.0f;
}

void ConfuseOrCalm(Game& game, const Blow& blow) {
    if (!IsPhysical(game.actionKind)) return;
    // Confusion comes from a confusing weapon or from an attacker whose own confusion reads 2; the
    // new value is half the old plus one, so 0 becomes 1 and 4 becomes 3.
    std::uint8_t& confusion = game.f.counter(blow.target, kConfusionCounter);
    const bool confusing = HasTrait(blow.attackerWeapon, WeaponTrait::Confuses) ||
                           game.f.counter(blow.attacker, kConfusionCounter) == 2;
    if (!HasTrait(blow.targetAccessory, kDreamDefence) && confusing) {
        confusion = static_cast<std::uint8_t>(confusion / 2 + 1);
        // The strip is forced to the confusion icon and shown at once.
        game.f.statusIconIndex[blow.target] = static_cast<std::uint8_t>(kConfusionCounter - kHiddenCounter);
        game.form.StPic[blow.target].visible = true;
        ShowStatusIcon(game, blow.target);
        AppendLine(game, blow.target, "混乱した。");
    } else if (confusion != 0) {
        AppendLine(game, blow.target, "我に返った。");
        ClearStatus(game, blow.target, kConfusionCounter);
    }
}

void ShowResult(Game& game, const Blow& blow) {
    // A holy blow on a target whose undead mark reads 1 kills outright and skips the damage line,
    // confusion and waking.
    if (game.f.counter(blow.target, kUndeadMarkCounter) == 1 && ActionHas(game, kHoly)) {
        SetHp(game, blow.target, 0);
        AppendLine(game, blow.target, "即死！");
        return;
    }
    // Truncated toward zero, and anything above -1 reads as damage: -0.5 shows 0 damage, while
    // -250 shows 250 HP recovered.
    const auto m = static_cast<std::int64_t>(blow.m);
    if (blow.m > -1)
        AppendLine(game, blow.target, {Str(m), " のダメージ！"});
    else
        AppendLine(game, blow.target, {Str(-m), " HP回復。"});
    ConfuseOrCalm(game, blow);
    // Any blow that reaches here wakes the target, even one of 0 damage.
    if (game.f.counter(blow.target, kSleepCounter) != 0) {
        AppendLine(game, blow.target, "目を覚ました。");
        ClearStatus(game, blow.target, kSleepCounter);
    }
}

void ReturnKarma(Game& game, const Blow& blow) {
    // Self-hits never rebound; a hit of 1500 sends 750 back to the attacker. Only positive damage
    // gets here.
    if (blow.attacker == blow.target) return;
    if (!HasTrait(blow.targetAccessory, kKarmicBeads) && !HasKarma(game.f, blow.target)) return;
    const std::int64_t h = Int(blow.m * 0.5);
    SetHp(game, blow.attacker, static_cast<double>(HpOf(game, blow.attacker) - h));
    AppendLine(game, blow.attacker, "因果応報！");
    AppendLine(game, blow.attacker, {Str(h), " のダメージ！"});
}

void HardenTarget(Game& game, const Blow& blow) {
    for (const HardeningAccessory& row : kHardeningAccessories) {
        if (game.f.accessory[blow.target] != row.accessory) continue;
        // A 2000-point hit grows the modifier by 18, and the stats are recomputed so the growth
        // takes effect at once.
        const std::int64_t gain = Int(blow.m * 0.009);
        std::int16_t& modifier = (game.f.*row.modifier)[blow.target];
        modifier = ToInt16(modifier + gain);
        AppendLine(game, blow.target, {row.ability, Str(gain), " アップ。"});
        RecomputeStats(game, blow.target);
    }
}

std::int64_t ShockByAffinity(std::int64_t s, int affinity) {
    // Resist halves and truncates, and absorb turns the shock into healing.
    switch (affinity) {
    case kWeak:
        return s * 2;
    case kResist:
        return Int(s * 0.5);
    case kImmune:
        return 0;
    case kAbsorb:
        return -s;
    default:
        return s;
    }
}

// An electrified target shocks whoever strikes it in reach; the blow also reveals a hidden attacker.
void ShockAttacker(Game& game, const Blow& blow) {
    // A bow or gun attacker is never shocked, and its hiding is not lifted either, since this
    // returns before both.
    if (game.f.equippedKind[blow.attacker] == kBowGun) return;
    if (game.f.counter(blow.target, kElectrifiedCounter) != 0 &&
        !HasTrait(blow.attackerWeapon, WeaponTrait::Insulated)) {
        PlayEffectAsKind(game, 0, blow.attacker, 14, 5, ElementColour(kThunder), kBlinkMarker, 130);
        // The shock is the target's time gauge mod 200 plus 1111: a gauge of 450 gives 1161,
        // doubled to 2322 for an attacker weak to thunder.
        const std::int64_t s = ShockByAffinity(Mod(game.f.timeGauge[blow.target], 200) + kShockDamage,
                                               game.f.affinity[blow.attacker][kThunder - 1]);
        AppendLine(game, blow.attacker, {"感電！", Str(s), s < 0 ? "回復。" : " のダメージ！"});
        // Subtracting a negative shock heals.
        SetHp(game, blow.attacker, static_cast<double>(HpOf(game, blow.attacker) - s));
    }
    if (game.f.counter(blow.attacker, kHiddenCounter) != 0) ClearStatus(game, blow.attacker, kHiddenCounter);
}

void MoveTargetTension(Game& game, const Blow& blow) {
    // A blow above 25 times the target's spirit lowers its tension and a lighter one raises it: m
    // 3000 against spirit 100 gives -15, plus 6 for fire makes -9, before AdjustTension multiplies
    // by the boost.
    const int k = blow.m * 0.04 > game.f.spirit[blow.target] ? -1 : 1;
    const int elements =
        6 * Flag(game, kFire) - 6 * Flag(game, kCold) + 3 * Flag(game, kThunder) - 4 * Flag(game, kWater);
    AdjustTension(game, blow.target, static_cast<int>(k * Int(blow.m * 0.005) + elements));
}

bool IsDrainCommand(const std::string& command) {
    for (std::string_view drain : kDrainCommands)
        if (command == drain) return true;
    return false;
}

void Drain(Game& game, const Blow& blow) {
    // A drain command takes back the damage halved once per healing halving; a draining weapon on
    // a physical blow not starting "血肉" takes half of that again, so m 800 with one halving gives
    // 400 or 200.
    const int halvings = game.f.counter(blow.attacker, kHealHalvingCounter);
    std::int64_t h = 0;
    if (IsDrainCommand(SelectedCommand(game, blow.attacker)))
        h = Int(blow.m / std::pow(2.0, halvings));
    else if (HasTrait(blow.attackerWeapon, WeaponTrait::DrainsHp) && IsPhysical(game.actionKind) &&
             !StartsWith(Box(game, blow.attacker), "血肉"))
        h = Int(blow.m / std::pow(2.0, halvings + 1));
    else
        return;
    SetHp(game, blow.attacker, static_cast<double>(HpOf(game, blow.attacker) + h));
    AppendLine(game, blow.attacker, {Str(h), " HP回復。"});
}

void ApplyOnHitEffects(Game& game, const Blow& blow) {
    ReturnKarma(game, blow);
    if (IsPhysical(game.actionKind)) {
        HardenTarget(game, blow);
        ShockAttacker(game, blow);
        MoveTargetTension(game, blow);
    }
    Drain(game, blow);
    // Fire feeds the oleander; its smoke bursts once the action is over.
    std::uint8_t& oleander = game.f.counter(blow.target, kOleanderCounter);
    // Only positive damage reaches here, so only landed fire blows feed it.
    if (oleander != 0 && ActionHas(game, kFire)) oleander = ToByte(oleander + kOleanderFuel);
}

void IgniteOrDouseBomb(Game& game, SlotIndex target) {
    // This runs whatever the damage was, so even a nullified fire blow sets off the bomb. The
    // blast is the target's time gauge plus 4000, taken straight off HP; water only defuses it.
    if (game.f.counter(target, kTimeBombCounter) == 0) return;
    if (ActionHas(game, kFire)) {
        AppendLine(game, target, "爆弾に引火！");
        PlayEffectAsKind(game, 2, target, 27, 4, kBombColour, kBlinkMarker, 112);
        const std::int64_t blast = game.f.timeGauge[target] + kBombDamage;
        AppendLine(game, target, {"爆発！", Str(blast), " のダメージ！"});
        SetHp(game, target, static_cast<double>(HpOf(game, target) - blast));
        ClearStatus(game, target, kTimeBombCounter);
    } else if (ActionHas(game, kWater)) {
        AppendLine(game, target, "導火線の火が消えた。");
        ClearStatus(game, target, kTimeBombCounter);
    }
}

// The ice-tempered blade grows sharper with every cold blow its bearer takes.
void TemperIceBlade(Game& game, const Blow& blow) {
    const SlotIndex target = blow.target;
    std::int16_t& edge = game.f.equipAttack[target];
    // The edge grows by 36 per cold blow, up to 999: 950 becomes 986, and 970 becomes 999. This
    // runs whatever the damage was.
    if (!HasTrait(blow.targetWeapon, WeaponTrait::SharpenedByCold) || !ActionHas(game, kCold) || edge >= 1000)
        return;
    edge = static_cast<std::int16_t>(edge > 963 ? 999 : edge + 36);
    RecomputeStats(game, target);
    AppendLine(game, target, "冷気に刃が冴える！");
}

// The chisel carves the damage off the target's maximum HP.
void Carve(Game& game, const Blow& blow) {
    if (!HasTrait(blow.attackerWeapon, WeaponTrait::CarvesWounds) || !IsPhysical(game.actionKind)) return;
    // Only damage below the maximum is carved; this runs after the HP change.
    if (blow.m < game.f.maxHp[blow.target]) {
        std::int32_t& hpMod = game.f.hpMod[blow.target];
        hpMod = ToInt32(hpMod - static_cast<std::int64_t>(blow.m));
    }
    RecomputeStats(game, blow.target);
}

} // namespace

// The order matters. The field amplifies first, so the untouchable check can override it. The line
// is written before HP changes. On-hit effects run only for positive damage, while the bomb and
// the ice blade run for any blow.
void SettleDamage(Game& game, Blow& blow) {
    AmplifyByField(game, blow);
    ShieldUntouchable(game, blow);
    ShowResult(game, blow);
    if (blow.m > 0) ApplyOnHitEffects(game, blow);
    IgniteOrDouseBomb(game, blow.target);
    TemperIceBlade(game, blow);
    SetHp(game, blow.target, static_cast<double>(HpOf(game, blow.target)) - blow.m);
    Carve(game, blow);
}

} // namespace vk2::damage
