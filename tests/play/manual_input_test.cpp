/*
 * Drives the player's input handlers on a small battle and checks panels, marks, focus and menus
 * afterwards. It covers command list keys and confirmation, the item list and discarding, the
 * status sheet, the mode box and Auto menu, clearing marks, returning to the panel and pausing.
 * SetUpBattle puts four fighters with the same seven commands in slots 0, 1, 3 and 4, and gives
 * slot 0 two herbs and its turn. ManualInputTest builds that once per test, while table cases
 * build a fresh TestGame each, so no selection, mark or pause carries over.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/targeting.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/status_sheet.h"
#include "play/manual_input.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using Marks = std::array<int, kBattleSlots>; // CursorState of slots 0-5

// Indices into the command list SetUpBattle gives every fighter, in the same order.
enum Entry : int { kStrike, kPowerDrive, kGreyCrescent, kUseItem, kHandItem, kRetreat, kGuard };

// The WinCh button's caption while the commands show; kSheetShown is its caption while the status
// sheet or the item list shows.
constexpr const char* kCommandsShown = "ｽﾃｰﾀｽ参照";
constexpr const char* kSheetShown = "ｺﾏﾝﾄﾞ選択";

void SetUpBattle(Game& game) {
    test::PutOnField(game, {0, 1, 3, 4});
    for (SlotIndex s : {0, 1, 3, 4}) {
        game.form.ViewFrame[s].borderStyle = 0;
        game.f.maxHp[s] = 100;
        game.form.HP[s].text = "100";
        game.f.maxMp[s] = 50;
        game.form.MP[s].text = "50";
        // Slots 0 and 1 get position 1 and slots 3 and 4 position 2, so all four stand in the
        // front row.
        game.f.position[s] = s < 3 ? 1 : 2;
        for (const char* command : {"たたかう", "パワードライブ", "灰色三日月", "アイテム使用",
                                    "アイテムをわたす", "後退", "ぼうぎょ"})
            game.form.Command[s].add(command, 0);
    }
    // Slots 2 and 5 stay empty: their panel and HP/MP box are hidden.
    for (SlotIndex s : {2, 5}) {
        game.form.ViewUnder[s].visible = false;
        game.form.HPMP[s].visible = false;
    }
    // Every item list starts closed; slot 0's two herbs give the discard tests a count of 2 to
    // step down from.
    for (ListBox& items : game.form.Item) items.visible = false;
    game.form.Item[0].add("薬草", 0);
    game.form.Item[0].add("薬草", 0);
    // Slot 0 acts; every keyboard test below starts from this phase.
    game.phase = TurnPhase(0);
}

// Reads CursorState of every slot, so a whole marking pattern compares in one EXPECT_EQ; a marked
// slot reads 10 in these tests.
Marks States(const Game& game) {
    Marks m{};
    for (SlotIndex s = 0; s < kBattleSlots; ++s) m[s] = CursorState(game, s);
    return m;
}

// Two against two (slots 0, 1 and 3, 4), every fighter with the same commands; slot 0 has its
// turn and carries two herbs.
class ManualInputTest : public ::testing::Test {
  protected:
    ManualInputTest() { SetUpBattle(game); }

    void Choose(int entry) { game.form.Command[0].selected = entry; }

    // Declared before game, which binds to t.game.
    test::TestGame t;
    Game& game = t.game;
};

TEST_F(ManualInputTest, CommandKeysActOnTheirCodeModulo48) {
    struct Case {
        int keyCode;
        int selected; // afterwards, from entry 0
        bool paused;  // the pause menu reads "再開"
        int opposite; // CursorState of slot 3
    };
    // Keys act on their code modulo 48: '2' (50) and 2 step down one entry, '3' (51) confirms like
    // 13 and marks slot 3, and '.' (46) does nothing.
    const Case cases[] = {
        {'2', 1, false, 0},  {2, 1, false, 0},    {'b', 1, false, 0}, // 98 is 2 again
        {'.', 0, false, 0},  {' ', 0, true, 0},   {'P', 0, true, 0},  // 80 is 32: pause
        {13, 0, false, 10},  {'=', 0, false, 10},                     // 61 is 13: confirm
        {'3', 0, false, 10},
    };
    for (const Case& c : cases) {
        // A fresh game per key, so a pause from one key does not carry into the next.
        test::TestGame fresh;
        Game& g = fresh.game;
        SetUpBattle(g);
        g.form.Command[0].selected = kStrike;
        CommandListKey(g, 0, c.keyCode);
        EXPECT_EQ(g.form.Command[0].selected, c.selected) << "key " << c.keyCode;
        EXPECT_EQ(g.form.menus.findMenu("mnuPause")->caption == "再開", c.paused) << "key " << c.keyCode;
        EXPECT_EQ(CursorState(g, 3), c.opposite) << "key " << c.keyCode;
    }
}

TEST_F(ManualInputTest, CommandListStopsAtItsEnds) {
    Choose(kGuard);
    // At the last entry, '2' keeps the selection there.
    CommandListKey(game, 0, '2');
    EXPECT_EQ(game.form.Command[0].selected, kGuard);

    Choose(kStrike);
    // '5' on the first entry clears the selection and hands focus to the WinCh button.
    CommandListKey(game, 0, '5');
    EXPECT_EQ(game.form.Command[0].selected, -1);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::WinCh, 0}));
}

TEST_F(ManualInputTest, ConfirmingACommandMarksWhatItReaches) {
    struct Case {
        const char* what;
        SlotIndex actor;
        int entry;
        Marks expected;
        Focus focus;
    };
    // An unselected list confirms as a strike. In these cases focus lands on the first marked slot
    // in slot order, so the everybody case focuses slot 0.
    const Case cases[] = {
        {"nothing selected: strike, over to the right",
         0,
         -1,
         {0, 0, 0, 10, 0, 0},
         {FocusControl::ViewUnder, 3}},
        {"strike from the right, over to the left",
         4,
         kStrike,
         {0, 10, 0, 0, 0, 0},
         {FocusControl::ViewUnder, 1}},
        {"a whole enemy side", 0, kPowerDrive, {0, 0, 0, 10, 10, 0}, {FocusControl::ViewUnder, 3}},
        {"everybody", 0, kGreyCrescent, {10, 10, 0, 10, 10, 0}, {FocusControl::ViewUnder, 0}},
        {"the actor alone", 0, kGuard, {10, 0, 0, 0, 0, 0}, {FocusControl::ViewUnder, 0}},
    };
    for (const Case& c : cases) {
        test::TestGame fresh;
        Game& g = fresh.game;
        SetUpBattle(g);
        g.phase = TurnPhase(c.actor);
        g.form.Command[c.actor].selected = c.entry;
        CommandListKey(g, c.actor, '\r');
        EXPECT_EQ(States(g), c.expected) << c.what;
        EXPECT_EQ(g.form.focus, c.focus) << c.what;
        // A confirm without a selection leaves たたかう selected.
        EXPECT_EQ(g.form.Command[c.actor].selected, c.entry < 0 ? kStrike : c.entry) << c.what;
    }
}

TEST_F(ManualInputTest, FocusStaysWhileTheWindowIsInactive) {
    test::RecordingPlatform platform;
    // With the window inactive the marks still appear, but focus is not moved.
    platform.ownWindowActive = false;
    Game g{platform, t.random};
    SetUpBattle(g);
    CommandListKey(g, 0, '\r');
    EXPECT_EQ(g.form.focus, Focus{});
    EXPECT_EQ(CursorState(g, 3), 10);
}

TEST_F(ManualInputTest, AnItemCommandOpensTheItemList) {
    Choose(kUseItem);
    // Chara is hidden first to show that opening the list shows it again.
    game.form.Chara[0].visible = false;
    CommandListKey(game, 0, '1');
    EXPECT_TRUE(game.form.Item[0].visible);
    EXPECT_EQ(game.form.Item[0].selected, 0);
    EXPECT_EQ(game.form.WinCh[0].caption, kSheetShown);
    EXPECT_TRUE(game.form.Chara[0].visible);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::Item, 0}));
}

TEST_F(ManualInputTest, SealedOrEmptyBagsStayClosed) {
    Choose(kUseItem);
    // Counter 38 at 2 keeps the list shut even with two herbs; at 0, an empty list stays shut as
    // well.
    game.f.counter(0, 38) = 2;
    OpenItemList(game, 0);
    EXPECT_FALSE(game.form.Item[0].visible);

    game.f.counter(0, 38) = 0;
    game.form.Item[0].clear();
    OpenItemList(game, 0);
    EXPECT_FALSE(game.form.Item[0].visible);
}

TEST_F(ManualInputTest, AHerbTurnsOnTheEnemyWhileAPropositionDemandsIt) {
    struct Case {
        int proposition; // counter 12
        int actionCode;
        int self;  // CursorState of the actor after confirming
        int enemy; // CursorState of an unhurt enemy when hovered
    };
    // With proposition 42 the herb gives action code 0 and the actor's mark reads 10. With 39 the
    // code becomes 95 and the marks read 11, both on the actor and on a hovered unhurt enemy.
    for (const Case& c : {Case{42, 0, 10, 10}, Case{39, 95, 11, 11}}) {
        test::TestGame fresh;
        Game& g = fresh.game;
        SetUpBattle(g);
        g.f.counter(0, 12) = static_cast<std::uint8_t>(c.proposition);
        g.form.Command[0].selected = kUseItem;
        CommandListKey(g, 0, '\r');
        ItemListKey(g, 0, '\r');
        EXPECT_EQ(g.actionCode, c.actionCode) << c.proposition;
        EXPECT_EQ(CursorState(g, 0), c.self) << c.proposition;
        HoverSlot(g, 3);
        EXPECT_EQ(CursorState(g, 3), c.enemy) << c.proposition;
    }
}

TEST_F(ManualInputTest, PeriodDiscardsOnlyWhileHandingAnItemOver) {
    Choose(kUseItem);
    OpenItemList(game, 0);
    // While アイテム使用 is chosen, '.' removes nothing: both herbs remain.
    ItemListKey(game, 0, '.');
    EXPECT_EQ(game.form.Item[0].count(), 2);

    Choose(kHandItem);
    // Under アイテムをわたす the selected herb goes, and the selection stays on entry 0, now the other
    // herb.
    ItemListKey(game, 0, '.');
    EXPECT_EQ(game.form.Item[0].count(), 1);
    EXPECT_EQ(game.form.Item[0].selected, 0);

    DiscardSelectedItem(game); // the window background's click
    EXPECT_EQ(game.form.Item[0].count(), 0);
    // Removing the last item closes the list and brings the commands back.
    EXPECT_FALSE(game.form.Item[0].visible);
    EXPECT_TRUE(game.form.Command[0].visible);
    EXPECT_EQ(game.form.WinCh[0].caption, kCommandsShown);
}

TEST_F(ManualInputTest, NothingIsDiscardedWithoutAChosenEntryOrBetweenTurns) {
    // No item row is selected yet, so nothing is discarded.
    Choose(kHandItem);
    DiscardSelectedItem(game);
    EXPECT_EQ(game.form.Item[0].count(), 2);

    game.form.Item[0].selected = 0;
    // Between turns even a selected row is kept.
    game.phase = kPhaseClockRuns;
    DiscardSelectedItem(game);
    EXPECT_EQ(game.form.Item[0].count(), 2);
}

TEST_F(ManualInputTest, ItemListKeys) {
    Choose(kUseItem);
    OpenItemList(game, 0);
    // With two herbs '2' moves from 0 to 1 and then stops; two presses of '5' go to 0 and then off
    // the top to -1, focusing WinCh.
    ItemListKey(game, 0, '2');
    EXPECT_EQ(game.form.Item[0].selected, 1);
    ItemListKey(game, 0, '2');
    EXPECT_EQ(game.form.Item[0].selected, 1);
    ItemListKey(game, 0, '5');
    ItemListKey(game, 0, '5');
    EXPECT_EQ(game.form.Item[0].selected, -1);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::WinCh, 0}));

    // '0' closes the item list and returns focus to the commands.
    ItemListKey(game, 0, '0');
    EXPECT_FALSE(game.form.Item[0].visible);
    EXPECT_EQ(game.form.WinCh[0].caption, kCommandsShown);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::Command, 0}));
}

TEST_F(ManualInputTest, TheButtonSwitchesBetweenCommandsAndTheStatusSheet) {
    game.f.level[0] = 5;
    ToggleStatusView(game, 0);
    EXPECT_FALSE(game.form.Command[0].visible);
    EXPECT_FALSE(game.form.Message[0].visible);
    EXPECT_EQ(game.form.WinCh[0].caption, kSheetShown);
    // The sheet text must equal BuildStatusSheet's abilities page followed by its equipment page,
    // and it must not be empty.
    EXPECT_EQ(game.form.Status[0].text,
              BuildStatusSheet(game, kSheetAbilities) + BuildStatusSheet(game, kSheetEquipment));
    EXPECT_FALSE(game.form.Status[0].text.empty());

    ToggleStatusView(game, 0);
    EXPECT_TRUE(game.form.Command[0].visible);
    EXPECT_EQ(game.form.WinCh[0].caption, kCommandsShown);
}

TEST_F(ManualInputTest, TheStatusSheetSlidesBetweenThreePositions) {
    struct Step {
        int keyCode;
        int top;
        int height;
        int left;
        int border;
    };
    // The sheet starts folded at top 0, height 96, left 0, with no border. '2' scrolls it to -77
    // and then to -152, where it stops ('3' moves nothing). '5' goes back up, and '1' folds it at
    // once and then leaves it folded.
    ToggleStatusView(game, 0);
    for (const Step& s : {
             Step{'2', -77, 246, -2, 1},
             Step{'2', -152, 246, -2, 1},
             Step{'3', -152, 246, -2, 1},
             Step{'5', -77, 246, -2, 1},
             Step{'1', 0, 96, 0, 0},
             Step{'1', 0, 96, 0, 0},
         }) {
        StatusSheetKey(game, 0, s.keyCode);
        const Rect& r = game.form.Status[0].rect;
        EXPECT_EQ(r.top, s.top) << static_cast<char>(s.keyCode);
        EXPECT_EQ(r.height, s.height) << static_cast<char>(s.keyCode);
        EXPECT_EQ(r.left, s.left) << static_cast<char>(s.keyCode);
        EXPECT_EQ(game.form.StatusUnder[0].borderStyle, s.border) << static_cast<char>(s.keyCode);
    }
    EXPECT_EQ(game.form.focus, Focus{});
    // On the folded sheet a further '5' gives focus to the WinCh button, as on the command list's
    // first entry.
    StatusSheetKey(game, 0, '5');
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::WinCh, 0}));
}

TEST_F(ManualInputTest, ReleasingTheMouseFoldsAScrolledSheet) {
    ToggleStatusView(game, 0);
    StatusSheetKey(game, 0, '2');
    StatusSheetKey(game, 0, '2');
    // Releasing the mouse folds a sheet scrolled to -152 straight back to the folded size.
    CollapseStatusSheet(game, 0);
    EXPECT_EQ(game.form.Status[0].rect.top, 0);
    EXPECT_EQ(game.form.Status[0].rect.height, 96);
    EXPECT_EQ(game.form.StatusUnder[0].borderStyle, 0);
}

TEST_F(ManualInputTest, EnterOnTheSheetReturnsToTheCommands) {
    Choose(kStrike);
    ToggleStatusView(game, 0);
    StatusSheetKey(game, 0, '\r');
    EXPECT_TRUE(game.form.Command[0].visible);
    EXPECT_EQ(game.actionCode, 100); // the selected command is described again
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::Command, 0}));
}

TEST_F(ManualInputTest, ModeSwitchesBetweenManualAndAuto) {
    ToggleMode(game, 0); // Ctrl+Q on the acting fighter
    EXPECT_EQ(game.form.Mode[0].text, "Auto");
    EXPECT_EQ(game.form.Mode[0].backColour, kBlack);
    EXPECT_EQ(game.form.Mode[0].foreColour, kWhite); // readable on its black ground
    EXPECT_TRUE(game.form.menus.find("mnuAuto", 0)->checked);
    EXPECT_FALSE(game.form.Chara[0].visible);
    // Switching the acting fighter to Auto ends its wait for input: the phase goes back to the
    // running clock.
    EXPECT_EQ(game.phase, kPhaseClockRuns);

    ToggleAutoMenu(game, 0);
    EXPECT_EQ(game.form.Mode[0].text, "Manual");
    EXPECT_EQ(game.form.Mode[0].backColour, kWhite);
    EXPECT_FALSE(game.form.menus.find("mnuAuto", 0)->checked);
}

TEST_F(ManualInputTest, AutoMenuPositionsSkipTheSeparator) {
    // Menu position 4 stands for slot 3, because position 3 is the separator between the sides.
    ToggleAutoMenu(game, 4);
    EXPECT_EQ(game.form.Mode[3].text, "Auto");
    EXPECT_TRUE(game.form.menus.find("mnuAuto", 4)->checked);
    EXPECT_EQ(game.phase, TurnPhase(0)); // not slot 3's turn

    // Position 3, the separator, switches none of the other fighters.
    ToggleAutoMenu(game, 3);
    for (SlotIndex s : {0, 1, 2, 4, 5}) EXPECT_EQ(game.form.Mode[s].text, "Manual") << s;
}

// The right side's first fighter stands after the menu's separator: every way of switching its
// mode goes to "Auto" and back again.
TEST_F(ManualInputTest, TheRightSidesFirstModeSwitchesBackEveryWay) {
    const struct {
        const char* name;
        void (*toggle)(Game&);
    } ways[] = {
        {"a click on the mode box", [](Game& g) { ToggleMode(g, 3); }},
        {"Enter in the mode box", [](Game& g) { ModeKey(g, 3, '\r'); }},
        {"the menu", [](Game& g) { ToggleAutoMenu(g, 4); }},
    };
    // Each way runs twice on the same game, so it must bring the mode back to Manual on white for
    // the next way to start clean.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.toggle(game);
        EXPECT_EQ(game.form.Mode[3].text, "Auto");
        EXPECT_TRUE(game.form.menus.find("mnuAuto", 4)->checked);
        way.toggle(game);
        EXPECT_EQ(game.form.Mode[3].text, "Manual");
        EXPECT_EQ(game.form.Mode[3].backColour, kWhite);
        EXPECT_FALSE(game.form.menus.find("mnuAuto", 4)->checked);
    }
}

TEST_F(ManualInputTest, EnterOnAModeBoxClicksAWhiteTargetOrSwitchesTheMode) {
    // Enter clicks the target, which carries out the blow and its rolls.
    for (int i = 0; i < 20; ++i) t.random.push(0.5f);
    // Confirming a strike marks slot 3; targetSlot is reset to 0 so the click is seen to set it.
    CommandListKey(game, 0, '\r');
    game.targetSlot = 0;
    // Slot 3 is marked, so Enter clicks it instead of switching the mode.
    ModeKey(game, 3, '\r');
    EXPECT_EQ(game.targetSlot, 3);
    EXPECT_EQ(game.form.Mode[3].text, "Manual");

    // Slot 4 carries no mark, so Enter switches its mode.
    ModeKey(game, 4, '\r');
    EXPECT_EQ(game.form.Mode[4].text, "Auto");
}

TEST_F(ManualInputTest, MovingOverTheBackgroundClearsTheMarks) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        // Every mark is grey and visible with its tail, so clearing has something to undo in each
        // slot.
        game.form.Cursor[s] = {"◆", true, kGreyMark};
        game.form.CursorTail[s].visible = true;
    }
    game.form.HScroll.visible = true;
    // The background-choice layout: the panel in the top-left corner with "背景なし" shown.
    game.form.Scouting.rect = {0, 0, 356, 224};
    game.form.NoField.visible = true;
    ClearTargetMarks(game);
    EXPECT_EQ(States(game), Marks{});
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        EXPECT_EQ(game.form.Cursor[s].foreColour, kWhite);
        EXPECT_FALSE(game.form.CursorTail[s].visible);
    }
    EXPECT_FALSE(game.form.HScroll.visible);
    // The panel is placed anew: outside an entry it waits beside the window.
    EXPECT_EQ(game.form.Scouting.rect.height, 456);
    EXPECT_EQ(game.form.Scouting.rect.left, game.form.Exi.rect.left);
    EXPECT_FALSE(game.form.NoField.visible);
    // Focus goes to the LetsClose control, with no slot.
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::LetsClose, -1}));
}

TEST_F(ManualInputTest, MovingOverTheMessageBoxBringsThePanelBack) {
    // Confirming hides slot 0's Chara while the marks are shown.
    CommandListKey(game, 0, '\r');
    EXPECT_FALSE(game.form.Chara[0].visible);
    ReturnToPanel(game, 0);
    EXPECT_EQ(States(game), Marks{});
    EXPECT_TRUE(game.form.Chara[0].visible);
    // Slot 0's messageOffset becomes 1 on the way back.
    EXPECT_EQ(game.f.messageOffset[0], 1);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::Command, 0}));
}

TEST_F(ManualInputTest, PauseWorksOnlyWhileABattleRuns) {
    game.phase = kPhaseNoBattle;
    // Without a battle the pause menu keeps its caption and no music command is sent.
    TogglePause(game);
    EXPECT_EQ(game.form.menus.findMenu("mnuPause")->caption, "ポーズ");
    EXPECT_TRUE(t.platform.musicCommands.empty());

    game.phase = kPhaseClockRuns;
    TogglePause(game);
    EXPECT_EQ(game.form.menus.findMenu("mnuPause")->caption, "再開");
    // Pausing disables the ATB timer and resuming enables it again.
    EXPECT_FALSE(game.form.ATB.enabled);
    TogglePause(game);
    EXPECT_EQ(game.form.menus.findMenu("mnuPause")->caption, "ポーズ");
    EXPECT_TRUE(game.form.ATB.enabled);
    // The pause and the resume together send exactly these three commands, in this order.
    EXPECT_EQ(t.platform.musicCommands,
              (std::vector<std::string>{"Status bgm position", "Stop bgm", "Play bgm from -4 notify"}));
}

} // namespace
} // namespace vk2
