// The window's controls as plain data. The rules read and write these exactly as they would the
// widgets; the Qt window only shows them and forwards events.
//
// Every kind has a rect (relative to the control it sits in), a visibility and an enabled state,
// so one sync function per kind can show any control of that kind.
#pragma once

#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/image.h"
#include "core/list_box.h"
#include "core/rect.h"

namespace vk2 {

// Lengths the rules give in twips (inside a panel or the entry frame) become pixels here, and
// only here.
inline constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// What a picture control shows, always drawn at the size of its rect: a picture file (a fighter's
// picture, the background), or an image the rules drew themselves (the ability chart).
struct PictureSource {
    std::string path{}; // empty: no file
    int width = 0;      // the file's natural size, 0 while unknown
    int height = 0;
    RgbImage image{}; // drawn by the rules; shown when there is no path
};

struct TextBox {
    std::string text;
    bool visible = true;
    Rect rect{};
    Colour backColour = kWhite;
    // The number the text was last read as, beside the text it was read from: the HP and MP boxes
    // are read at every step of an action, and the text stays what the rules see.
    mutable std::string readText{};
    mutable std::int64_t readValue = 0;
    Colour foreColour = kBlack;
    bool enabled = true;
};

struct Label {
    std::string caption;
    bool visible = true;
    Colour foreColour = kBlack;
    Colour backColour = kButtonFace;
    Rect rect{};
    bool enabled = true;
    // The caption's size in points; 0 for the window's ordinary font.
    int fontPoints = 0;
};

// A frame, picture box or panel: something with a border and a place. A bordered label such as
// ViewFrame is one too: its face shows borderColour.
struct Frame {
    int borderStyle = 1;
    Colour borderColour = kBlack;
    bool visible = true;
    Rect rect{};
    // The icon drawn in a picture box: its index in the icon strip, -1 for none.
    int picture = -1;
    // A panel's title.
    std::string caption{};
    Colour backColour = kButtonFace;
    bool enabled = true;
    // The picture shown (View, Field, Chart), drawn over the back colour.
    PictureSource source{};
};

struct Button {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    Rect rect{};
};

// A list with an edit field: a selected entry shows its own text, otherwise the box shows `text`
// (the recent-files box's "最近使ったファイル"). The list part is an ordinary ListBox, so the
// rules keep reading entries and the selection the same way.
struct ComboBox : ListBox {
    std::string text{};
};

// The battle clock's timer.
struct Timer {
    bool enabled = true;
    int intervalMs = 1000;
};

} // namespace vk2
