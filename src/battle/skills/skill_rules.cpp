/*
 * Shared helpers for skill effects: writing lines into a fighter's message box, healing and
 * poisoning through the fighter table's counters, status icons, the field colour, slot tests,
 * animations and random draws. Heal and Poison both read the reversed-healing counter, so one flag
 * flips both the sign of the HP change and the word reported. Draw reseeds the generator before
 * every number, and DrawIndex scales that number to an index. Each side's separation state lives
 * in game.separatedMember, which EndSeparation resets after showing the members again.
 */
#include "battle/skills/skill_rules.h"

#include <cmath>

#include "battle/action_effect.h"
#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/elements.h"

namespace vk2 {
namespace {

// +1 while heals heal, -1 while they harm (and poison heals).
int HealSign(const Game& game, SlotIndex slot) {
    // A counter of 0 gives +1 and a counter of 1 gives -1.
    return 1 - 2 * game.f.counter(slot, kReversedHealingCounter);
}

std::string_view HealWord(const Game& game, SlotIndex slot) {
    return game.f.counter(slot, kReversedHealingCounter) == 0 ? " HP回復。" : " のダメージ！";
}

std::string_view HarmWord(const Game& game, SlotIndex slot) {
    return game.f.counter(slot, kReversedHealingCounter) == 0 ? " のダメージ！" : " HP回復。";
}

Colour ColourOf(Tint tint) {
    return tint.element < 0 ? tint.value : ElementColour(tint.element);
}

constexpr int kFullGuard = 2;

} // namespace

void ReplaceLine(Game& game, SlotIndex slot, std::string_view text) {
    game.form.Message[slot].text.clear();
    AppendLine(game, slot, text);
}

void AppendText(Game& game, SlotIndex slot, std::string_view text) {
    game.form.Message[slot].text += text;
}

void AppendMiss(Game& game, SlotIndex slot) {
    AppendLine(game, slot, "ミス！");
}

std::string Heal(Game& game, SlotIndex slot, double base) {
    // The base is halved once per step of the halving counter: base 100 with the counter at 2
    // gives Int(100 / 4) = 25. The line reports this amount, not the HP change after SetHp.
    const std::int64_t amount = Int(base / std::pow(2.0, game.f.counter(slot, kHealHalvingCounter)));
    SetHp(game, slot, static_cast<double>(HpOf(game, slot) + HealSign(game, slot) * amount));
    return Str(amount) + std::string(HealWord(game, slot));
}

void Poison(Game& game, SlotIndex target, int dose) {
    std::uint8_t& poison = game.f.counter(target, kPoisonCounter);
    // A fighter poisoned over and over stays at the counter's limit rather than wrapping round
    // to a fresh poisoning.
    poison = ToByte(poison + dose);
    // A fighter with no poison ends with exactly the dose, so this branch is taken when it was
    // already poisoned. The damage is 5% of max HP plus 0.006 per poison point: max HP 400 and
    // poison 50 give Int(20 + 0.3) = 20.
    if (poison != dose) {
        const std::int64_t damage = Int(game.f.maxHp[target] * 0.05 + poison * 0.006);
        SetHp(game, target, static_cast<double>(HpOf(game, target) - HealSign(game, target) * damage));
        AppendLine(game, target, "毒が回った。");
        AppendLine(game, target, Str(damage) + std::string(HarmWord(game, target)));
    } else {
        AppendLine(game, target, "毒に冒された。");
    }
    ShowAfflictionIcon(game, target, kPoisonCounter);
}

void ShowAfflictionIcon(Game& game, SlotIndex slot, int k) {
    // The icon index is the counter number less kHiddenCounter, so k must not be below
    // kHiddenCounter.
    game.f.statusIconIndex[slot] = static_cast<std::uint8_t>(k - kHiddenCounter);
    game.form.StPic[slot].visible = true;
    ShowStatusIcon(game, slot);
}

bool IsGuarded(const Game& game, SlotIndex slot) {
    return game.f.counter(slot, kStatusGuardCounter) >= kFullGuard;
}

void SetFieldEffect(Game& game, SlotIndex actor, Colour colour) {
    game.form.backColour = colour;
    // Spirit 98 gives Int(98 / 49 + 2) = 4 turns per fighter; with parties of 3 and 2 that is 20
    // turns.
    const std::int64_t perFighter = Int(game.f.spirit[actor] / 49.0 + 2);
    // The turn count is a byte: a caster of extreme spirit gets the longest field effect there is.
    game.fieldEffectTurns = ToByte(perFighter * (game.partySize[0] + game.partySize[1]));
}

bool Passes(const Game& game, SlotIndex slot, SlotTest test) {
    switch (test) {
    case SlotTest::OnField:
        return game.form.ViewUnder[slot].visible;
    case SlotTest::Marked:
        return game.form.Cursor[slot].visible;
    case SlotTest::MarkedWhite:
        return HasValidMark(game, slot);
    }
    return false;
}

void PlayAnimation(Game& game, SlotIndex target, const Animation& animation) {
    if (animation.slot == EffectSlot::None) return;
    // Animations for marked fighters go to the kMarkedSlots index instead of the target.
    const SlotIndex slot = animation.slot == EffectSlot::Marked ? kMarkedSlots : target;
    PlayActionEffect(game, slot, animation.frames, animation.halfPeriod, ColourOf(animation.a),
                     ColourOf(animation.b), animation.sound);
}

float Draw(Game& game) {
    game.random.reseed();
    return game.random.next();
}

int DrawIndex(Game& game, int n) {
    return static_cast<int>(Int(static_cast<double>(Draw(game)) * n));
}

bool StrikeConnected(const Game& game, SlotIndex target) {
    // How the target's box ends after a missed blow, and after a blocked one ("攻撃を受け止めた！").
    constexpr std::string_view kMissEnd = "ミス！\r\n";
    constexpr std::string_view kBlockedEnd = "めた！\r\n";
    const std::string& box = game.form.Message[target].text;
    // A connected blow is inferred only from the message text, so changing either ending string in
    // the messages changes this test.
    return !EndsWith(box, kMissEnd) && !EndsWith(box, kBlockedEnd);
}

void ShowSeparatedMembers(Game& game, SlotIndex slot) {
    // A value at or above kNotSeparated means nobody on this side is separated. Only members whose
    // frame has border style 0 are shown.
    if (game.separatedMember[SideOf(slot)] >= kNotSeparated) return;
    for (SlotIndex s = SideBase(slot); s <= SideLast(game, slot); ++s)
        if (game.form.ViewFrame[s].borderStyle == 0) game.form.ViewUnder[s].visible = true;
}

void EndSeparation(Game& game, SlotIndex slot) {
    ShowSeparatedMembers(game, slot);
    // The members are shown before the marker is reset, because ShowSeparatedMembers does nothing
    // once the side reads as not separated.
    game.separatedMember[SideOf(slot)] = kNotSeparated;
}

} // namespace vk2
