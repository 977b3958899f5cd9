/*
 * Marks the targets of the command being prepared as the pointer or the keys hover over the
 * fighters' pictures. A hover passes checks on the acting slot, its command list and the entry
 * panel, and records the hovered slot as the target. It may then announce the choice, and lets the
 * action code pick what is marked: the actor, a side, the hovered slot, or everyone. MarkTarget
 * sets each mark's colour and visibility, and CursorState reads them back.
 */
#include "battle/targeting.h"

#include <cstdint>

#include "battle/choice.h"
#include "battle/choice_announcement.h"
#include "battle/scroll_bars.h"
#include "battle/target_advice.h"
#include "game/commands.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/turn.h"

namespace vk2 {
namespace {

bool IsSideCode(int code) {
    return code == kSideCode || code == kSideCode + 100;
}

// Only the last two digits count, so a revival code raised by 100 also reaches fallen fighters.
bool MaySelectFallen(int code) {
    return code % 100 == kRevivalCode;
}

} // namespace

void HideMark(Game& game, SlotIndex slot) {
    game.form.Cursor[slot].visible = false;
    game.form.CursorTail[slot].visible = false;
}

namespace {

void MarkSide(Game& game, SlotIndex actor, int side) {
    for (SlotIndex s = 3 * side; s <= SideLast(game, 3 * side); ++s) MarkTarget(game, actor, s);
}

void MarkTargetsOf(Game& game, SlotIndex actor, SlotIndex slot) {
    const int code = game.actionCode;
    // The self range is tested before the side codes, and hovering anyone but the actor in it
    // changes no mark.
    if (code >= kSelfCodes && code < kEveryoneCodes) {
        if (slot == actor) MarkTarget(game, actor, actor);
    } else if (IsSideCode(code)) {
        const int other = 1 - SideOf(slot);
        for (SlotIndex s = 3 * other; s < 3 * other + 3; ++s) HideMark(game, s);
        MarkSide(game, actor, SideOf(slot));
    } else if (code < kEveryoneCodes) {
        // A single-target code clears every other mark, so the hovered slot is the only one left
        // marked.
        for (SlotIndex s = 0; s < kBattleSlots; ++s)
            if (s != slot) HideMark(game, s);
        MarkTarget(game, actor, slot);
    } else {
        MarkSide(game, actor, 0);
        MarkSide(game, actor, 1);
    }
}

} // namespace

CursorMark CursorState(const Game& game, SlotIndex slot) {
    const Label& cursor = game.form.Cursor[slot];
    if (!cursor.visible) return kMarkNone;
    // Any visible colour other than white, kGreyMark among them, reads as grey.
    return cursor.foreColour == kWhite ? kMarkValid : kMarkGrey;
}

void BackToChoiceList(Game& game, SlotIndex actor) {
    ReturnToPanel(game, actor);
    GiveFocus(game, game.form.Item[actor].visible ? FocusControl::Item : FocusControl::Command, actor);
}

bool HasFallen(const Game& game, SlotIndex slot) {
    return game.form.HPMP[slot].visible && game.form.ViewFrame[slot].borderStyle == 1;
}

namespace {

enum class Announcement : std::uint8_t { Make, Stands };

void Hover(Game& game, SlotIndex slot, Announcement announcement) {
    PlaceScrollBars(game, slot);
    const SlotIndex actor = ActingSlot(game.phase);
    if (!IsBattleSlot(actor) || !IsBattleSlot(slot)) return;
    const ListBox& commands = game.form.Command[actor];
    if ((!commands.visible && game.form.Chara[actor].visible) || commands.selected < 0) return;
    // Written before the no-action check, so returning to the list still leaves targetSlot
    // pointing at the hovered slot.
    game.targetSlot = static_cast<std::int16_t>(slot);
    if (game.actionCode == kNoAction) return BackToChoiceList(game, actor);
    LeaveBackgroundChoice(game);
    // Weapons cannot be used as items; the code is looked at before the command's text.
    const ListEntry* item = game.form.Item[actor].selectedEntry();
    if (item != nullptr && item->number > 9 && SelectedCommand(game, actor) == kUseItemCommand) return;
    if (game.form.Scouting.rect.height != kEntryPanelHeight) return;
    if (announcement == Announcement::Make) AnnounceChoice(game, actor);
    if (MaySelectFallen(game.actionCode) || game.form.ViewUnder[slot].visible)
        MarkTargetsOf(game, actor, slot);
}

} // namespace

void HoverSlot(Game& game, SlotIndex slot) {
    Hover(game, slot, Announcement::Make);
}

void HoverSlotAnnounced(Game& game, SlotIndex slot) {
    Hover(game, slot, Announcement::Stands);
}

void MarkTarget(Game& game, SlotIndex actor, SlotIndex slot) {
    // A fallen fighter keeps whatever mark it already had unless the code is a revival one.
    if (HasFallen(game, slot) && !MaySelectFallen(game.actionCode)) return;
    Label& cursor = game.form.Cursor[slot];
    cursor.foreColour = AdvisedAgainst(game, actor, slot) ? kGreyMark : kWhite;
    // The colour is set even when the mark stays hidden, and the tail copies both colour and
    // visibility.
    cursor.visible = MaySelectFallen(game.actionCode) || game.form.ViewUnder[slot].visible;
    Label& tail = game.form.CursorTail[slot];
    tail.foreColour = cursor.foreColour;
    tail.visible = cursor.visible;
}

} // namespace vk2
