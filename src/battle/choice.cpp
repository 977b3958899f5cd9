#include "battle/choice.h"

#include "battle/resolution.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/control_state.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/item_descriptions.h"
#include "game/layout.h"
#include "game/panel.h"
#include "model/bonds.h"
#include "model/types.h"

namespace vk2 {
namespace {

// The automatic player steps the mark at random this many times before it gives up.
inline constexpr int kTargetTries = 10;
// Commands whose code ends in kOtherSideCode look on the other side too, from this try on.
inline constexpr int kOtherSideTry = 5;

bool HasItems(const Game& game, SlotIndex slot) {
    return game.form.Item[slot].count() > 0;
}

// The first key that starts choosing a target: the other side for a command aimed at enemies,
// a neighbour for one aimed at an ally.
void StartTargetChoice(Game& game, SlotIndex slot) {
    GiveFocus(game, FocusControl::ViewUnder, slot);
    HoverSlot(game, slot);
    const int code = game.actionCode;
    if (code >= 100 && code <= 199)
        TargetKeyAnnounced(game, slot, 3 - 2 * (slot / 3));
    else if (code == 98)
        TargetKeyAnnounced(game, slot, slot == 0 || slot == 3 ? kKey2 : kKey5);
}

bool TurnsOnOwnSide(const Game& game, SlotIndex actor) {
    return game.f.counter(actor, kConfusionCounter) != 0 || BondOf(game.f, actor) == kBondAttackOwnSide;
}

// The command's targets move to the other side.
void TurnAgainstOtherSide(Game& game) {
    game.actionCode =
        static_cast<std::uint8_t>(game.actionCode < 100 ? game.actionCode + 100 : game.actionCode - 100);
    TargetKey(game, game.targetSlot, SideOf(game.targetSlot) == 0 ? kKey3 : kKey1);
}

// A lone target and side-wide codes (99, 199) keep the mark they have.
bool KeepsTarget(const Game& game) {
    const int code = game.actionCode;
    const bool singleTarget = code <= 98 || (code >= 100 && code <= 198);
    return !singleTarget || game.partySize[SideOf(game.targetSlot)] == 1;
}

} // namespace

void SelectItemEntry(Game& game, SlotIndex slot, int index) {
    game.form.Item[slot].selected = index;
    ShowItemDescription(game, slot);
}

void ConfirmCommand(Game& game, SlotIndex slot) {
    if (game.form.Command[slot].selected < 0) game.form.Command[slot].selected = 0;
    ShowCommandDescription(game, slot);
    if (IsItemCommand(SelectedCommand(game, slot))) {
        GiveFocus(game, FocusControl::ViewUnder, slot);
        OpenItemList(game, slot);
        return;
    }
    StartTargetChoice(game, slot);
}

void OpenItemList(Game& game, SlotIndex slot) {
    if (!IsBattleSlot(slot)) return;
    Form& form = game.form;
    // The box of the fighter the panel was opened for: the one being entered or the one acting.
    const SlotIndex shown = IsTurnPhase(game.phase) ? ActingSlot(game.phase) : EnteringSlot(game.phase);
    if (IsBattleSlot(shown)) form.Message[shown].visible = true;
    form.HScroll.visible = false;
    form.VScroll.visible = false;
    if (game.f.counter(slot, kItemBanCounter) != 0 || !HasItems(game, slot) ||
        !IsItemCommand(SelectedCommand(game, slot)))
        return;
    form.Item[slot].visible = true;
    form.Item[slot].selected = -1;
    form.WinCh[slot].caption = kShowCommandsCaption;
    SelectItemEntry(game, slot, 0);
    if (SummonPending(game)) return; // a summoned fighter is using the list
    form.Chara[slot].visible = true;
    GiveFocus(game, FocusControl::Item, slot);
}

void ConfirmItem(Game& game, SlotIndex slot) {
    const ListBox& list = game.form.Item[slot];
    if (list.selected < 0) return;
    const std::int32_t code = list.entries[static_cast<std::size_t>(list.selected)].number;
    const bool equipment = code == kItemAccessory || code > 9;
    if (equipment && SelectedCommand(game, slot) == kUseItemCommand) {
        ClickItemEntry(game, slot);
        return;
    }
    StartTargetChoice(game, slot);
}

void ReturnToPanel(Game& game, SlotIndex slot) {
    Form& form = game.form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        form.Cursor[s].visible = false;
        form.CursorTail[s].visible = false;
    }
    if (game.phase != TurnPhase(slot) || game.f.messageOffset[slot] != 0) return;
    PlaceMessageBox(game, slot, 1);
    form.Chara[slot].visible = true;
    if (form.Item[slot].visible) {
        ShowItemDescription(game, slot);
        GiveFocus(game, FocusControl::Item, slot);
    } else if (form.Command[slot].visible) {
        ShowCommandDescription(game, slot);
        GiveFocus(game, FocusControl::Command, slot);
    }
}

void ClickTarget(Game& game, SlotIndex slot) {
    game.targetSlot = static_cast<std::int16_t>(slot);
    ResolveClickedAction(game, slot);
}

void RandomiseTarget(Game& game) {
    const SlotIndex actor = ActingSlot(game.phase);
    if (game.actionCode >= kSelfCodes || !IsBattleSlot(actor) || !IsBattleSlot(game.targetSlot)) return;
    if (TurnsOnOwnSide(game, actor)) TurnAgainstOtherSide(game);
    if (KeepsTarget(game)) return;
    // A step hovers over a member at least once (a side in battle has one), so the first step
    // announces the choice for all the steps after it.
    bool announced = false;
    for (int i = 0; i < kTargetTries; ++i) {
        if (i == kOtherSideTry && game.actionCode % 100 == kOtherSideCode)
            TargetKey(game, game.targetSlot, kKey3 - 2 * (game.f.position[game.targetSlot] / 2));
        game.random.reseed();
        const int steps = 1 + RandomIndex(game.random, game.partySize[SideOf(game.targetSlot)] - 1);
        for (int k = 0; k < steps; ++k) {
            if (announced)
                TargetKeyAnnounced(game, game.targetSlot, kKey2);
            else
                TargetKey(game, game.targetSlot, kKey2);
            announced = true;
        }
        if (HasValidMark(game, game.targetSlot)) return;
    }
}

} // namespace vk2
