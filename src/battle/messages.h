// Each battle slot's message box collects that slot's lines of battle text.
#pragma once

#include <initializer_list>
#include <string_view>

#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// Appends text and a line break (CR LF) to Message(slot).
void AppendLine(Game& game, SlotIndex slot, std::string_view text);
// Appends the parts of one line and a line break: a number and its words go straight into the box,
// without a text joined for them first.
void AppendLine(Game& game, SlotIndex slot, std::initializer_list<std::string_view> parts);

} // namespace vk2
