// The scroll bars over a picture larger than its frame.
#pragma once

#include "core/slots.h"
#include "game/control_state.h"
#include "game/game.h"

namespace vk2 {

// The bars along slot's frame, placed whatever the resize setting says.
void PlaceScrollBarsAlongFrame(Game& game, SlotIndex slot);

// The mouse moves over slot's picture: the bars take their places along its frame and, for an
// oversized picture, the range of what it hides. Pictures shrunk to fit their frames have no bars,
// and neither does a summon: inline, since every hover asks.
inline void PlaceScrollBars(Game& game, SlotIndex slot) {
    const MenuItem* resize = game.form.menus.find("mnuResize");
    if (SummonPending(game) || (resize != nullptr && resize->checked)) return;
    PlaceScrollBarsAlongFrame(game, slot);
}

} // namespace vk2
