/*
 * Tests the menu handlers, each test on a fresh TestGame. It checks that every menu bar entry has
 * a matching handler entry, and which clicks are refused. It also checks how option, indexed,
 * pause, display and dialog items change the form and the game. Each test clicks through
 * ClickMenuItem or OpenMenu by item name and index. It then reads the menus' checked and enabled
 * flags, the form's controls, and the music commands the platform recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/clock.h"
#include "game/game.h"
#include "support/test_support.h"
#include "window/menu_handlers.h"

namespace vk2 {
namespace {

class MenuHandlersTest : public ::testing::Test {
  protected:
    test::TestGame t;
    Game& game = t.game;

    // The find result is dereferenced without a check, so the name and index must exist in the
    // menu table. Index -1 names an item that is not part of an array.
    MenuItem& Item(const std::string& name, int index = -1) { return *game.form.menus.find(name, index); }
    std::string PauseCaption() { return game.form.menus.findMenu("mnuPause")->caption; }
};

// The menu bar and the scripts reach every item through the same table.
TEST_F(MenuHandlersTest, EveryItemOfTheMenuBarHasItsHandler) {
    // A menu with no items takes the click itself, so its handler must be marked topLevel.
    for (const Menu& menu : game.form.menus.menus) {
        if (menu.items.empty()) {
            const MenuHandler* handler = FindMenuHandler(menu.name);
            ASSERT_NE(handler, nullptr) << menu.name;
            EXPECT_TRUE(handler->topLevel) << menu.name;
        }
        for (const MenuItem& item : menu.items) {
            // Separators have no handler to find.
            if (item.isSeparator()) continue;
            const MenuHandler* handler = FindMenuHandler(item.name);
            ASSERT_NE(handler, nullptr) << item.name;
            // A handler's indexed flag must match whether the item carries an index of 0 or more,
            // because ClickMenuItem refuses a mismatch either way.
            EXPECT_EQ(handler->indexed, item.index >= 0) << item.name;
            EXPECT_FALSE(handler->topLevel) << item.name;
        }
    }
}

TEST_F(MenuHandlersTest, GreyedItemsSeparatorsAndUnknownItemsTakeNoClick) {
    // ASSERT here: the refusal below only proves the greyed-item rule if the item starts disabled.
    ASSERT_FALSE(Item("mnuClose", 0).enabled);
    EXPECT_FALSE(ClickMenuItem(game, "mnuClose", 0));
    EXPECT_FALSE(ClickMenuItem(game, "mnuOpen", 4));
    EXPECT_FALSE(ClickMenuItem(game, "mnuNoSuchItem"));
    EXPECT_FALSE(ClickMenuItem(game, "mnuBooty", 3)); // a single item clicked as an array
    EXPECT_FALSE(ClickMenuItem(game, "mnuAuto"));     // an array item clicked without its index
    // With the pause menu greyed, a click is refused even while the clock runs, so the caption
    // never switches to 再開.
    game.form.menus.findMenu("mnuPause")->enabled = false;
    game.phase = kPhaseClockRuns;
    EXPECT_FALSE(ClickMenuItem(game, "mnuPause"));
    EXPECT_EQ(PauseCaption(), "ポーズ");
}

TEST_F(MenuHandlersTest, RuleOptionsOnlyToggleTheirCheckMarks) {
    for (const char* name : {"mnuBooty", "mnuNotLvup", "mnuSEoff", "mnuResize"}) {
        const bool before = Item(name).checked;
        EXPECT_TRUE(ClickMenuItem(game, name)) << name;
        EXPECT_NE(Item(name).checked, before) << name;
        ClickMenuItem(game, name);
        EXPECT_EQ(Item(name).checked, before) << name;
    }
    // None of the four toggles sends anything to the music device.
    EXPECT_TRUE(t.platform.musicCommands.empty());
}

TEST_F(MenuHandlersTest, IndexedItemsReachTheirHandlersWithTheirIndex) {
    ClickMenuItem(game, "mnuFiritem", 0);
    EXPECT_EQ(game.herbOption(), 0);
    // Index 6 of mnuNinzu sets the right side's party to 3 and checks that entry.
    ClickMenuItem(game, "mnuNinzu", 6);
    EXPECT_EQ(game.partySize[1], 3);
    EXPECT_TRUE(Item("mnuNinzu", 6).checked);
    // mnuOpen index 5 starts the entry into slot 3.
    ClickMenuItem(game, "mnuOpen", 5);
    EXPECT_EQ(game.phase, EntryPhase(3)); // the entry into the first right slot is under way
}

// "ポーズ" works only in a battle; opening the music menu or choosing a background pauses a running
// battle first, and leaves a paused one paused.
TEST_F(MenuHandlersTest, TheMusicMenuAndTheBackgroundPauseARunningBattle) {
    // Outside a battle, neither the pause click nor opening the music menu changes anything.
    ClickMenuItem(game, "mnuPause");
    EXPECT_EQ(PauseCaption(), "ポーズ");
    OpenMenu(game, "mnuBGMs");
    EXPECT_EQ(PauseCaption(), "ポーズ");

    game.phase = kPhaseClockRuns;
    // Opening a menu other than the music menu leaves the running clock alone.
    OpenMenu(game, "mnuHyouji");
    EXPECT_EQ(PauseCaption(), "ポーズ");
    // The first opening pauses: the caption turns to 再開 and ATB is disabled. A second opening
    // keeps the battle paused rather than toggling it back.
    OpenMenu(game, "mnuBGMs");
    EXPECT_EQ(PauseCaption(), "再開");
    EXPECT_FALSE(game.form.ATB.enabled);
    OpenMenu(game, "mnuBGMs");
    EXPECT_EQ(PauseCaption(), "再開");

    // Clicking pause while paused resumes the battle and enables ATB again.
    ClickMenuItem(game, "mnuPause");
    EXPECT_EQ(PauseCaption(), "ポーズ");
    EXPECT_TRUE(game.form.ATB.enabled);
    // Choosing a background pauses the running battle again and shows NoField.
    ClickMenuItem(game, "mnuField");
    EXPECT_EQ(PauseCaption(), "再開");
    EXPECT_TRUE(game.form.NoField.visible);
}

TEST_F(MenuHandlersTest, HidingNumbersSparesEmptySlotsAndNumbersMadeUnreadable) {
    test::PutOnField(game, {3, 4});
    game.form.HPMP[4].backColour = kBlack; // its numbers were made unreadable
    ClickMenuItem(game, "mnuNHPMP", 1);
    EXPECT_TRUE(Item("mnuNHPMP", 1).checked);
    // Index 1 hides all of slots 3 to 5, the empty slot 5 included.
    for (SlotIndex s = 3; s < 6; ++s) {
        EXPECT_FALSE(game.form.HPMP[s].visible) << s;
        EXPECT_FALSE(game.form.HP[s].visible) << s;
        EXPECT_FALSE(game.form.MP[s].visible) << s;
    }
    // Unchecking shows only what belongs. Slot 3 shows everything. Slot 4 shows its HPMP label but
    // not its black-backed numbers. The empty slot 5 stays hidden.
    ClickMenuItem(game, "mnuNHPMP", 1);
    // slot, HPMP shown, HP and MP shown
    const std::vector<std::tuple<SlotIndex, bool, bool>> expected{
        {3, true, true}, {4, true, false}, {5, false, false}};
    for (const auto& [s, labels, numbers] : expected) {
        EXPECT_EQ(game.form.HPMP[s].visible, labels) << s;
        EXPECT_EQ(game.form.HP[s].visible, numbers) << s;
        EXPECT_EQ(game.form.MP[s].visible, numbers) << s;
    }
    EXPECT_TRUE(game.form.HP[0].visible); // the other side is left alone
}

// Both boxes stand centred in the window; a second "バージョン情報" hides the version box again.
TEST_F(MenuHandlersTest, TheSpeedFrameAndTheVersionBoxOpenInTheMiddle) {
    ClickMenuItem(game, "mnuSokudo");
    EXPECT_TRUE(game.form.Sokudo.visible);
    // Each expected position is the window's centre (356, 228) less half the box's size. The speed
    // frame, for example, is 216 by 66, so its top-left corner lands at 248, 195.
    EXPECT_EQ(game.form.Sokudo.rect.left, 356 - 108);
    EXPECT_EQ(game.form.Sokudo.rect.top, 228 - 33);
    ClickMenuItem(game, "mnuVersion");
    EXPECT_TRUE(game.form.Version.visible);
    EXPECT_EQ(game.form.Version.rect.left, 356 - 162);
    EXPECT_EQ(game.form.Version.rect.top, 228 - 42);
    ClickMenuItem(game, "mnuVersion");
    EXPECT_FALSE(game.form.Version.visible);
}

TEST_F(MenuHandlersTest, AGreyedMenuTakesNoClickOnItsItems) {
    // Greying the parent menu refuses the click on its item. The check mark stays as it was,
    // checked from the start.
    game.form.menus.findMenu("mnuConfig")->enabled = false;
    EXPECT_FALSE(ClickMenuItem(game, "mnuBooty"));
    EXPECT_TRUE(Item("mnuBooty").checked);
}

} // namespace
} // namespace vk2
