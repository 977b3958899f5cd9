#include "battle/messages.h"

#include <string>

#include "core/text.h"
#include "game/game.h"

namespace vk2 {

void AppendLine(Game& game, SlotIndex slot, std::string_view text) {
    std::string& box = game.form.Message[slot].text;
    box += text;
    box += kCrLf;
}

void AppendLine(Game& game, SlotIndex slot, std::initializer_list<std::string_view> parts) {
    std::string& box = game.form.Message[slot].text;
    for (const std::string_view part : parts) box += part;
    box += kCrLf;
}

} // namespace vk2
