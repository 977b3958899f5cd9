// The advice a target mark gives: grey over a fighter the command being prepared would be wasted
// or harmful on, by the greying rules keyed by the action code.
#pragma once

#include "core/slots.h"

namespace vk2 {

struct Game;

// The greying rules advise against the actor's command on slot.
bool AdvisedAgainst(const Game& game, SlotIndex actor, SlotIndex slot);

} // namespace vk2
