/*
 * PlayActionEffect is tested by recording, at every repaint, the target slot's frame border colour
 * and the effect's transparency and shake offsets. Those per-frame sequences are then compared
 * with expected ones. The fixture makes slot 3 a fire fighter whose picture sits at (100, 50).
 * Each test sets actionKind and checks the result: a colour blink for kind 0, a shake with
 * transparency blinking for kinds 2 and 3.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/action_effect.h"
#include "battle/targeting.h"
#include "game/elements.h"
#include "game/game.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Records what the window would draw at each frame of the animation.
class ActionEffectTest : public test::BattleTest {
  protected:
    static constexpr SlotIndex kSlot = 3;
    static constexpr Colour kColourA = Rgb(200, 0, 0);
    static constexpr Colour kColourB = Rgb(0, 0, 200);

    ActionEffectTest() {
        game.f.element[kSlot] = kFire;
        game.form.View[kSlot].rect = {100, 50, 80, 80};
        // Each repaint appends one sample to every vector, so a vector's length equals the number
        // of frames drawn.
        t.platform.onRepaint = [this] {
            const ActionEffect& effect = game.form.actionEffect;
            colours.push_back(game.form.ViewFrame[kSlot].borderColour);
            transparent.push_back(effect.transparent[kSlot]);
            shakeLeft.push_back(effect.shakeLeft[kSlot]);
            shakeTop.push_back(effect.shakeTop[kSlot]);
        };
    }

    std::vector<Colour> colours;
    std::vector<bool> transparent;
    std::vector<int> shakeLeft;
    std::vector<int> shakeTop;
};

TEST_F(ActionEffectTest, ASpellBlinksBetweenItsColoursWithoutShaking) {
    game.actionKind = 0;
    PlayActionEffect(game, kSlot, 8, 2, kColourA, kColourB, 5);
    const Colour a = kColourA;
    const Colour b = kColourB;
    // Eight steps with a blink length of 2 give the colours in pairs starting from the second one.
    // A ninth repaint then restores the fire element's colour.
    EXPECT_EQ(colours, (std::vector<Colour>{b, b, a, a, b, b, a, a, ElementColour(kFire)}));
    EXPECT_EQ(shakeLeft, std::vector<int>(9, 0));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    // Each of the nine frames pauses for three times the Idou value.
    EXPECT_EQ(t.platform.pauses, std::vector<int>(9, game.form.Idou.value * 3));
    EXPECT_FALSE(game.form.actionEffect.running);
}

TEST_F(ActionEffectTest, APhysicalBlowShakesThePictureAndBlinksByTransparency) {
    game.actionKind = 2;
    PlayActionEffect(game, kSlot, 16, 2, kColourA, kBlinkMarker, 0);
    // The shake swings ±5, with the vertical sequence lagging the horizontal one by a frame. The
    // trailing zeros are the picture coming back to rest.
    EXPECT_EQ(shakeLeft, (std::vector<int>{5, 5, -5, -5, 5, 5, -5, -5, 5, 5, -5, -5, 5, 5, 0, 0, 0}));
    EXPECT_EQ(shakeTop, (std::vector<int>{0, 5, 5, -5, -5, 5, 5, -5, -5, 5, 5, -5, -5, 5, 5, 0, 0}));
    EXPECT_EQ(transparent, (std::vector<bool>{false, false, true, true, false, false, true, true, false,
                                              false, true, true, false, false, true, true, false}));
    EXPECT_EQ(colours.front(), kColourA);
    EXPECT_EQ(colours.back(), ElementColour(kFire));
    // The shake lives only in the effect's offsets, so the picture's own rect keeps its fixture
    // position.
    EXPECT_EQ(game.form.View[kSlot].rect.left, 100);
    EXPECT_EQ(game.form.View[kSlot].rect.top, 50);
}

TEST_F(ActionEffectTest, AShortShakeStillEndsWithThePictureInPlace) {
    game.actionKind = 3;
    PlayActionEffect(game, kSlot, 3, 4, kBlinkMarker, kBlinkMarker, 0);
    // After 5, 5, −5 the fourth sample is 0, so a shake cut short after three frames still ends at
    // rest.
    EXPECT_EQ(shakeLeft, (std::vector<int>{5, 5, -5, 0}));
    EXPECT_EQ(game.form.View[kSlot].rect.left, 100);
    EXPECT_EQ(game.form.View[kSlot].rect.top, 50);
}

TEST_F(ActionEffectTest, TheMarkedSlotsArgumentAnimatesValidTargetsOnlyAndSoundOffIsSilent) {
    constexpr Colour kUntouched = Rgb(1, 2, 3);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        game.form.ViewFrame[s].borderColour = kUntouched;
        game.f.element[s] = kWater;
    }
    // Only the white mark at slot 1 is animated. The grey mark at slot 4 and the unmarked slots
    // keep their untouched border colour.
    Mark(1);
    Mark(4, kGreyMark);
    // With mnuSEoff checked, sound 9 is never played.
    game.form.menus.find("mnuSEoff")->checked = true;
    PlayActionEffect(game, kMarkedSlots, 4, 2, kColourA, kColourB, 9);
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        EXPECT_EQ(game.form.ViewFrame[s].borderColour, s == 1 ? ElementColour(kWater) : kUntouched) << s;
    EXPECT_TRUE(Sounds().empty());
}

} // namespace
} // namespace vk2
