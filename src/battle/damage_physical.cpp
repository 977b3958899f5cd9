// Physical blows: hit, miss, block or critical, the weapon specials of both fighters, and the
// physical damage formula with its positional, stance and barrier factors.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "battle/action_effect.h"
#include "battle/counters.h"
#include "battle/damage.h"
#include "battle/damage_parts.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/panel.h"
#include "model/accessories.h"
#include "model/bonds.h"
#include "model/weapons.h"

namespace vk2::damage {
namespace {

// SureHit has its own value, so the chance miss and the critical roll, which both require Normal,
// skip it; a parry can still stop it.
enum class Outcome { Normal = 0, Miss = 1, Blocked = 2, Critical = 3, SureHit = 10 };

struct EffectColours {
    Colour a;
    Colour b;
};

// Luck by weapon kind: r + (proficiency - pivot) × step.
struct KindLuck {
    // Proficiency 60 with fists adds (60 - 40) × 0.08 = 1.6 to the luck; 50 with a bow or gun
    // takes 1.87 away.
    int pivot;
    double step;
};
//                                       pivot  step
constexpr KindLuck kFistLuck{40, 0.08};   // 拳・爪
constexpr KindLuck kBowGunLuck{67, 0.11}; // 弓・銃
constexpr KindLuck kOtherLuck{50, 0.09};  // every other kind

// The target's last chosen command and what it does to physical damage.
struct Stance {
    // Matched against the target's selected command: 瞑想 doubles the damage and ぼうぎょ cuts it to
    // 0.4.
    std::string_view command;
    double factor;
};
//                                   command      factor
constexpr auto kStances = std::to_array<Stance>({
    {"ぼうぎょ", 0.4},
    {"精神統一", 1.5},
    {"瞑想", 2},
});

// Techniques of many quick blows: each blow's animation is short.
constexpr auto kQuickBlowTechniques =
    std::to_array<std::string_view>({"血肉", "烈火", "飛旋", "オー", "アト", "皆殺", "龍虎"});
// A physical hit shifts the attacker's tension towards this for any technique but the plain attack.
constexpr int kTechniqueTension = 64;
// A plain attack's critical moves tension towards this, landing on it exactly only when the boost
// is 0, since AdjustTension multiplies the delta.
constexpr int kCriticalTension = 65;

// Level × 1, 11, 111 or 1111, by the luck rounded mod 4.
constexpr auto kRepunits = std::to_array<int>({1, 11, 111, 1111});

// Messages that keep damage above the usual 9999.
constexpr auto kUncappedTechniques = std::to_array<std::string_view>({"骨を", "ウッ"});

// The distance is the absolute difference of the two positions.
int Distance(const Game& game, const Blow& blow) {
    return static_cast<int>(Abs(game.f.position[blow.attacker] - game.f.position[blow.target]));
}

// The blink colours: the lowest and the highest element of the action.
EffectColours ColoursOfAction(const Game& game) {
    // With no element both colours stay the marker; with one element its colour is followed by the
    // marker, because a equals b.
    EffectColours colours{kBlinkMarker, kBlinkMarker};
    bool first = true;
    for (int e = 1; e <= kElements; ++e) {
        if (!ActionHas(game, static_cast<Element>(e))) continue;
        if (first) colours.a = ElementColour(e);
        colours.b = ElementColour(e);
        first = false;
    }
    if (colours.a == colours.b) colours.b = kBlinkMarker;
    return colours;
}

Outcome PresetOutcome(const Game& game, const Blow& blow) {
    // Hiding is checked first, so a hidden target is missed even by a sure hit.
    if (game.f.counter(blow.target, kHiddenCounter) != 0) return Outcome::Miss;
    const bool huntersAim =
        HasTrait(blow.attackerAccessory, kSureShot) && game.f.equippedKind[blow.attacker] == kBowGun;
    if (game.f.counter(blow.attacker, kSureHitCounter) == 1 || huntersAim) return Outcome::SureHit;
    return Outcome::Normal;
}

// Every blow with a trainable weapon kind trains it, up to 99; returns the proficiency after. A
// kind outside the table (a damaged fighter file) counts as untrainable.
int TrainProficiency(Game& game, SlotIndex attacker) {
    const auto a = static_cast<std::size_t>(attacker);
    // A kind outside the table counts as proficiency 0.
    if (game.f.equippedKind[a] >= kWeaponKinds) return 0;
    std::uint8_t& p = game.f.proficiency[a][game.f.equippedKind[a]];
    // A proficiency of 0 never starts training; the value returned is the one after the increment,
    // so this blow's luck already uses it.
    if (p != 0 && p < 99) ++p;
    return p;
}

void AddLuckByKind(Blow& blow, int kind, int proficiency) {
    const KindLuck luck = kind == kFist ? kFistLuck : kind == kBowGun ? kBowGunLuck : kOtherLuck;
    blow.r = static_cast<float>(blow.r + (proficiency - luck.pivot) * luck.step);
}

void ApplyNamedWeapon(Game& game, Blow& blow, Outcome& outcome) {
    const WeaponCatalogueRow* weapon = blow.attackerWeapon;
    const SlotIndex t = blow.target;
    // The target's own attack becomes the power.
    if (HasTrait(weapon, WeaponTrait::TargetsAttack)) blow.power = game.f.attack[t];
    if (HasTrait(weapon, WeaponTrait::LuckAgainstWeakened) && HpOf(game, blow.target) < 2100)
        blow.r = static_cast<float>(blow.r + 5);
    const Element broken = weapon != nullptr ? weapon->breaks : kNone;
    // Luck above 9 against a target of the element the weapon breaks turns the blow into a
    // critical, whatever was preset.
    if (broken != kNone && blow.r > 9 && game.f.element[t] == broken) outcome = Outcome::Critical;
    // Three items in the target's bag make ×1.3.
    if (HasTrait(weapon, WeaponTrait::HeavierOnFullBags)) Scale(blow, 1 + 0.1 * game.form.Item[t].count());
}

// High tension makes low luck rolls miss and lowers the bar for a critical.
int TensionAllowance(const Game& game, SlotIndex attacker) {
    // Tension 100 gives 100^2.2 × 0.00024 ≈ 6.03, so 6; tension 50 gives about 1.31, so 1; tension
    // 0 gives 0.
    return static_cast<int>(RoundHalfEven(std::pow(game.f.tension[attacker], 2.2) * 0.00024));
}

bool HitsByChance(const Game& game, const Blow& blow, int allowance) {
    const std::int64_t luck = Int(blow.r);
    // Only plain attacks roll this. An attacker whose oil reads exactly 1 slips when the whole
    // luck mod 7 is 0 or 1, and a blind one misses on odd luck. Luck below the allowance misses
    // too, e.g. luck 5 at tension 100.
    const bool oilSlips = Mod(luck, 7) < 2 && game.f.counter(blow.attacker, kOilCounter) == 1;
    const bool blindMisses = Mod(luck, 2) == 1 && game.f.counter(blow.attacker, kBlindnessCounter) != 0;
    return blow.r >= allowance && !oilSlips && !blindMisses;
}

Outcome BlockOrCritical(const Game& game, const Blow& blow, Outcome outcome, int allowance) {
    const bool targetAlert = game.f.counter(blow.target, kSleepCounter) == 0 &&
                             game.f.counter(blow.target, kParalysisCounter) == 0;
    // A parry needs the target awake and not paralysed, and luck divisible by 3; it overrides
    // every outcome, sure hits and criticals included.
    if (HasTrait(blow.targetWeapon, WeaponTrait::Parries) && Mod(Int(blow.r), 3) == 0 && targetAlert)
        return Outcome::Blocked;
    // Only a Normal outcome from a box starting "たた" can turn critical. The luck must exceed 16.5
    // − allowance rounded half to even: 16 at allowance 0, 10 at allowance 6. The accessory lowers
    // the base to 13.5, which rounds to 14.
    if (StartsWith(Box(game, blow.attacker), "たた") && outcome == Outcome::Normal) {
        const double base = HasTrait(blow.attackerAccessory, kKeenCriticals) ? 13.5 : 16.5;
        if (blow.r > RoundHalfEven(base - allowance)) return Outcome::Critical;
    }
    return outcome;
}

void AdjustTensionBySpirit(Game& game, SlotIndex attacker) {
    // Spirit 390 adds 3, and spirit 240 takes 2 away.
    AdjustTension(game, attacker, static_cast<int>(Int((game.f.spirit[attacker] - 300) / 30.0)));
}

// A critical hit breaks the brainwashing of the target, or the hold the target has over others.
void BreakBrainwashing(Game& game, SlotIndex target) {
    // A brainwashed target is simply freed; otherwise every slot held through the target is freed,
    // each adding its own line to the target's box.
    if (IsBrainwashed(game.f, target)) {
        BondOf(game.f, target) = 0;
        Box(game, target).append(kCrLf).append("洗脳が解けた。");
        return;
    }
    for (SlotIndex i = 0; i < kBattleSlots; ++i) {
        if (BondProtectorOf(game.f, i) != target) continue;
        BondOf(game.f, i) = 0;
        Box(game, target).append(kCrLf).append("洗脳が解けた。");
    }
}

// The wind blade's critical becomes a spell over the target's whole side.
void UnleashWindRush(Game& game, const Blow& blow) {
    Box(game, blow.target) += kCrLf;
    // Each slot of the target's side gets its cursor exactly when it is on the field, and the
    // action stops being physical, so "カマ" strikes the whole side.
    for (SlotIndex s = SideBase(blow.target); s <= SideLast(game, blow.target); ++s)
        game.form.Cursor[s].visible = OnField(game, s);
    game.actionKind = kOtherAction;
    SlotIndex target = blow.target;
    std::string key = "カマ";
    ExecuteSkill(game, blow.attacker, target, key);
}

// Shows the outcome; false when the blow has turned into something else and ends here.
bool ShowOutcome(Game& game, Blow& blow, Outcome outcome, EffectColours colours) {
    switch (outcome) {
    case Outcome::Miss:
        Box(game, blow.target) += "ミス！";
        blow.m = 0;
        AdjustTensionBySpirit(game, blow.attacker);
        break;
    case Outcome::Blocked:
        Box(game, blow.target) += "攻撃を受け止めた！";
        PlaySoundEffect(game, 17);
        blow.m = 0;
        break;
    case Outcome::Critical: {
        PlayActionEffect(game, blow.target, 19, 4, colours.a, colours.b, 1);
        Box(game, blow.target) += "会心の一撃！";
        std::uint8_t& proposition = game.f.counter(blow.attacker, kPropositionCounter);
        // A proposition counter in the tens (10-19) jumps to 20.
        if (proposition / 10 == 1) proposition = 20;
        BreakBrainwashing(game, blow.target);
        if (HasTrait(blow.attackerWeapon, WeaponTrait::CriticalSweepsSide)) {
            UnleashWindRush(game, blow);
            return false;
        }
        // Marks the critical for AddCriticalBonus.
        game.actionKind = kCriticalBlow;
        break;
    }
    case Outcome::Normal:
    case Outcome::SureHit:
        break;
    }
    return true;
}

// What the target's box ends with tells how the blow went, whoever wrote it; false after a miss
// or a block.
bool FollowUp(Game& game, Blow& blow, EffectColours colours, bool plain) {
    const std::string& box = Box(game, blow.target);
    const std::string tail = Right(box, 3);
    const auto a = static_cast<std::size_t>(blow.attacker);
    const bool reckoning = blow.m > 0 && HasTrait(blow.attackerWeapon, WeaponTrait::Remorse);
    // "一撃！" comes from a critical and "けた。" from the brainwashing line written after it. A Remorse
    // weapon then moves tension by level - 22; otherwise a plain attack pulls it towards 65.
    if (tail == "一撃！" || tail == "けた。") {
        if (reckoning)
            AdjustTension(game, blow.attacker, game.f.level[a] - 22);
        else if (plain)
            AdjustTension(game, blow.attacker, kCriticalTension - game.f.tension[a]);
        Box(game, blow.target) += kCrLf;
        return true;
    }
    // A miss or a block zeroes the blow and stops it here; a command ending in 連撃 gets a space
    // before the line break.
    if (tail == "ミス！" || EndsWith(box, "攻撃を受け止めた！")) {
        blow.m = 0;
        if (EndsWith(SelectedCommand(game, blow.attacker), "連撃")) Box(game, blow.target) += " ";
        Box(game, blow.target) += kCrLf;
        if (plain) AdjustTensionBySpirit(game, blow.attacker);
        return false;
    }
    const int frames = StartsWithAny(Box(game, blow.attacker), kQuickBlowTechniques) ? 3 : 15;
    PlayActionEffect(game, blow.target, frames, 4, colours.a, colours.b, 0);
    // On an ordinary hit, a technique pulls tension towards 64, a plain attack with a Remorse
    // weapon moves it by level - 16, and any other plain attack adds 5.
    const int delta = !plain ? kTechniqueTension - game.f.tension[a] : reckoning ? game.f.level[a] - 16 : 5;
    AdjustTension(game, blow.attacker, delta);
    return true;
}

void ApplyFormula(Game& game, Blow& blow, int proficiency) {
    const auto a = static_cast<std::size_t>(blow.attacker);
    // Example: tension 40, power 50, m 1, proficiency 20, luck 9 and defense 92 give 60 × 140 × 8
    // / 160 = 420. IgnoresDefense fixes the divisor at 124, as if defense were 56.
    const double divisor =
        HasTrait(blow.attackerWeapon, WeaponTrait::IgnoresDefense) ? 124 : game.f.defense[blow.target] + 68;
    blow.m = static_cast<float>((game.f.tension[a] / 4.0 + blow.power) * blow.m *
                                (proficiency + 111 + blow.r) * 8 / divisor);
}

void AddCriticalBonus(Game& game, Blow& blow) {
    if (blow.m == 0 || game.actionKind != kCriticalBlow) return;
    // Only the distance term takes the sign of m: at distance 1 with power 50, 420 becomes 420 + 5
    // × 248 + 200 = 1860.
    const int sign = blow.m > 0 ? 248 : -248;
    blow.m = static_cast<float>(static_cast<double>(blow.m) + (6 - Distance(game, blow)) * sign +
                                4.0 * blow.power);
}

void ApplyPositionAndGuards(Game& game, Blow& blow) {
    const std::string& stance = SelectedCommand(game, blow.target);
    for (const Stance& s : kStances)
        if (stance == s.command) Scale(blow, s.factor);
    const int distance = Distance(game, blow);
    // Without long reach, each step of distance costs 0.2 from 1.2: distance 1 gives ×1, 2 gives
    // ×0.8, 3 gives ×0.6.
    if (game.f.longReach[blow.attacker] == 0 && distance != 0) Scale(blow, 1.2 - 0.2 * distance);
    // Each guard halves on its own, so all three leave an eighth.
    for (int k : {kEarthProtectCounter, kIceWallCounter, kWindGuardCounter})
        if (game.f.counter(blow.target, k) != 0) Scale(blow, 0.5);
}

void ApplySpecialDamage(Game& game, Blow& blow) {
    const auto a = static_cast<std::size_t>(blow.attacker);
    // A plain attack on oneself that absorbs heals by (time gauge mod 20 + 10) × (level + 1): a
    // gauge of 47 at level 9 heals 170.
    if (blow.m < 0 && SelectedCommand(game, blow.attacker) == "たたかう" && blow.attacker == blow.target) {
        blow.m = static_cast<float>(-(Mod(game.f.timeGauge[a], 20) + 10) * (game.f.level[a] + 1));
    } else if (blow.m != 0 && HasTrait(blow.attackerWeapon, WeaponTrait::Gamble)) {
        // The luck can be negative; the repunit still takes one of its four lengths.
        const auto k = static_cast<std::size_t>(ModPositive(RoundHalfEven(blow.r), 4));
        // Luck 6.4 rounds to 6, and 6 mod 4 is 2, so level 12 deals 12 × 111 = 1332.
        blow.m = static_cast<float>(game.f.level[a] * kRepunits[k]);
    }
}

void StrikeBack(Game& game, const Blow& blow) {
    // Triggered by the target's selected command even after a zero-damage blow; the attacker loses
    // 44 % of its maximum HP, 2200 of 5000.
    if (SelectedCommand(game, blow.target) != "修羅　相斬") return;
    PlayActionEffect(game, blow.attacker, 19, 4, kBlinkMarker, kBlinkMarker, 1);
    const std::int64_t h = Int(0.44 * game.f.maxHp[blow.attacker]);
    SetHp(game, blow.attacker, static_cast<double>(HpOf(game, blow.attacker) - h));
    AppendLine(game, blow.attacker, "反撃！" + Str(h) + " のダメージ！");
}

void ChainsawRecoil(Game& game, const Blow& blow) {
    // Needs the target's HP before this blow lands to be divisible by 3. The recoil is an eighth
    // of the damage before the cap, 2400 giving 300, resolved as a full fixed-damage blow on the
    // attacker.
    if (HasTrait(blow.attackerAccessory, kDreamDefence) ||
        !HasTrait(blow.attackerWeapon, WeaponTrait::Backfires) || Mod(HpOf(game, blow.target), 3) != 0)
        return;
    ResolveAttack(game, blow.attacker, blow.attacker, static_cast<int>(Int(blow.m / 8.0)), kFixedDamage);
}

void CapDamage(Game& game, Blow& blow) {
    // Damage within the cap, and uncapped techniques, are truncated to a whole number; only the
    // capped case becomes exactly 9999.
    if (blow.m > kDamageCap && !StartsWithAny(Box(game, blow.attacker), kUncappedTechniques))
        blow.m = kDamageCap;
    else
        blow.m = static_cast<float>(Int(blow.m));
}

} // namespace

// The order is required. Luck is complete before the tension allowance decides hit and critical.
// ShowOutcome writes the box that FollowUp then reads. The formula runs only after both have let
// the blow through.
bool ApplyPhysicalFormula(Game& game, Blow& blow) {
    const EffectColours colours = ColoursOfAction(game);
    Outcome outcome = PresetOutcome(game, blow);
    const int proficiency = TrainProficiency(game, blow.attacker);
    AddLuckByKind(blow, game.f.equippedKind[blow.attacker], proficiency);
    ApplyNamedWeapon(game, blow, outcome);
    // A sleeping target adds 6 to the luck, before the hit and critical tests read it.
    if (game.f.counter(blow.target, kSleepCounter) != 0) blow.r = static_cast<float>(blow.r + 6);

    const int allowance = TensionAllowance(game, blow.attacker);
    const bool plain = IsPlainAttack(game, blow.attacker);
    if (outcome == Outcome::Normal && plain && !HitsByChance(game, blow, allowance)) outcome = Outcome::Miss;
    outcome = BlockOrCritical(game, blow, outcome, allowance);
    if (!ShowOutcome(game, blow, outcome, colours)) return false;

    // This zeroes the blow before FollowUp, so a Remorse weapon's reckoning never counts it.
    if (HasTrait(blow.attackerWeapon, WeaponTrait::FerriesSleepers) &&
        game.f.counter(blow.target, kSleepCounter) != 0)
        blow.m = 0;
    if (!FollowUp(game, blow, colours, plain)) return false;

    ApplyFormula(game, blow, proficiency);
    AddCriticalBonus(game, blow);
    ApplyPositionAndGuards(game, blow);
    ApplySpecialDamage(game, blow);
    StrikeBack(game, blow);
    ChainsawRecoil(game, blow);
    CapDamage(game, blow);
    return true;
}

} // namespace vk2::damage
