// Curses, contracts and instant death: the death contract, the proposition, the wheel of birth,
// age, sickness and death, spiriting away, and the two killing techniques.
#pragma once

#include <span>

#include "battle/action.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

std::span<const KeyHandler> CurseHandlers();

} // namespace vk2
