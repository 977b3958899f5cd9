// Where the window's controls stand: the six battle slots with their frames, pictures and side
// panels, the entry panel beside the slot being entered, and the background picture, for the
// client size kept in the form (form.clientWidth x form.clientHeight, W x H below) and the party
// sizes. The battle rules, the entry flow and the window's handlers all place controls through
// these functions; the window then only shows the rects they wrote.
//
// All positions are pixels of the client area, except for controls inside another control (a
// side panel's lists, the picture inside its box), which are relative to that control.
#pragma once

#include "core/slots.h"

namespace vk2 {

struct Game;

// The window's Resize: places every battle slot (PlaceSlotPanels and FitPicture for each), the
// start and cancel buttons, the entry panel and the preview frame, reloads and fits the
// background, hides the picture scroll bars, redraws the chart and gives the focus to LetsClose.
// Also run after a party size changes. Does nothing while the client height is 0.
void LayoutWindow(Game& game);

// The horizontal place of a slot's frame and side panel by the fighter's position (sides of two
// or three; a lone member is placed by LayoutWindow), then the controls around them: the Mode box,
// WinCh inside the panel, the HP/MP numbers, the tension bar, the marker beside the frame and the
// message box. Reads the frame's size and top as LayoutWindow left them.
void PlaceSlotPanels(Game& game, SlotIndex slot);

// Sizes the picture of slot 0-6 in its frame: with "画像のリサイズ" on it is scaled to fit the frame
// less its 5-pixel margin and centred; with it off it keeps its natural size, centred on each axis
// where it fits and at the box's edge where it does not (the scroll bars pan it then). A battle
// slot's target cursor, which lives inside the picture box, follows the marker beside the frame.
void FitPicture(Game& game, SlotIndex slot);

// The scroll bars' Change: they pan the picture of scrollSlot, shown at its natural size, to minus
// their value (kept within 0 to their maximum). A hidden bar leaves its axis alone: the picture
// fits that way and stays centred.
void PanPicture(Game& game);

// Places the entry panel next to the slot being entered, with the preview frame over that slot and
// the preview status sheets beside it; outside an entry parks them at Exi's left, just outside
// the window, and empties the sheets. Also ends the background-choice layout.
void PlaceEntryPanel(Game& game);

// Sizes and centres the background picture Field to the window, keeping its proportions, from the
// natural size in Field's picture source. A background over 5000 pixels either way is not shown.
void FitBackground(Game& game);

// What became of reloading the background picture.
enum class BackgroundLoad {
    Shown,      // loaded, fitted and shown
    Unreadable, // not shown now; the path is kept (a folder not mounted may come back)
    TooLarge,   // removed as "背景なし" removes it, and said so in a message box
};

// Loads game.backgroundPath into Field and fits it (nothing to do for an empty path: Unreadable).
BackgroundLoad LoadBackground(Game& game);

// Places Message(slot) beside the slot's side panel and records `shifted` (0 or 1) in
// messageOffset. A lone member's box stands clear of its panel towards the middle; otherwise a
// shifted box moves one panel width, to the side given by the fighter's position.
void PlaceMessageBox(Game& game, SlotIndex slot, int shifted);

// The entry buttons for the random-entry mode and the side being entered: "前列" and "後列" side by
// side (the back row nearer the side's edge), or one wide "ランダム入場" while random entry is on.
// Captions, widths and lefts only; who shows them is the caller's business.
void PlaceEntryButtons(Game& game);

} // namespace vk2
