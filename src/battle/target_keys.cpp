// The keys over a picture while a target is being chosen.
#include <cstdint>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/turn.h"

namespace vk2 {
namespace {

void WhitenMark(Game& game, SlotIndex slot) {
    game.form.Cursor[slot].foreColour = kWhite;
}

bool Marked(const Game& game, SlotIndex slot) {
    return game.form.Cursor[slot].visible;
}

void FocusPicture(Game& game, SlotIndex slot) {
    GiveFocus(game, game.form.ViewUnder[slot].visible ? FocusControl::ViewUnder : FocusControl::Mode, slot);
}

using Hover = void (*)(Game&, SlotIndex);

// Keys 1 and 3: the first member of the other side, counted from the same row, that takes a mark.
void JumpToOtherSide(Game& game, SlotIndex slot, Hover hover) {
    WhitenMark(game, slot);
    const int otherBase = 3 * (1 - SideOf(slot));
    for (int i = 0; i <= 3; ++i) {
        const SlotIndex candidate = otherBase + (slot % 3 + i) % 3;
        hover(game, candidate);
        if (!IsOwnWindowActive(game)) return;
        if (Marked(game, candidate)) {
            FocusPicture(game, candidate);
            return;
        }
    }
    hover(game, slot);
}

// Keys 2 and 5: the next (previous) member of the same side that takes a mark; after a full round
// the mark is back where it started.
void StepAlongSide(Game& game, SlotIndex slot, int direction, Hover hover) {
    const int count = game.partySize[SideOf(slot)];
    const SlotIndex base = SideBase(slot);
    for (int i = 1; i <= count; ++i) {
        WhitenMark(game, slot);
        const SlotIndex candidate = base + static_cast<int>(ModPositive(slot % 3 + direction * i, count));
        hover(game, candidate);
        if (Marked(game, candidate)) {
            if (IsOwnWindowActive(game)) FocusPicture(game, candidate);
            return;
        }
        hover(game, slot);
    }
}

void BackToCommand(Game& game, SlotIndex slot) {
    WhitenMark(game, slot);
    const SlotIndex actor = ActingSlot(game.phase);
    if (!IsBattleSlot(actor)) return;
    BackToChoiceList(game, actor);
}

// Every key first gives the mark's tail the mark's colour.
void MatchTail(Game& game, SlotIndex slot) {
    game.form.CursorTail[slot].foreColour = game.form.Cursor[slot].foreColour;
}

// The keys move the mark by hovering over the pictures, each hover made by `hover`.
void Key(Game& game, SlotIndex slot, int keyCode, Hover hover) {
    MatchTail(game, slot);
    switch (ReduceKey(keyCode)) {
    case kKey0:
        BackToCommand(game, slot);
        break;
    case kKey1:
        if (SideOf(slot) == 1) JumpToOtherSide(game, slot, hover);
        break;
    case kKey3:
        if (SideOf(slot) == 0) JumpToOtherSide(game, slot, hover);
        break;
    case kKey2:
        StepAlongSide(game, slot, 1, hover);
        break;
    case kKey5:
        StepAlongSide(game, slot, -1, hover);
        break;
    case kKeyEnter:
        ClickTarget(game, slot);
        break;
    case kKeySpace:
        TogglePause(game);
        break;
    default:
        break;
    }
}

} // namespace

void TargetKey(Game& game, SlotIndex slot, int keyCode) {
    Key(game, slot, keyCode, HoverSlot);
}

void TargetKeyAnnounced(Game& game, SlotIndex slot, int keyCode) {
    Key(game, slot, keyCode, HoverSlotAnnounced);
}

} // namespace vk2
