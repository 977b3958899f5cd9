// The scroll bars over a picture larger than its frame.
#pragma once

#include "core/slots.h"

namespace vk2 {

struct Game;

// The mouse moves over slot's picture: the bars take their places along its frame and, for an
// oversized picture, the range of what it hides.
void PlaceScrollBars(Game& game, SlotIndex slot);

} // namespace vk2
