// The way the player's input reaches the rules: straight to their handlers, or through something
// that stands in front of them (the window's recorder). Every input of the window goes through one
// route, so that whatever watches it sees each input the rules are given, and only those.
#pragma once

#include <string>

#include "window/control_events.h"

namespace vk2 {

struct Game;

class InputRoute {
  public:
    virtual ~InputRoute() = default;
    // A control's event, as HandleControlEvent takes it; returns whether a handler ran.
    virtual bool control(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args);
    // A menu item's click (a top-level menu's with index -1), as ClickMenuItem takes it.
    virtual void menu(Game& game, const std::string& name, int index);
    // A menu dropping down, as OpenMenu takes it.
    virtual void openMenu(Game& game, const std::string& name);
};

} // namespace vk2
