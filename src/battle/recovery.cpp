/*
 * Restores fighters to their entry state, or withdraws them from their slots, by menu item number.
 * Items 0-2 and 5-7 name single slots, the side items name one side and the both-sides item names
 * both. Side items are expanded into member items through ForEachMember and handled recursively.
 * Recovery clears counters and modifiers, reapplies equipment and resets HP, MP and tension.
 * Withdrawal hides a slot's controls, empties its data and rechecks whether the sides are ready.
 * WithdrawDuringAction holds the ReadyGo caption at kKeepBattleRunning meanwhile, so that recheck
 * and any phase change are skipped.
 */
#include "battle/recovery.h"

#include <array>
#include <string>

#include "battle/clock.h"
#include "battle/counters.h"
#include "battle/skills/skill_rules.h"
#include "core/text.h"
#include "game/control_state.h"
#include "game/elements.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"

namespace vk2 {
namespace {

constexpr std::uint8_t kEntryTension = 50;
constexpr Colour kWindowBackground = kWhite;
constexpr std::string_view kWithdrawnLine = "退場！";

// The menus whose slot item only makes sense while the slot holds a fighter.
constexpr auto kSlotMenus = std::to_array<const char*>({"mnuSave", "mnuRecover", "mnuClose"});

bool IsSingleSlotItem(int item) {
    return (item >= 0 && item < 3) || (item >= 5 && item < 8);
}

bool IsWholeSideItem(int item) {
    return item == kLeftSideItem || item == kRightSideItem;
}

// The side's members in use, as their single-slot items.
template <typename Action> void ForEachMember(Game& game, int sideItem, Action action) {
    // sideItem / 5 selects partySize[0] or [1], and the members' single-slot items start at
    // sideItem - 3.
    const int members = game.partySize[static_cast<std::size_t>(sideItem / 5)];
    for (int i = 1; i <= members; ++i) action(sideItem + i - 4);
}

void SetMessageBoxesShown(Game& game, int side, bool shown) {
    // Side n's slots run from 3 * n for as many slots as its party has members.
    for (SlotIndex s = 3 * side; s < 3 * side + game.partySize[static_cast<std::size_t>(side)]; ++s)
        game.form.Message[s].visible = shown;
}

void RecoverSlot(Game& game, SlotIndex s) {
    if (!HoldsFighter(game, s)) return;
    Form& form = game.form;
    FighterTable& f = game.f;
    form.ViewUnder[s].visible = true;
    form.ViewFrame[s].borderStyle = 0;
    // Every counter is zeroed, so the status picture is hidden with them.
    for (int k = 0; k < kCounters; ++k) f.counter(s, k) = 0;
    form.StPic[s].visible = false;
    f.element[s] = f.baseElement[s];
    form.ViewFrame[s].borderColour = ElementColour(f.element[s]);
    f.hpMod[s] = f.mpMod[s] = f.attackMod[s] = f.defenseMod[s] = f.speedMod[s] = f.spiritMod[s] = 0;
    ApplyAccessory(game, s, kEquipRefresh);
    ApplyEquipment(game, s, kEquipRefresh);
    form.HPMP[s].backColour = kWindowBackground;
    // Adjusting by the difference lands tension on 50: a fighter at 80 is adjusted by -30.
    AdjustTension(game, s, kEntryTension - f.tension[s]);
    form.HP[s].text = Num(f.maxHp[s]);
    form.MP[s].text = Num(f.maxMp[s]);
    // The HP and MP labels follow whatever visibility the HPMP window already has.
    form.HP[s].visible = form.HPMP[s].visible;
    form.MP[s].visible = form.HPMP[s].visible;
    // The acting fighter's box stays where its turn put it.
    if (game.phase != TurnPhase(s)) PlaceMessageBox(game, s, 0);
}

void RecoverItem(Game& game, int item) {
    // Both sides together also restore the background colour and end the field effect turns that
    // darkness sets.
    if (item == kBothSidesItem) {
        RecoverItem(game, kLeftSideItem);
        RecoverItem(game, kRightSideItem);
        game.form.backColour = kButtonFace;
        game.fieldEffectTurns = 0;
    } else if (IsWholeSideItem(item)) {
        ForEachMember(game, item, [&](int member) { RecoverItem(game, member); });
    } else if (IsSingleSlotItem(item)) {
        RecoverSlot(game, SlotOfMenuIndex(item));
    }
}

// The side panels fold back to their command lists and close; the preview lists empty.
void CloseSidePanels(Game& game) {
    Form& form = game.form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        if (form.WinCh[s].caption == kShowCommandsCaption) ToggleStatusView(game, s);
        form.Chara[s].visible = false;
    }
    form.Command[kPreviewSlot].clear();
    form.ItemPrev.clear();
}

void HideSlotControls(Game& game, SlotIndex s, int item) {
    Form& form = game.form;
    for (const char* menu : kSlotMenus)
        if (MenuItem* entry = form.menus.find(menu, item)) entry->enabled = false;
    form.TGage[s].visible = false;
    form.Chara[s].visible = false;
    form.Item[s].visible = false;
    form.HPMP[s].visible = false;
    form.HP[s].visible = false;
    form.MP[s].visible = false;
    form.HPMP[s].backColour = kWindowBackground;
    form.Cursor[s].foreColour = kWhite;
    form.CursorTail[s].foreColour = kWhite;
    FighterTable& f = game.f;
    f.filePath[s].clear();
    for (int k = 0; k < kCounters; ++k) f.counter(s, k) = 0;
    f.timeGauge[s] = 0;
}

void EmptySlot(Game& game, SlotIndex s) {
    Form& form = game.form;
    form.Chara[s].caption.clear();
    form.StPic[s].visible = false;
    game.f.learnedCount[s] = 0;
    PlaceMessageBox(game, s, 0);
    // A copied command carried out for another fighter keeps its own text in the box.
    if (!MimicInProgress(game)) form.Message[s].text = kWithdrawnLine;
    form.Message[s].visible = true;
    EndSeparation(game, s);
}

void WithdrawSlot(Game& game, int item) {
    // The preview item maps to the preview slot, which only gets its frame reset before returning.
    const SlotIndex s = item == kPreviewItem ? kPreviewSlot : SlotOfMenuIndex(item);
    CloseSidePanels(game);
    game.form.ViewUnder[s].visible = false;
    game.form.ViewFrame[s].borderColour = kButtonFace;
    game.form.ViewFrame[s].borderStyle = 1;
    if (s == kPreviewSlot) return;
    HideSlotControls(game, s, item);
    EmptySlot(game, s);
    // A withdrawal during an action, or before the no-battle phase, leaves the readiness check and
    // the phase alone.
    if (game.form.ReadyGo.caption == kKeepBattleRunning || game.phase < kPhaseNoBattle) return;
    const int side = SideOf(s);
    // Whether the battle ran is read before CheckSidesReady. If it ran and the side is still
    // present afterwards, the phase drops to kPhaseNoBattle.
    const bool battleRan = BattleRuns(game.phase);
    CheckSidesReady(game, side);
    if (battleRan && game.sidePresent[static_cast<std::size_t>(side)] != 0) game.phase = kPhaseNoBattle;
}

void DisableItem(Game& game, int item) {
    if (MenuItem* entry = game.form.menus.find("mnuClose", item)) entry->enabled = false;
}

} // namespace

