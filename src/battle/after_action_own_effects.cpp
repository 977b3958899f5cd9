// The actor's own timed effects after its action, and the oleander's poison smoke.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/action_effect.h"
#include "battle/after_action_steps.h"
#include "battle/counters.h"
#include "battle/damage.h"
#include "battle/messages.h"
#include "core/colour.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/commands.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/stats.h"
#include "model/accessories.h"

namespace vk2 {
namespace {

inline constexpr std::string_view kHealedLineEnd = "復。\r\n";
inline constexpr std::string_view kDashCommand = "ダッシュ";
inline constexpr double kBellHeal = 700;
inline constexpr std::uint8_t kWanderingMadness = 100;
// Icon numbers count from the hidden counter, so each icon here is its counter's offset from
// kHiddenCounter.
inline constexpr int kMadnessIcon = kMadnessCounter - kHiddenCounter;
inline constexpr int kPoisonIcon = kPoisonCounter - kHiddenCounter;
// A counter of 101 or more bursts; the burst takes 101 off, so 120 leaves 19.
inline constexpr std::uint8_t kOleanderBurst = 101;
inline constexpr int kSmokePower = 36;
inline constexpr int kSmokeSound = 170;

// The three abilities ageing wears down besides the maximum HP.
inline constexpr auto kAgeingModifiers = std::to_array<PerBattleSlot<std::int16_t> FighterTable::*>(
    {&FighterTable::attackMod, &FighterTable::defenseMod, &FighterTable::speedMod});

void ChangeHp(Game& game, SlotIndex slot, std::int64_t delta) {
    // A negative delta lowers HP; the sum goes to SetHp as a double.
    SetHp(game, slot, static_cast<double>(HpOf(game, slot) + delta));
}

// Reversed healing (counter 45) turns the harm into healing and the healing into harm.
void HarmOrHeal(Game& game, SlotIndex slot, std::int64_t amount, bool harm) {
    const int reversed = game.f.counter(slot, kReversedHealingCounter);
    // With reversed 0, harm 50 gives -50; with reversed 1 the signs cancel and the same 50 heals.
    ChangeHp(game, slot, amount * (harm ? -1 : 1) * (1 - 2 * reversed));
    // It heals when harm and reversal agree: both or neither.
    const bool heals = harm == (reversed != 0);
    AppendLine(game, slot, Str(amount) + (heals ? " HP回復。" : " のダメージ！"));
}

void PoisonTick(Game& game, SlotIndex slot) {
    // 5% of maximum HP plus 0.6% of a point per poison step: maximum HP 1000 at step 10 gives
    // 50.06 before Int.
    const std::int64_t p = Int(game.f.maxHp[slot] * 0.05 + game.f.counter(slot, kPoisonCounter) * 0.006);
    AppendLine(game, slot, "毒が回った。");
    HarmOrHeal(game, slot, p, true);
}

void ShowIcon(Game& game, SlotIndex slot, int icon) {
    // The index is stored first, because ShowStatusIcon draws from it once the picture is visible.
    game.f.statusIconIndex[slot] = static_cast<std::uint8_t>(icon);
    game.form.StPic[slot].visible = true;
    ShowStatusIcon(game, slot);
}

// A healing line at the end of the actor's box means this action cured it: no tick this time.
void SufferPoison(Game& game, SlotIndex actor) {
    std::uint8_t& poison = game.f.counter(actor, kPoisonCounter);
    // A counter of 0 means the actor is not poisoned.
    if (poison == 0 || EndsWith(game.form.Message[actor].text, kHealedLineEnd)) return;
    PoisonTick(game, actor);
    // Each tick raises the counter, so every later tick is a little stronger.
    poison = ToByte(poison + 1);
}

void TireFromDash(Game& game, SlotIndex actor) {
    // It runs only while the dash counter is exactly 1 and the actor did not choose dash again;
    // the cost is 0.5% of maximum HP, so 2000 costs 10.
    if (game.f.counter(actor, kDashCounter) != 1 || SelectedCommand(game, actor) == kDashCommand) return;
    ChangeHp(game, actor, -Int(game.f.maxHp[actor] * 0.005));
    game.form.Message[actor].text += "体力消耗。";
}

void Age(Game& game, SlotIndex actor) {
    if (game.f.counter(actor, kAgeingCounter) != 1) return;
    FighterTable& f = game.f;
    const std::int64_t spirit = f.spirit[actor];
    // Spirit 40 takes 140 off the HP modifier.
    f.hpMod[actor] = ToInt32(f.hpMod[actor] - (spirit + 100));
    for (const auto modifier : kAgeingModifiers) {
        std::int16_t& value = (f.*modifier)[actor];
        // Each modifier loses 10 plus a twentieth of spirit: spirit 40 takes 12 off each.
        value = ToInt16((value - 10) - Int(static_cast<double>(spirit) / 20));
    }
    // The lowered modifiers count only once the stats are recomputed.
    RecomputeStats(game, actor);
    AppendLine(game, actor, "老化が進行。");
}

void RingBlessingBell(Game& game, SlotIndex actor) {
    if (!Wears(game.f, actor, kHpAfterAction)) return;
    // 700 is halved once per step of the halving counter: step 2 heals 175.
    const std::int64_t b = Int(kBellHeal / std::pow(2.0, game.f.counter(actor, kHealHalvingCounter)));
    AppendLine(game, actor, "天使の祝福。");
    HarmOrHeal(game, actor, b, false);
}

void DrainByBloodMark(Game& game, SlotIndex actor) {
    // The counter holds the marker's slot plus one, and the IsBattleSlot check below stops the
    // drain when that names no battle slot.
    const SlotIndex marker = game.f.counter(actor, kBloodMarkCounter) - 1;
    if (SelectedCommand(game, actor) == kGuardCommand || !IsBattleSlot(marker) || HpOf(game, actor) <= 0 ||
        HpOf(game, marker) <= 0)
        return;
    // Ten HP per point of the actor's tension move from actor to marker: tension 5 moves 50.
    const std::int64_t d = game.f.tension[actor] * 10;
    ChangeHp(game, actor, -d);
    AppendLine(game, actor, Str(d) + " HPを奪われた。");
    ChangeHp(game, marker, d);
    AppendLine(game, marker, Str(d) + " HP吸収。");
}

bool SomeoneElseOnField(const Game& game, SlotIndex actor) {
    // This check must come first, because DrawOtherFighter loops until it finds another fighter on
    // the field.
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        if (s != actor && OnField(game, s)) return true;
    return false;
}

SlotIndex DrawOtherFighter(Game& game, SlotIndex actor) {
    for (;;) {
        game.random.reseed();
        // The draw scales next() by the slot count and is redrawn until it lands on someone else
        // on the field.
        const auto a = static_cast<SlotIndex>(Int(game.random.next() * kBattleSlots));
        if (a != actor && OnField(game, a)) return a;
    }
}

// Madness that has run its course wanders on to another fighter; with nobody else on the field it
// simply ends.
void LetMadnessWander(Game& game, SlotIndex actor) {
    std::uint8_t& madness = game.f.counter(actor, kMadnessCounter);
    // Only wandering madness (100 or more) moves on; lower counts are left to their countdown.
    if (madness < kWanderingMadness) return;
    // The counter is cleared before the draw, so the actor is free of it even when nobody else can
    // take it.
    madness = 0;
    if (SomeoneElseOnField(game, actor)) {
        const SlotIndex a = DrawOtherFighter(game, actor);
        // The new holder gets 100, so the madness wanders on again after that fighter acts.
        game.f.counter(a, kMadnessCounter) = kWanderingMadness;
        ShowIcon(game, a, kMadnessIcon);
        AppendLine(game, a, "狂気が彷徨う…");
    }
    RefreshStatusIconVisibility(game, actor);
    AppendLine(game, actor, "理性を取り戻した。");
}

void PoisonBySmoke(Game& game, SlotIndex h) {
    std::uint8_t& poison = game.f.counter(h, kPoisonCounter);
    // On a first exposure the counter only reaches 1 and is announced; later exposures also tick.
    poison = ToByte(poison + 1);
    if (poison == 1)
        AppendLine(game, h, "毒に冒された。");
    else
        PoisonTick(game, h);
    ShowIcon(game, h, kPoisonIcon);
}

void MarkWholeSide(Game& game, int side) {
    for (SlotIndex h = 3 * side; h <= SideLast(game, 3 * side); ++h) {
        // These marks choose the slots the effect and the attack strike, and the loop after the
        // attack reads Cursor visibility again to pick who is poisoned.
        for (Label* mark : {&game.form.Cursor[h], &game.form.CursorTail[h]}) {
            mark->visible = true;
            mark->foreColour = kWhite;
        }
    }
}

void BurstOleander(Game& game, SlotIndex actor, SlotIndex target, int side) {
    game.actionKind = kOtherAction;
    // The smoke is an elementless action of its own, whatever the actor used.
    game.actionElements.fill(0);
    MarkWholeSide(game, side);
    PlayActionEffect(game, kMarkedSlots, 24, 5, Rgb(17, 136, 102), Rgb(221, 221, 221), kSmokeSound);
    ResolveAttack(game, target, actor, kSmokePower, kEveryMarkedSlot);
    for (SlotIndex h = 3 * side; h <= SideLast(game, 3 * side); ++h)
        if (game.form.Cursor[h].visible && game.f.counter(h, kStatusGuardCounter) < 2) PoisonBySmoke(game, h);
}

} // namespace

void RunOwnTimedEffects(Game& game, SlotIndex actor) {
    // Poison runs first, so only the action's own lines can suppress its tick and the bell's later
    // healing line cannot.
    SufferPoison(game, actor);
    TireFromDash(game, actor);
    Age(game, actor);
    RingBlessingBell(game, actor);
    DrainByBloodMark(game, actor);
    LetMadnessWander(game, actor);
}

void ReleaseOleanderSmoke(Game& game, SlotIndex actor, SlotIndex target) {
    // The side comes from game.targetSlot, not from the target parameter.
    const SlotIndex aimed = game.targetSlot;
    // The smoke strikes the side opposite the aimed one.
    const int otherSide = 1 - SideOf(aimed);
    for (SlotIndex j = SideBase(aimed); j <= SideLast(game, aimed); ++j) {
        std::uint8_t& oleander = game.f.counter(j, kOleanderCounter);
        if (oleander <= kOleanderBurst - 1) continue;
        AppendLine(game, j, "夾竹桃から猛毒の煙発生！");
        // Every member past the threshold bursts once per call, each with a full attack.
        oleander = static_cast<std::uint8_t>(oleander - kOleanderBurst);
        BurstOleander(game, actor, target, otherSide);
    }
}

} // namespace vk2
