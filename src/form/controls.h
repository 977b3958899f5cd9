// The window's controls as plain data. The rules read and write these exactly as they would the
// widgets; the Qt window only shows them and forwards events.
#pragma once

#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/list_box.h"
#include "core/rect.h"

namespace vk2 {

struct TextBox {
    std::string text;
    bool visible = true;
    Rect rect{};
    Colour backColour = kWhite;
    // The number the text was last read as, beside the text it was read from: the HP and MP boxes
    // are read at every step of an action, and the text stays what the rules see.
    mutable std::string readText{};
    mutable std::int64_t readValue = 0;
};

struct Label {
    std::string caption;
    bool visible = true;
    Colour foreColour = kBlack;
    Colour backColour = kButtonFace;
    Rect rect{};
};

// A frame, picture box or panel: something with a border and a place.
struct Frame {
    int borderStyle = 1;
    Colour borderColour = kBlack;
    bool visible = true;
    Rect rect{};
    // The icon drawn in a picture box: its index in the icon strip, -1 for none.
    int picture = -1;
    // A panel's title.
    std::string caption{};
};

struct Button {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    Rect rect{};
};

// The battle clock's timer.
struct Timer {
    bool enabled = true;
    int intervalMs = 1000;
};

} // namespace vk2