void RecoverFighters(Game& game, int item) {
    // Nothing is recovered while a slot is entering.
    if (EnteringSlot(game.phase) >= 0) return;
    RecoverItem(game, item);
    // During a battle readiness is not rechecked. Otherwise side 0 is checked unless a single slot
    // names its own side.
    if (BattleRuns(game.phase)) return;
    const int side = IsSingleSlotItem(item) ? SideOf(SlotOfMenuIndex(item)) : 0;
    CheckSidesReady(game, side);
}

void WithdrawFighters(Game& game, int item) {
    if (item == kBothSidesItem) {
        WithdrawFighters(game, kLeftSideItem);
        WithdrawFighters(game, kRightSideItem);
        SetMessageBoxesShown(game, 0, true);
        DisableItem(game, kBothSidesItem);
    } else if (IsWholeSideItem(item)) {
        // Hides the message boxes of the party other than the one item / 5 selects for the
        // members.
        SetMessageBoxesShown(game, 1 - item / 5, false);
        ForEachMember(game, item, [&](int member) { WithdrawFighters(game, member); });
        DisableItem(game, item);
        game.form.ReadyGo.visible = false;
    } else if (IsSingleSlotItem(item) || item == kPreviewItem) {
        WithdrawSlot(game, item);
    }
}

void WithdrawDuringAction(Game& game, SlotIndex slot) {
    game.form.ReadyGo.caption = kKeepBattleRunning;
    // The slot is turned into its menu item so the usual withdrawal path runs.
    WithdrawFighters(game, MenuIndexOfSlot(slot));
    game.form.ReadyGo.caption = kStartCaption;
}

} // namespace vk2
