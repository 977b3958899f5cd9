// The actor's message box naming the command (and item) it is about to use.
#pragma once

#include "core/slots.h"

namespace vk2 {

struct Game;

// The actor's box names the chosen command (and item) while its panel steps aside.
void AnnounceChoice(Game& game, SlotIndex actor);

} // namespace vk2
