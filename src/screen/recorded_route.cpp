/*
 * Hands each control, menu and menu-opening input to the recorder first, then to InputRoute's own
 * handling, so the record lists inputs in the order the rules get them.
 */
#include "screen/recorded_route.h"

namespace vk2 {

using replay::RecordedInput;

bool RecordedRoute::control(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args) {
    recorder_.input(game, {0, RecordedInput::Kind::Control, std::string(id.name), id.index, event, args});
    return InputRoute::control(game, id, event, args);
}

void RecordedRoute::menu(Game& game, const std::string& name, int index) {
    recorder_.input(game, {0, RecordedInput::Kind::Menu, name, index, ControlEvent::Click, {}});
    InputRoute::menu(game, name, index);
}

void RecordedRoute::openMenu(Game& game, const std::string& name) {
    // Opening a menu names no item, so the recorded index is -1.
    recorder_.input(game, {0, RecordedInput::Kind::OpenMenu, name, -1, ControlEvent::Click, {}});
    InputRoute::openMenu(game, name);
}

} // namespace vk2
