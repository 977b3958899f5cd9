#include "battle/resolution.h"

#include <string>
#include <string_view>

#include "battle/after_action.h"
#include "battle/after_action_steps.h"
#include "battle/clock.h"
#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/control_state.h"
#include "game/game.h"
#include "game/mp_cost.h"
#include "game/panel.h"
#include "model/bonds.h"
#include "model/types.h"

namespace vk2 {
namespace {

// Physical attacks aimed at one enemy are the ones a protector steps in for.
inline constexpr int kFirstProtectedCode = 100;
inline constexpr int kLastProtectedCode = 198;

inline constexpr int kLostTurnPauseMs = 400;
inline constexpr int kReflectionPauseMs = 200;
inline constexpr std::size_t kKeyLength = 2;

void Say(Game& game, SlotIndex slot, std::string_view line) {
    game.form.Message[slot].text = std::string(line) + std::string(kCrLf);
}

SlotIndex ProtectorOf(const Game& game, SlotIndex target) {
    const SlotIndex protector = BondProtectorOf(game.f, target);
    const bool protectable = game.actionCode >= kFirstProtectedCode && game.actionCode <= kLastProtectedCode;
    return protectable && IsBattleSlot(protector) ? protector : target;
}

void StepInFront(Game& game, SlotIndex& target) {
    const SlotIndex protector = ProtectorOf(game, target);
    if (protector == target) return;
    target = protector;
    HoverSlot(game, target);
    AppendLine(game, target, "攻撃をかばった！");
}

// Nobody sits at the screen for a fighter that the automatic player, confusion, madness or an
// order moves: a click on a grey mark that waited for a better one would stop the battle for good.
bool NoPlayerChooses(const Game& game, SlotIndex actor) {
    return IsAutomatic(game, actor) || game.f.counter(actor, kConfusionCounter) != 0 ||
           game.f.counter(actor, kMadnessCounter) != 0 || IsUnderOrder(game.f, actor);
}

// A grey mark only advises against the click in normal play; a summoned fighter, a copied
// command or a fighter nobody plays that lands on one wastes the turn.
void LoseTurnOnGreyMark(Game& game, SlotIndex actor, SlotIndex target) {
    TextBox& box = game.form.Message[target];
    box.text = "ミス！";
    game.platform.pause(kLostTurnPauseMs);
    box.text.clear();
    game.f.timeGauge[actor] = ToInt16(game.f.timeGauge[actor] - kTurnCost);
    game.phase = kPhaseClockRuns;
    if (SummonPending(game)) {
        EndSummonPreview(game);
        game.form.Exi.caption.clear();
    }
    game.form.Exi.visible = true;
}

// A spell sent to a slot that the spell marks anyway would hit it only once; it runs once more
// for every such reflection.
void CountExtraRun(int& reflections, SlotIndex slot) {
    reflections = (reflections / 10 + 1) * 10 + slot;
}

void MarkReflected(Game& game, SlotIndex actor, SlotIndex slot, int& reflections) {
    if (HasValidMark(game, slot)) CountExtraRun(reflections, slot);
    MarkTarget(game, actor, slot);
}

// A spell cast at the caster's own side bounces to a random member of the other side, moving on
// to the next member while the mark there would be grey or cannot be placed.
SlotIndex ReflectToOtherSide(Game& game, SlotIndex actor, int side, int& reflections) {
    const SlotIndex base = 3 * side;
    const int size = game.partySize[side];
    game.random.reseed();
    int o = static_cast<int>(Int(game.random.next() * size));
    SlotIndex c = base + o;
    for (int tries = 0; tries < size; ++tries) {
        c = base + o;
        MarkReflected(game, actor, c, reflections);
        if (HasValidMark(game, c)) return c;
        HideMark(game, c);
        game.form.Cursor[c].foreColour = kWhite;
        o = (o + 1) % size;
    }
    return c;
}

int ReflectOffMirrors(Game& game, SlotIndex actor, SlotIndex& target) {
    int reflections = 0;
    const SlotIndex aimed = game.targetSlot;
    const int otherSide = 1 - SideOf(aimed);
    for (SlotIndex f = SideBase(aimed); f <= SideLast(game, aimed); ++f) {
        if (game.f.counter(f, kMirrorCounter) == 0 || !game.form.Cursor[f].visible) continue;
        HideMark(game, f);
        Say(game, f, "反射！");
        if (SideOf(actor) == SideOf(aimed)) {
            target = ReflectToOtherSide(game, actor, otherSide, reflections);
        } else {
            target = actor;
            MarkReflected(game, actor, actor, reflections);
        }
    }
    game.platform.pause(kReflectionPauseMs);
    if (!HasValidMark(game, target)) {
        Say(game, target, "ミス！");
        HideMark(game, target);
    }
    return reflections;
}

bool Reflectable(const Game& game) {
    return game.actionKind == kReflectableSpell && game.actionCode < kSelfCodes;
}

// The proposition whose task forbids items is broken by using one.
inline constexpr int kNoItemTask = 2;
inline constexpr std::uint8_t kTaskBroken = 10;

// The key of the command, or of the used item; a consumable is used up here.
std::string CommandKey(Game& game, SlotIndex actor) {
    // Read in place: only the item list changes below.
    const std::string& command = SelectedCommand(game, actor);
    ListBox& items = game.form.Item[actor];
    if (command != kUseItemCommand || items.selectedEntry() == nullptr) return Left(command, kKeyLength);
    const auto index = static_cast<std::size_t>(items.selected);
    std::string key = Left(items.entries[index].text, kKeyLength);
    if (items.entries[index].number == kItemConsumable) {
        items.entries.erase(items.entries.begin() + static_cast<std::ptrdiff_t>(index));
        items.selected = -1;
    }
    std::uint8_t& proposition = game.f.counter(actor, kPropositionCounter);
    if (proposition / 10 == kNoItemTask) proposition = kTaskBroken;
    return key;
}

// Effects may hand back a longer or shorter name; the key is always two characters.
void FitKey(std::string& key) {
    key = Left(key, kKeyLength);
    for (std::size_t n = Len(key); n < kKeyLength; ++n) key += ' ';
}

} // namespace

void ResolveClickedAction(Game& game, SlotIndex target) {
    const SlotIndex actor = ActingSlot(game.phase);
    if (!IsBattleSlot(target)) return;
    if (!IsBattleSlot(actor) || !game.form.Cursor[target].visible) return;

    game.form.HScroll.visible = false;
    game.form.VScroll.visible = false;
    StepInFront(game, target);
    if (game.form.Cursor[target].foreColour == kGreyMark) {
        if (!PaysOwnMp(game) || NoPlayerChooses(game, actor)) LoseTurnOnGreyMark(game, actor, target);
        return;
    }
    const int reflections = Reflectable(game) ? ReflectOffMirrors(game, actor, target) : 0;
    std::string key = CommandKey(game, actor);
    ExecuteSkill(game, actor, target, key);
    FitKey(key);
    FinishedAction action{actor, target, key, reflections};
    FinishAction(game, action);
}

} // namespace vk2
