// What the window's controls do when the player uses them: one table from a control's name and an
// event to the core handler, so the Qt window forwards every widget event with the control's
// identity and never decides anything itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/control_walk.h"

namespace vk2 {

struct Game;

enum class ControlEvent {
    Click,       // the mouse button released over the control, or a button pressed
    DoubleClick, // the second click of a pair; the window delivers the first as a Click
    MouseMove,
    MouseUp,  // the mouse button released over the control (after the Click of a list)
    KeyPress, // a key with a character: value is its character code (Enter 13, Space 32)
    Change,   // the player chose an entry (value: its index) or moved a slider or a scroll bar (value)
    Drop,     // files dropped onto the control: path is the first of them
};

struct EventArgs {
    int value = 0;
    std::string path{};
};

// Runs the handler of `event` on control `id`; returns whether one ran. An event that no handler
// takes is ignored, as the rules give it nothing to do.
bool HandleControlEvent(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args = {});

// Whether any control named `name` has a handler for `event`: the window tracks the mouse and
// accepts drops only where something listens.
bool TakesEvent(std::string_view name, ControlEvent event);

// Whether the control with this identity, at its index, has a handler for `event`.
bool TakesEventAt(const ControlId& id, ControlEvent event);

// Every control name the event tables handle an event of, for the check that the form has each.
std::vector<std::string_view> ControlsWithEvents();

// The control the rules gave the keyboard focus, kMainForm for none.
ControlId FocusedControl(const Form& form);

// The folder list's entry above its subfolders: its index in a Change event, going one folder up.
inline constexpr int kParentFolderEntry = -1;

} // namespace vk2
