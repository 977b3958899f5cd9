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
    // Line breaks (CR LF) start new lines; otherwise the box holds one line.
    bool multiLine = false;
    // The player reads the box but cannot type into it.
    bool locked = false;
    // Numbers stand against the right edge.
    bool alignRight = false;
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
    // No back colour: what lies below shows round the caption.
    bool transparent = false;
};

// How the window draws a Frame.
enum class FrameStyle {
    Panel,         // a titled group (caption at the top) on backColour, borderStyle 1 a line round it
    PictureBox,    // backColour with the source or the icon `picture` drawn over it
    Image,         // only the source, stretched to the rect
    BorderedLabel, // its whole face in borderColour (ViewFrame: the element colour round the
                   // picture), sunken while borderStyle is 1
};

// A frame, picture box, image or panel: something with a border and a place.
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
    FrameStyle style = FrameStyle::Panel;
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

// A scroll bar that pans a picture shown at its natural size.
struct ScrollBar {
    bool visible = false;
    Rect rect{};
    int max = 0;
    int largeChange = 1;
    int value = 0;
    bool enabled = true;
};

// A slider; the speed slider's value times 3 is the wait in ms of each hit animation frame.
struct Slider {
    int value = 5;
    int min = 1;
    int max = 10;
    bool visible = true;
    Rect rect{};
    bool enabled = true;
};

// The battle clock's timer: it has no place on the screen.
struct Timer {
    bool enabled = true;
    int intervalMs = 1000;
};

} // namespace vk2
