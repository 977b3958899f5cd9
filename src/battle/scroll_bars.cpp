/*
 * Places the two shared scroll bars, HScroll and VScroll, along the outer edges of a slot's frame
 * and records the slot in scrollSlot. A bar takes a range and becomes visible only when the
 * picture is wider (or taller) than the frame less 10 pixels. Otherwise that bar's range and
 * visibility are left as they were.
 */
#include "battle/scroll_bars.h"

#include <cstdint>

#include "core/numbers.h"
#include "game/control_state.h"
#include "game/game.h"
#include "game/turn.h"

namespace vk2 {
namespace {

inline constexpr int kScrollBarThickness = 16;

void SetScrollRange(ScrollBar& bar, int pictureSize, int boxSize, int pictureOffset) {
    // The range is how far the picture overhangs its box: a 400-wide picture in a 200-wide box
    // gives max 200, and largeChange round-half-even(200 / 10 + 1) = 21.
    bar.max = pictureSize - boxSize;
    bar.largeChange = static_cast<int>(RoundHalfEven(bar.max / 10.0 + 1));
    // The picture sits at a negative offset when scrolled, so a left of -50 shows as value 50.
    bar.value = -pictureOffset;
    bar.visible = true;
}

} // namespace

// The bars run along the frame's outer edges: below it (above it for a side's third member) and
// on its outer side.
void PlaceScrollBarsAlongFrame(Game& game, SlotIndex slot) {
    game.scrollSlot = static_cast<std::int16_t>(slot);
    // While an entry is under way, the preview slot's bars go where the slot named by the phase
    // value would have them.
    const SlotIndex placed = slot == kPreviewSlot && EnteringSlot(game.phase) >= 0 ? game.phase : slot;
    const Rect frame = game.form.ViewFrame[slot].rect;
    const Rect box = game.form.ViewUnder[slot].rect;
    const Rect picture = game.form.View[slot].rect;
    ScrollBar& h = game.form.HScroll;
    ScrollBar& v = game.form.VScroll;
    // The minus 1 lays the bar over the frame's bottom border rather than one pixel below it.
    h.rect.top = placed % 3 == 2 ? frame.top - kScrollBarThickness : frame.top + frame.height - 1;
    v.rect.left = SideOf(placed) == 0 ? frame.left - kScrollBarThickness : frame.left + frame.width - 1;
    if (game.f.pictureWidth[slot] > frame.width - 10) {
        h.rect.left = frame.left;
        h.rect.width = frame.width;
        SetScrollRange(h, game.f.pictureWidth[slot], box.width, picture.left);
    }
    if (game.f.pictureHeight[slot] > frame.height - 10) {
        v.rect.top = frame.top;
        v.rect.height = frame.height;
        SetScrollRange(v, game.f.pictureHeight[slot], box.height, picture.top);
    }
}

} // namespace vk2
