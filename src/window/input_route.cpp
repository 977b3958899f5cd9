/*
 * The default route hands each control event, menu click and menu drop-down straight to
 * HandleControlEvent, ClickMenuItem and OpenMenu, adding nothing of its own.
 */
#include "window/input_route.h"

#include "window/menu_handlers.h"

namespace vk2 {

bool InputRoute::control(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args) {
    return HandleControlEvent(game, id, event, args);
}

void InputRoute::menu(Game& game, const std::string& name, int index) {
    ClickMenuItem(game, name, index);
}

void InputRoute::openMenu(Game& game, const std::string& name) {
    OpenMenu(game, name);
}

} // namespace vk2
