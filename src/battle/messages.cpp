/*
 * Both overloads forward to the text-level AppendLine on the slot's Message box, so battle code
 * only names the slot.
 */
#include "battle/messages.h"

#include <string>

#include "core/text.h"
#include "game/game.h"

namespace vk2 {

void AppendLine(Game& game, SlotIndex slot, std::string_view text) {
    AppendLine(game.form.Message[slot].text, {text});
}

void AppendLine(Game& game, SlotIndex slot, std::initializer_list<std::string_view> parts) {
    AppendLine(game.form.Message[slot].text, parts);
}

} // namespace vk2
