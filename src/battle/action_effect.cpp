/*
 * Plays the flash and shake shown when a command lands: a sound, then a run of frames that blink
 * borders or transparency and, for physical actions, shake the pictures. PlayActionEffect resets
 * game.form.actionEffect, chooses the slots to animate and records each picture's resting
 * rectangle. It then calls ShowFrame once per frame, and ShowFrame hands each animated slot to
 * BlinkFrame and ShakePicture. The last frame, j equal to frames, clears transparency, gives the
 * border back its element colour and puts the picture back at rest.
 */
#include "battle/action_effect.h"

#include <array>

#include "battle/targeting.h"
#include "game/elements.h"
#include "game/game.h"

namespace vk2 {
namespace {

struct Shake {
    int left;
    int top;
};

// The picture's shake, by frame: it swings 10 pixels to either side and comes back to rest.
//                                  left  top
constexpr auto kShakes = std::to_array<Shake>({
    {5, 0},   // 0
    {0, 5},   // 1
    {-10, 0}, // 2
    {0, -10}, // 3
    {10, 0},  // 4
    {0, 10},  // 5
    {-10, 0}, // 6
    {0, -10}, // 7
    {10, 0},  // 8
    {0, 10},  // 9
    {-10, 0}, // 10
    {0, -10}, // 11
    {10, 0},  // 12
    {0, 10},  // 13
    {-5, 0},  // 14
    {0, -5},  // 15
});

// A single slot animates only if it is a battle slot. kMarkedSlots animates every battle slot that
// holds a valid mark.
void MarkAnimatedSlots(Game& game, SlotIndex slot, PerSlot<bool>& animated) {
    animated.fill(false);
    if (slot != kMarkedSlots) {
        if (IsBattleSlot(slot)) animated[slot] = true;
        return;
    }
    for (SlotIndex i = 0; i < kBattleSlots; ++i) animated[i] = HasValidMark(game, i);
}

void BlinkFrame(Game& game, SlotIndex slot, int j) {
    ActionEffect& effect = game.form.actionEffect;
    const auto s = static_cast<std::size_t>(slot);
    Frame& frame = game.form.ViewFrame[s];
    const Colour a = effect.colourA;
    const Colour b = effect.colourB;
    // With only colourB the marker, the picture blinks by transparency while its border holds
    // colourA from frame 0 on.
    if (b == kBlinkMarker && j == 0 && a != kBlinkMarker) frame.borderColour = a;
    // A zero half period has no blink to show; the frame only gets its colours back at the end.
    if (!(a == kBlinkMarker && b == kBlinkMarker) && effect.halfPeriod > 0) {
        // Example: with halfPeriod 3, g runs 0 to 5. Frames 0, 6 and 12 show colourB, or the
        // picture opaque. Frames 3, 9 and 15 show colourA, or the picture transparent.
        const int g = j % (2 * effect.halfPeriod);
        if (g == 0) {
            if (b == kBlinkMarker)
                effect.transparent[s] = false;
            else
                frame.borderColour = b;
        } else if (g == effect.halfPeriod) {
            if (b == kBlinkMarker)
                effect.transparent[s] = true;
            else
                frame.borderColour = a;
        }
    }
    // The last frame undoes whatever state the blink left.
    if (j == effect.frames) {
        effect.transparent[s] = false;
        frame.borderColour = ElementColour(game.f.element[s]);
    }
}

void ShakePicture(Game& game, SlotIndex slot, int j, const Rect& rest) {
    ActionEffect& effect = game.form.actionEffect;
    const auto s = static_cast<std::size_t>(slot);
    Rect& rect = game.form.View[s].rect;
    // Each entry is a step, not a position. After frame 0 the picture is 5 right; after frame 2 it
    // is 5 left. The 16 steps sum to zero. Frames past 16 do not move it.
    if (j < static_cast<int>(kShakes.size())) {
        rect.left += kShakes[static_cast<std::size_t>(j)].left;
        rect.top += kShakes[static_cast<std::size_t>(j)].top;
    }
    if (j == effect.frames) {
        rect.left = rest.left;
        rect.top = rest.top;
    }
    // Both offsets are 0 after the last frame, since the rectangle was put back at rest.
    effect.shakeLeft[s] = rect.left - rest.left;
    effect.shakeTop[s] = rect.top - rest.top;
}

void ShowFrame(Game& game, int j, const PerSlot<Rect>& rest) {
    ActionEffect& effect = game.form.actionEffect;
    effect.frame = j;
    for (SlotIndex i = 0; i < kSlots; ++i) {
        if (!effect.animated[i]) continue;
        BlinkFrame(game, i, j);
        // Only physical actions shake; every animated slot blinks.
        if (IsPhysical(game.actionKind)) ShakePicture(game, i, j, rest[i]);
    }
}

} // namespace

void PlaySoundEffect(Game& game, int n) {
    const MenuItem* off = game.form.menus.find("mnuSEoff");
    // A missing mnuSEoff item leaves the sound on.
    if (off != nullptr && off->checked) return;
    game.platform.playSound(n);
}

void PlayActionEffect(Game& game, SlotIndex slot, int frames, int halfPeriod, Colour colourA, Colour colourB,
                      int sound) {
    ActionEffect& effect = game.form.actionEffect;
    // The effect is replaced whole, so members the braces do not list are value-initialized rather
    // than kept from the last effect.
    effect = ActionEffect{true, 0, frames, halfPeriod, colourA, colourB};
    MarkAnimatedSlots(game, slot, effect.animated);

    // Resting rectangles are taken before any frame moves a picture, so ShakePicture can restore
    // them exactly.
    PerSlot<Rect> rest{};
    for (std::size_t i = 0; i < rest.size(); ++i) rest[i] = game.form.View[i].rect;

    PlaySoundEffect(game, sound);
    // For example, a speed slider at 20 waits 60 ms before each frame.
    const int waitMs = game.form.Idou.value * 3;
    if (!game.platform.showsFrames()) {
        // The frames only blink and shake the pictures: the boxes are read at the first wait as
        // at every other, and the last frame leaves every picture as it was.
        if (frames >= 0) {
            game.platform.pause(waitMs);
            ShowFrame(game, frames, rest);
        }
    } else {
        // frames + 1 frames are shown, 0 through frames. A negative count shows none.
        for (int j = 0; j <= frames; ++j) {
            game.platform.pause(waitMs);
            ShowFrame(game, j, rest);
            game.platform.repaint();
        }
    }
    effect.running = false;
}

} // namespace vk2
