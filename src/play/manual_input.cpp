/*
 * Routes each key of a fighter's side panel to the action it stands for. In the command and item
 * lists, 2 and 5 step through entries and Enter confirms; key 0 switches between a list and the
 * status sheet, and Space pauses. Stepping above the top entry drops the selection and hands focus
 * to the WinCh button. Focus moves only through GiveFocus, and a description is rewritten only
 * when the selection really changed. The mnuAuto menu and the Mode control both reach ToggleMode,
 * which maps slots to menu positions around a separator.
 */
#include "play/manual_input.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/counters.h"
#include "battle/item_transfer.h"
#include "battle/messages.h"
#include "battle/resolution.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "core/text.h"
#include "form/control_mode.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/item_descriptions.h"
#include "game/panel.h"
#include "game/status_sheet.h"
#include "model/types.h"

namespace vk2 {
namespace {

// Menu position of the separator between the two sides' items; it stands for no slot.
inline constexpr int kAutoMenuSeparator = 3;

void SelectCommandEntry(Game& game, SlotIndex slot, int index) {
    game.form.Command[slot].selected = index;
    ShowCommandDescription(game, slot);
}

// Keys 2 and 5 step down and up a list, never past its ends.
bool SelectNext(ListBox& list) {
    // Also false on an empty list: count() - 1 is then -1, which a selection of -1 already
    // reaches.
    if (list.selected >= list.count() - 1) return false;
    ++list.selected;
    return true;
}

bool SelectPrevious(ListBox& list) {
    // At the first entry, or with no selection, nothing changes, so the caller can leave the list
    // instead.
    if (list.selected <= 0) return false;
    --list.selected;
    return true;
}

void ReturnToCommands(Game& game, SlotIndex slot) {
    ToggleStatusView(game, slot);
    // A selection of -1 has no description to show.
    if (game.form.Command[slot].selected >= 0) ShowCommandDescription(game, slot);
    GiveFocus(game, FocusControl::Command, slot);
}

void ScrollSheet(Game& game, SlotIndex slot, int key) {
    constexpr int kLowest = kSheetPositions - 1;
    const int position = SheetPosition(game.form.Status[slot]);
    // Keys 2 and 3 scroll down, stopping at kSheetPositions - 1; keys 1 and 5 scroll up.
    if (key == kKey2 || key == kKey3) {
        PlaceSheet(game, slot, std::min(position + 1, kLowest));
    } else if (position > 0) {
        PlaceSheet(game, slot, position - 1);
    } else {
        // At position 0, key 1 stays on the sheet, while key 5 hands focus to WinCh as stepping
        // above a list does. The sheet is placed at 0 either way.
        if (key == kKey5) GiveFocus(game, FocusControl::WinCh, slot);
        PlaceSheet(game, slot, 0);
    }
}

} // namespace

MenuItem* AutoMenuItem(Game& game, SlotIndex slot) {
    // The separator takes position 3, so slots 3-5 sit one position further on: slot 4 maps to
    // position 5.
    return game.form.menus.find("mnuAuto", slot < 3 ? slot : slot + 1);
}

void CommandListKey(Game& game, SlotIndex slot, int keyCode) {
    if (!IsBattleSlot(slot)) return;
    ListBox& list = game.form.Command[slot];
    switch (ReduceKey(keyCode)) {
    case kKey0:
        ToggleStatusView(game, slot);
        GiveFocus(game, FocusControl::Status, slot);
        break;
    case kKey1:
    // Keys 1 and 3 confirm like Enter.
    case kKey3:
    case kKeyEnter:
        ConfirmCommand(game, slot);
        break;
    case kKey2:
        if (SelectNext(list)) ShowCommandDescription(game, slot);
        break;
    case kKey5:
        if (SelectPrevious(list)) {
            ShowCommandDescription(game, slot);
        } else {
            // Stepping above the first entry deselects the list before focus moves to WinCh.
            list.selected = -1;
            GiveFocus(game, FocusControl::WinCh, slot);
        }
        break;
    case kKeySpace:
        TogglePause(game);
        break;
    default:
        break;
    }
}

void ItemListKey(Game& game, SlotIndex slot, int keyCode) {
    if (!IsBattleSlot(slot)) return;
    ListBox& list = game.form.Item[slot];
    // With WinCh disabled, key 0 does nothing and stepping above the top cannot leave the list;
    // key 5 then only steps up.
    const bool canSwitch = game.form.WinCh[slot].enabled;
    switch (ReduceKey(keyCode)) {
    case kKey0:
        if (canSwitch) {
            ToggleStatusView(game, slot);
            GiveFocus(game, FocusControl::Command, slot);
        }
        break;
    case kKeyEnter:
        ConfirmItem(game, slot);
        break;
    case kKey2:
        if (SelectNext(list)) ShowItemDescription(game, slot);
        break;
    case kKey5:
        if (canSwitch && list.selected <= 0) {
            list.selected = -1;
            GiveFocus(game, FocusControl::WinCh, slot);
        } else if (SelectPrevious(list)) {
            ShowItemDescription(game, slot);
        }
        break;
    case kKeySpace:
        TogglePause(game);
        break;
    case kKeyPeriod:
        DiscardSelectedItem(game);
        break;
    default:
        break;
    }
}

void StatusSheetKey(Game& game, SlotIndex slot, int keyCode) {
    if (!IsBattleSlot(slot)) return;
    switch (const int key = ReduceKey(keyCode)) {
    case kKey0:
    case kKeyEnter:
        ReturnToCommands(game, slot);
        break;
    case kKey1:
    case kKey2:
    case kKey3:
    case kKey5:
        ScrollSheet(game, slot, key);
        break;
    case kKeySpace:
        TogglePause(game);
        break;
    default:
        break;
    }
}

void StatusButtonKey(Game& game, SlotIndex slot, int keyCode) {
    if (!IsBattleSlot(slot)) return;
    switch (ReduceKey(keyCode)) {
    case kKey0:
    case kKey1:
    case kKey3:
        ToggleStatusView(game, slot);
        break;
    case kKey2:
        if (game.form.Item[slot].visible) {
            GiveFocus(game, FocusControl::Item, slot);
        } else if (game.form.Command[slot].visible) {
            // A command list entered with no selection gets its first entry selected and
            // described.
            if (game.form.Command[slot].selected < 0) SelectCommandEntry(game, slot, 0);
            GiveFocus(game, FocusControl::Command, slot);
        } else {
            GiveFocus(game, FocusControl::Status, slot);
        }
        break;
    case kKeySpace:
        TogglePause(game);
        break;
    default:
        break;
    }
}

void ModeKey(Game& game, SlotIndex slot, int keyCode) {
    if (ReduceKey(keyCode) == kKeyEnter) {
        // Enter on a slot with a valid mark clicks that target; otherwise it flips between manual
        // and automatic play.
        if (HasValidMark(game, slot))
            ClickTarget(game, slot);
        else
            ToggleMode(game, slot);
    } else if (BattleRuns(game.phase)) {
        // Other keys reach the targeting only while the battle runs.
        TargetKey(game, slot, keyCode);
    }
}

void DiscardSelectedItem(Game& game) {
    // Only the fighter whose turn it is can be handing an item over; between turns the last
    // choice of a list must not cost an item.
    const SlotIndex s = ActingSlot(game.phase);
    if (!IsBattleSlot(s)) return;
    const ListBox& commands = game.form.Command[s];
    // count() - 3 is the hand-over entry of the command list; nothing is discarded unless that
    // entry and an item are both selected.
    if (commands.selected != commands.count() - 3 || game.form.Item[s].selected < 0) return;
    // The transfer itself brings the command list back once the bag is empty.
    TransferItem(game, s, kDiscardItem);
    // Keeps an item selected after the discard while the bag still holds any.
    if (game.form.Item[s].count() > 0) SelectItemEntry(game, s, 0);
}

void ToggleMode(Game& game, SlotIndex slot) {
    const MenuItem* item = AutoMenuItem(game, slot);
    if (item == nullptr) return;
    // The new mode is the opposite of the menu item's check mark.
    ShowControlMode(game.form, slot, !item->checked);
    // Only when it is this slot's turn is Chara(slot) hidden and the turn given up.
    if (game.phase == TurnPhase(slot)) {
        game.form.Chara[slot].visible = false;
        game.phase = kPhaseClockRuns; // the clock goes on and the automatic player takes the turn
    }
}

void ToggleAutoMenu(Game& game, int position) {
    if (position < 0 || position > 6 || position == kAutoMenuSeparator) return;
    // Positions above the separator step back by one: position 5 becomes slot 4. Position 3, or
    // anything outside 0-6, does nothing.
    ToggleMode(game, position < 3 ? position : position - 1);
}

} // namespace vk2
