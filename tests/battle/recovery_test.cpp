/*
 * Tests RecoverFighters, WithdrawFighters and WithdrawDuringAction on a battle built from one
 * analysed picture. SetUp registers a solid picture with the fake platform, analyses it into the
 * preview slot and enters it into slots 0, 1, 3 and 4, after which the start button is showing.
 * Tests then alter form fields and fighter data to mimic a battle's effects and check what each
 * call restores, clears or leaves alone. The recovery and withdrawal calls take menu item indices
 * naming one slot, a side, both sides or the preview, while WithdrawDuringAction takes a slot
 * index directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/clock.h"
#include "battle/recovery.h"
#include "core/text.h"
#include "files/entry.h"
#include "game/analysis.h"
#include "game/elements.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Two fighters a side entered as the entry panel enters them, the battle not yet started.
class RecoveryTest : public test::BattleTest {
  protected:
    // The ASSERTs end the test early, because every later expectation relies on a successful
    // analysis and four entered fighters.
    void SetUp() override {
        const std::string path = "/pictures/赤い花.png";
        t.platform.addSolidPicture(path, 40, 30, Rgb(200, 30, 10));
        game.previewPicturePath = path;
        game.f.filePath[kPreviewSlot] = path;
        ASSERT_EQ(AnalysePicture(game).kind, AnalysisOutcome::Kind::Analysed);
        // The same analysed fighter is entered into all four slots in the front row.
        for (const SlotIndex s : {0, 1, 3, 4}) EnterFighter(game, s, kFrontRow);
        ASSERT_TRUE(game.form.ReadyGo.visible);
    }

    // What a battle leaves behind: a fall, a changed element and level, statuses and modifiers.
    void Batter(SlotIndex s) {
        // HP "0" together with the hidden ViewUnder and the frame's border style 1 mimic a fallen
        // fighter.
        game.form.HP[s].text = "0";
        game.form.MP[s].text = "3";
        game.form.ViewUnder[s].visible = false;
        game.form.ViewFrame[s].borderStyle = 1;
        // Adding 1 mod 10 always gives an element other than the base one, so restoring the base
        // element can be observed.
        f.element[s] = (f.baseElement[s] + 1) % 10;
        f.level[s] = 7;
        f.attackMod[s] = -40;
        f.tension[s] = 90;
        // Every counter is set to a non-zero value, so the check after recovery covers each of
        // them.
        for (int k = 0; k < kCounters; ++k) f.counter(s, k) = 4;
    }
};

TEST_F(RecoveryTest, RecoveringAFallenFighterRestoresItButKeepsItsLevel) {
    Batter(1);
    // The fighter gets its base element, full HP and MP, tension 50 and a zero modifier back,
    // while its level stays at 7.
    RecoverFighters(game, 1);
    EXPECT_TRUE(game.form.ViewUnder[1].visible);
    EXPECT_EQ(game.form.ViewFrame[1].borderStyle, 0);
    EXPECT_EQ(f.element[1], f.baseElement[1]);
    EXPECT_EQ(game.form.ViewFrame[1].borderColour, ElementColour(f.baseElement[1]));
    EXPECT_EQ(game.form.HP[1].text, Num(f.maxHp[1]));
    EXPECT_EQ(game.form.MP[1].text, Num(f.maxMp[1]));
    EXPECT_EQ(f.tension[1], 50);
    EXPECT_EQ(f.attackMod[1], 0);
    EXPECT_EQ(f.level[1], 7);
    for (int k = 0; k < kCounters; ++k) EXPECT_EQ(f.counter(1, k), 0) << "counter " << k;
}

TEST_F(RecoveryTest, RecoveryLeavesEmptySlotsAndEntriesAlone) {
    // The whole form is copied so that fields of the empty slot can be compared after the call.
    const Form before = game.form;
    RecoverFighters(game, 2); // slot 2 is empty
    EXPECT_EQ(game.form.HP[2].text, before.HP[2].text);
    EXPECT_EQ(game.form.ViewFrame[2].borderStyle, before.ViewFrame[2].borderStyle);

    Batter(0);
    // While an entry is under way, recovery leaves the battered fighter's HP at "0".
    game.phase = EntryPhase(1); // an entry is under way
    RecoverFighters(game, 0);
    EXPECT_EQ(game.form.HP[0].text, "0");
}

// Only "左右 全員" ends the field effect; during its turn the actor's chosen command is dropped.
TEST_F(RecoveryTest, BothSidesEndTheFieldEffectAndTheActorLosesItsCommand) {
    // The background is given a colour other than kButtonFace so that its reset can be seen.
    game.form.backColour = Rgb(1, 2, 3);
    game.fieldEffectTurns = 4;
    // One side's recovery leaves the field effect's four turns running.
    RecoverFighters(game, kLeftSideItem);
    EXPECT_EQ(game.fieldEffectTurns, 4);

    game.phase = TurnPhase(3);
    game.actionCode = 1;
    RecoverFighters(game, kBothSidesItem);
    EXPECT_EQ(game.form.backColour, kButtonFace);
    EXPECT_EQ(game.fieldEffectTurns, 0);
    EXPECT_EQ(game.actionCode, kNoAction);
    // The turn phase is kept; only the actor's action code is cleared.
    EXPECT_EQ(game.phase, TurnPhase(3));
}

TEST_F(RecoveryTest, WithdrawingOneFighterStopsTheBattleAndOffersANewStart) {
    StartBattle(game);
    ASSERT_EQ(game.phase, kPhaseClockRuns);
    // Item 6 names slot 4; withdrawing that one fighter ends the battle and clears its panel, name
    // and file path.
    WithdrawFighters(game, 6); // slot 4
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_TRUE(game.form.ReadyGo.visible);
    EXPECT_FALSE(game.form.ViewUnder[4].visible);
    EXPECT_TRUE(game.form.Chara[4].caption.empty());
    EXPECT_TRUE(f.filePath[4].empty());
    EXPECT_EQ(game.form.Message[4].text, "退場！");
    // The save, recover and close items for the same index are disabled along with the withdrawal.
    for (const char* menu : {"mnuSave", "mnuRecover", "mnuClose"})
        EXPECT_FALSE(game.form.menus.find(menu, 6)->enabled) << menu;
}

TEST_F(RecoveryTest, WithdrawalInsideAnActionKeepsTheBattleRunning) {
    StartBattle(game);
    game.phase = TurnPhase(0);
    // Both right-side fighters are removed, yet the turn phase stays and the start button keeps
    // its start caption.
    WithdrawDuringAction(game, 3);
    WithdrawDuringAction(game, 4);
    EXPECT_EQ(game.phase, TurnPhase(0));
    EXPECT_EQ(game.form.ReadyGo.caption, kStartCaption);
    EXPECT_FALSE(game.form.ViewUnder[3].visible);
    EXPECT_FALSE(game.form.ViewUnder[4].visible);
}

TEST_F(RecoveryTest, WithdrawingASideTellsThatSideAndHidesTheOther) {
    // Withdrawing the right side hides the left side's messages and the start button and sets
    // sidePresent[1] to 0.
    WithdrawFighters(game, kRightSideItem);
    EXPECT_EQ(game.form.Message[3].text, "退場！");
    EXPECT_EQ(game.form.Message[4].text, "退場！");
    EXPECT_FALSE(game.form.Message[0].visible);
    EXPECT_FALSE(game.form.Message[1].visible);
    EXPECT_FALSE(game.form.ReadyGo.visible);
    EXPECT_FALSE(game.form.menus.find("mnuClose", kRightSideItem)->enabled);
    EXPECT_EQ(game.sidePresent[1], 0);
}

// The preview slot is emptied while the battle slots and the battle are left as they are.
TEST_F(RecoveryTest, WithdrawingThePreviewOnlyEmptiesThePanel) {
    // The entry phase and the preview's file path stay as they are; only the preview's panel,
    // commands and item list are emptied.
    game.phase = EntryPhase(2);
    WithdrawFighters(game, kPreviewItem);
    EXPECT_FALSE(game.form.ViewUnder[kPreviewSlot].visible);
    EXPECT_EQ(game.form.ViewFrame[kPreviewSlot].borderStyle, 1);
    EXPECT_EQ(game.form.Command[kPreviewSlot].count(), 0);
    EXPECT_EQ(game.form.ItemPrev.count(), 0);
    EXPECT_EQ(game.phase, EntryPhase(2));
    EXPECT_FALSE(f.filePath[kPreviewSlot].empty());
}

} // namespace
} // namespace vk2
