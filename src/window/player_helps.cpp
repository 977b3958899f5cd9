#include "window/player_helps.h"

#include "battle/targeting.h"
#include "game/command_catalogue.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/turn.h"
#include "window/control_events.h"

namespace vk2 {
namespace {

constexpr int kBackToCommandKey = '0';

// The manual fighter whose turn it is, -1 for none.
SlotIndex ManualActor(const Game& game) {
    const SlotIndex actor = ActingSlot(game.phase);
    return IsBattleSlot(actor) && !IsAutomatic(game, actor) ? actor : -1;
}

// A key for the picture of the target being chosen, which handles the keys of the marks.
void KeyForTarget(Game& game, int code, InputRoute& route) {
    route.control(game, {"ViewUnder", game.targetSlot}, ControlEvent::KeyPress, {code});
}

} // namespace

bool ChoosingTarget(const Game& game) {
    const SlotIndex actor = ManualActor(game);
    if (actor < 0 || game.actionCode == kNoAction || !IsBattleSlot(game.targetSlot) ||
        game.form.Command[actor].selectedEntry() == nullptr)
        return false;
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        if (CursorState(game, s) != kMarkNone) return true;
    return false;
}

ControlId KeyboardHome(const Game& game) {
    const ControlId home = FocusedControl(game.form);
    if (home.name != "LetsClose" || EnteringSlot(game.phase) >= 0) return home;
    const SlotIndex actor = ManualActor(game);
    if (actor < 0) return kMainForm;
    if (game.form.Item[actor].visible) return {"Item", actor};
    if (game.form.Command[actor].visible) return {"Command", actor};
    return kMainForm;
}

void WindowKey(Game& game, const ControlId& id, int code, InputRoute& route) {
    if (code == kEscapeCode) {
        if (game.form.Exi.visible && game.form.Exi.enabled)
            route.control(game, {"Exi"}, ControlEvent::Click, {});
        return;
    }
    // The pause menu's click is what the key does: the menu is never greyed.
    if (BattleRuns(game.phase) && ReduceKey(code) == kKeySpace) {
        route.menu(game, "mnuPause", -1);
        return;
    }
    // "0" is the way back from the marks to the command wherever the focus is; the target's own
    // picture box keeps its key table.
    const bool choosing = ChoosingTarget(game);
    if (choosing && ReduceKey(code) == kKey0 && id.name != "ViewUnder") {
        KeyForTarget(game, code, route);
        return;
    }
    if (route.control(game, id, ControlEvent::KeyPress, {code})) return;
    if (choosing) {
        KeyForTarget(game, code, route);
        return;
    }
    const ControlId home = KeyboardHome(game);
    if (home != kMainForm && home != id) route.control(game, home, ControlEvent::KeyPress, {code});
}

bool RightClickOnField(Game& game, InputRoute& route) {
    if (!ChoosingTarget(game)) return false;
    KeyForTarget(game, kBackToCommandKey, route);
    return true;
}

BattleOutcome OutcomeOf(const Game& game) {
    BattleOutcome outcome;
    const bool left = game.sidePresent[0] != 0;
    const bool right = game.sidePresent[1] != 0;
    if (left == right) return outcome;
    outcome.winner = left ? 0 : 1;
    for (SlotIndex s = 3 * outcome.winner; s < 3 * outcome.winner + 3; ++s)
        if (OnField(game, s) && HoldsFighter(game, s))
            outcome.survivors.push_back(game.form.Chara[s].caption);
    return outcome;
}

std::string OutcomeText(const BattleOutcome& outcome) {
    if (outcome.winner < 0) return "引き分け";
    std::string text = outcome.winner == 0 ? "左の勝ち！" : "右の勝ち！";
    for (std::size_t i = 0; i < outcome.survivors.size(); ++i)
        text += (i == 0 ? "\n" : "、") + outcome.survivors[i];
    return text;
}

} // namespace vk2
