/*
 * Gives certain named weapons an extra effect when a blow lands. ApplyWeaponEffect matches the
 * actor's weapon name against a table and runs the matching effect, if there is one. Each effect
 * receives a Hit that carries the actor, the target and game.techniqueRoll. Its chance, a roll
 * below some bound, is therefore decided by the roll drawn when the technique began, not by a
 * fresh draw. Several effects first test the target's guard counter through PassesGuard.
 */
#include "battle/techniques/weapon_effects.h"

#include <array>
#include <string>
#include <string_view>

#include "battle/action_effect.h"
#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "battle/skills/skill_rules.h"
#include "battle/techniques/execute_technique.h"
#include "battle/techniques/technique_rules.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/types.h"

namespace vk2 {
namespace {

// Entry 0 and the last four entries of a command list are never cut.
constexpr int kUncutCommands = 5;
// The frenzied strikes of アアアアアアアア！！！ never cut a command.
constexpr std::string_view kFrenzyKey = "アア";

constexpr int kBlindnessAdded = 3;

constexpr int kReapSound = 180;
constexpr int kCakeSound = 8;
constexpr int kBarrierBreakSound = 4;
constexpr std::string_view kCake = "うさぎ餅";
constexpr int kFullItemList = 10;

// The kill bonus to the time counter: (maximum HP mod 1500) + 2500.
constexpr int kKillBonusCycle = 1500;
constexpr int kKillBonusBase = 2500;

// How often each chance effect strikes: a technique roll below these.
constexpr int kRazorRollBelow = 8;
constexpr int kSandRollBelow = 10;
constexpr int kReapRollBelow = 4;
constexpr int kCakeRollBelow = 2;
constexpr int kReapLevelAbove = 9;

struct Hit {
    SlotIndex actor;
    SlotIndex target;
    int r;
};

// Needs more than five commands and a roll below 8, eight chances in sixteen. With 8 commands,
// DrawIndex(3) + 1 picks entry 1, 2 or 3, which leaves entry 0 and entries 4–7 in place.
void CutCommand(Game& game, const Hit& hit) {
    ListBox& commands = game.form.Command[hit.target];
    const int count = commands.count();
    if (count <= kUncutCommands || hit.r >= kRazorRollBelow ||
        !PassesGuard(game, hit.target, GuardTest::BelowTwo) ||
        Left(SelectedCommand(game, hit.actor), 2) == kFrenzyKey)
        return;
    const int n = DrawIndex(game, count - kUncutCommands) + 1;
    AppendLine(game, hit.target, "「" + commands.entries[n].text + "」を");
    AppendLine(game, hit.target, "削除。");
    RemoveEntry(commands, n);
}

void MarkInBlood(Game& game, const Hit& hit) {
    std::uint8_t& mark = game.f.counter(hit.target, kBloodMarkCounter);
    // The mark stores the actor's slot plus one, so 0 can mean unmarked; a repeat mark by the same
    // actor is skipped without a message.
    if (!PassesGuard(game, hit.target, GuardTest::BelowTwo) || mark == hit.actor + 1) return;
    mark = static_cast<std::uint8_t>(hit.actor + 1);
    AppendLine(game, hit.target, "鮮血の痕を刻んだ！");
}

void ThrowSand(Game& game, const Hit& hit) {
    // Rolls 0–9 blind the target, ten chances in sixteen, each adding 3 to the blindness counter.
    if (!PassesGuard(game, hit.target, GuardTest::BelowTwo) || hit.r >= kSandRollBelow) return;
    std::uint8_t& blindness = game.f.counter(hit.target, kBlindnessCounter);
    blindness = ToByte(blindness + kBlindnessAdded);
    ShowAfflictionIcon(game, hit.target, kBlindnessCounter);
    AppendLine(game, hit.target, "砂が目に入った！");
}

// Copies target and key because ExecuteTechnique takes both by reference and may rewrite them; it
// also draws its own technique roll, which replaces game.techniqueRoll.
void Repaint(Game& game, const Hit& hit) {
    SlotIndex target = hit.target;
    std::string key = "はっ";
    ExecuteTechnique(game, hit.actor, target, key);
}

// Halves defense through the modifier and adds a quarter of it to spirit: defense 80 gives spirit
// +20 and lowers the defense modifier by 40, and RecomputeStats applies both.
void TradeDefenseForSpirit(Game& game, const Hit& hit) {
    const SlotIndex t = hit.target;
    const std::int16_t d = game.f.defense[t];
    const std::int64_t gain = Int(d * 0.25);
    AppendLine(game, hit.target, "守備力半減！");
    AppendLine(game, hit.target, "精神力" + Str(gain) + "アップ。");
    game.f.defenseMod[t] = ToInt16(game.f.defenseMod[t] - Int(d * 0.5));
    game.f.spiritMod[t] = ToInt16(game.f.spiritMod[t] + gain);
    RecomputeStats(game, hit.target);
}

// The bond the slave maker forces on the fighter it strikes, and the order it gives.
struct BondOrder {
    Bond bond;
    std::string_view order;
};
// By the roll mod 3; the wielder is the master.
//                                   bond                       order
constexpr auto kBondOrders = std::to_array<BondOrder>({
    {Bond::HandOverEquipment, "「装備品を私に捧げなさい」"},
    {Bond::AttackOwnSide, "「仲間を攻撃しなさい」"},
    {Bond::CoverMaster, "「私を守りなさい」"},
});

// Without the handkerchief, binding needs roll × 10 below the wielder's staff proficiency and a
// guard below 2, so proficiency 45 lets rolls 0–4 bind. A sleeping wearer of the handkerchief is
// bound regardless. Roll 4 then picks row 4 mod 3 = 1, the order to attack its own side.
void Enslave(Game& game, const Hit& hit) {
    const bool handkerchief = Wears(game.f, hit.target, kDreamDefence);
    const bool binds = (hit.r * 10 < game.f.proficiency[hit.actor][kStaff] &&
                        PassesGuard(game, hit.target, GuardTest::BelowTwo)) ||
                       (handkerchief && game.f.counter(hit.target, kSleepCounter) != 0);
    if (!binds) return;
    // The handkerchief invites the most obedient bond.
    const int r = handkerchief ? 0 : hit.r;
    const BondOrder& order = kBondOrders[r % 3];
    ForceBond(game, hit.actor, hit.target, order.bond);
    AppendLine(game, hit.target, order.order);
}

void Reap(Game& game, const Hit& hit) {
    // Works only on targets of level 9 or lower, on rolls 0–3 (four chances in sixteen), and only
    // when the target wears no death charm.
    if (game.f.level[hit.target] > kReapLevelAbove || hit.r >= kReapRollBelow ||
        WearsDeathCharm(game, hit.target))
        return;
    PlaySoundEffect(game, kReapSound);
    FellFighter(game, hit.target);
    AppendLine(game, hit.target, "魂を摘み取った。");
}

void PassAilmentsOn(Game& game, const Hit& hit) {
    bool ailing = false;
    // Any nonzero counter from madness through ageing counts, and the skill イン then runs from the
    // actor onto the target.
    for (int k = kMadnessCounter; k <= kAgeingCounter; ++k)
        ailing = ailing || game.f.counter(hit.actor, k) != 0;
    if (!ailing) return;
    SlotIndex target = hit.target;
    std::string key = "イン";
    ExecuteSkill(game, hit.actor, target, key);
}

void HastenAfterKill(Game& game, const Hit& hit) {
    // Only a kill counts. A target with 4000 maximum HP adds 4000 mod 1500 + 2500 = 3500 to the
    // wielder's time gauge.
    if (HpOf(game, hit.target) != 0) return;
    std::int16_t& gauge = game.f.timeGauge[hit.actor];
    gauge = ToInt16(gauge + Mod(game.f.maxHp[hit.target], kKillBonusCycle) + kKillBonusBase);
}

void TurnIntoCake(Game& game, const Hit& hit) {
    ListBox& items = game.form.Item[hit.actor];
    // The cake goes into the wielder's list, so a list of ten or more entries blocks the effect;
    // otherwise rolls 0–1 (two in sixteen) fell a target whose guard is below 2.
    if (items.count() >= kFullItemList || !PassesGuard(game, hit.target, GuardTest::BelowTwo) ||
        hit.r >= kCakeRollBelow)
        return;
    FellFighter(game, hit.target);
    items.add(std::string(kCake), kItemConsumable);
    PlaySoundEffect(game, kCakeSound);
    AppendLine(game, hit.target, "うさぎ餅に変化した。");
}

void BreakBarriers(Game& game, const Hit& hit) {
    int sum = 0;
    // Reads the barrier counters as the consecutive range from the lemon barrier to the mirror;
    // nothing happens when all of them are zero.
    for (int k = kLemonBarrierCounter; k <= kMirrorCounter; ++k) sum += game.f.counter(hit.target, k);
    if (sum < 1) return;
    for (int k = kLemonBarrierCounter; k <= kMirrorCounter; ++k) {
        std::uint8_t& barrier = game.f.counter(hit.target, k);
        if (barrier == 0) continue;
        barrier = 0;
        // Each broken barrier gets its own name line, and one closing line follows them all.
        AppendLine(game, hit.target, StatusExpiryName(k));
    }
    PlaySoundEffect(game, kBarrierBreakSound);
    AppendLine(game, hit.target, "を打ち破った。");
}

struct WeaponEffect {
    std::string_view weapon;
    void (*apply)(Game&, const Hit&);
};
//                                             weapon            effect
constexpr auto kWeaponEffects = std::to_array<WeaponEffect>({
    {"オッカムの剃刀", CutCommand},
    {"忘れられたメス", MarkInBlood},
    {"一握の砂", ThrowSand},
    {"パレットナイフ", Repaint},
    {"倶利伽羅不動", TradeDefenseForSpirit},
    {"スレイブメーカー", Enslave},
    {"デスサイズ", Reap},
    {"極楽鳥の爪", PassAilmentsOn},
    {"キリングサーベル", HastenAfterKill},
    {"うさぎの杵", TurnIntoCake},
    {"パラドクス", BreakBarriers},
});

} // namespace

// The first table row naming the weapon wins, and a weapon that no row names does nothing.
void ApplyWeaponEffect(Game& game, SlotIndex actor, SlotIndex target) {
    const std::string& weapon = game.f.weapon[actor];
    for (const WeaponEffect& effect : kWeaponEffects) {
        if (weapon != effect.weapon) continue;
        effect.apply(game, Hit{actor, target, game.techniqueRoll});
        return;
    }
}

} // namespace vk2
