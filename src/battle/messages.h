// Each battle slot's message box collects that slot's lines of battle text.
#pragma once

#include <string_view>

#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// Appends text and a line break (CR LF) to Message(slot).
void AppendLine(Game& game, SlotIndex slot, std::string_view text);

} // namespace vk2
