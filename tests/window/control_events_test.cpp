#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "game/game.h"
#include "support/test_support.h"
#include "window/control_events.h"

namespace vk2 {
namespace {

class ControlEventsTest : public ::testing::Test {
  protected:
    test::TestGame t;
    Game& game = t.game;

    bool Send(std::string_view name, int index, ControlEvent event, int value = 0) {
        return HandleControlEvent(game, {name, index}, event, {value});
    }
};

// A list's entry chosen by the player is selected and described; an entry past the list is not.
TEST_F(ControlEventsTest, ChoosingACommandSelectsAndDescribesIt) {
    game.form.Command[0].add("たたかう", 0);
    game.form.Command[0].add("ぼうぎょ", 0);
    game.phase = TurnPhase(0);
    EXPECT_TRUE(Send("Command", 0, ControlEvent::Change, 1));
    EXPECT_EQ(game.form.Command[0].selected, 1);
    EXPECT_FALSE(game.form.Message[0].text.empty());
    Send("Command", 0, ControlEvent::Change, 5);
    EXPECT_EQ(game.form.Command[0].selected, 1);
    // The list's Click alone describes the entry already chosen.
    game.form.Message[0].text.clear();
    EXPECT_TRUE(Send("Command", 0, ControlEvent::Click));
    EXPECT_EQ(game.form.Command[0].selected, 1);
    EXPECT_FALSE(game.form.Message[0].text.empty());
}

// A focused button is pressed by Enter and Space, except the panel switch, which takes Space as
// its pause key; other keys of the entry panel's controls go to the panel's key handler.
TEST_F(ControlEventsTest, KeysPressFocusedButtonsAndReachThePanel) {
    EXPECT_TRUE(Send("Sokudo", -1, ControlEvent::Click));
    game.form.Sokudo.visible = true;
    game.form.Version.visible = true;
    Send("Version", -1, ControlEvent::KeyPress, 13);
    EXPECT_TRUE(game.form.Version.visible); // a text box is no button
    Send("Version", -1, ControlEvent::Click);
    EXPECT_FALSE(game.form.Version.visible);

    game.phase = EntryPhase(0); // an entry into slot 0
    Send("LetsClose", -1, ControlEvent::KeyPress, 32);
    EXPECT_EQ(game.phase, kPhaseNoBattle);

    game.phase = EntryPhase(0);
    EXPECT_TRUE(Send("File1", -1, ControlEvent::KeyPress, '0')); // "0" cancels from any panel control
    EXPECT_EQ(game.phase, kPhaseNoBattle);

    // Exi answers Esc alone (the window's shortcut): Enter or Space on it must not end the game.
    // Were it to, the settings go to a scratch folder rather than the tester's own.
    test::TempDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    Send("Exi", -1, ControlEvent::KeyPress, 13);
    Send("Exi", -1, ControlEvent::KeyPress, 32);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(game.quitRequested);

    game.form.WinCh[1].caption = "ｽﾃｰﾀｽ参照";
    Send("WinCh", 1, ControlEvent::KeyPress, 32);
    EXPECT_EQ(game.form.WinCh[1].caption, "ｽﾃｰﾀｽ参照");
    Send("WinCh", 1, ControlEvent::KeyPress, 13);
    EXPECT_EQ(game.form.WinCh[1].caption, "ｺﾏﾝﾄﾞ選択");
}

// A click on an empty frame opens its entry; a frame with a fighter takes no click.
TEST_F(ControlEventsTest, AClickOnAnEmptyFrameOpensItsEntry) {
    test::PutOnField(game, {3});
    Send("ViewFrame", 3, ControlEvent::Click);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    Send("ViewFrame", 4, ControlEvent::Click);
    EXPECT_EQ(game.phase, EntryPhase(4));
}

TEST_F(ControlEventsTest, TheFolderListClimbsAndDescends) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "下" / "奥");
    const std::string below = (dir.path() / "下").string();
    game.form.browserFolder = below;
    Send("Dir1", -1, ControlEvent::Change, kParentFolderEntry);
    EXPECT_EQ(game.form.browserFolder, dir.path().string());
    ASSERT_EQ(game.form.Dir1.count(), 1);
    Send("Dir1", -1, ControlEvent::Change, 0);
    EXPECT_EQ(game.form.browserFolder, below);
    Send("Dir1", -1, ControlEvent::Change, 0);
    EXPECT_EQ(game.form.browserFolder, (dir.path() / "下" / "奥").string());
}

TEST_F(ControlEventsTest, TheSpeedSliderStaysInItsRange) {
    // value set, value kept
    const std::pair<int, int> cases[] = {{3, 3}, {0, 1}, {99, 10}};
    for (const auto& [set, kept] : cases) {
        Send("Idou", -1, ControlEvent::Change, set);
        EXPECT_EQ(game.form.Idou.value, kept) << set;
    }
}

TEST_F(ControlEventsTest, TheWindowListensWhereAHandlerIs) {
    EXPECT_TRUE(TakesEvent("View", ControlEvent::MouseMove));
    EXPECT_TRUE(TakesEvent("MainForm", ControlEvent::Drop));
    EXPECT_TRUE(TakesEvent("LetsClose", ControlEvent::KeyPress));
    EXPECT_FALSE(TakesEvent("Chart", ControlEvent::MouseMove));
    EXPECT_FALSE(TakesEvent("StatusPrev", ControlEvent::Drop));
    EXPECT_FALSE(Send("Chart", -1, ControlEvent::Click));

    game.form.focus = {FocusControl::LetsOpenBack, -1};
    EXPECT_EQ(FocusedControl(game.form), (ControlId{"LetsOpen", 0}));
    game.form.focus = {FocusControl::ViewUnder, 4};
    EXPECT_EQ(FocusedControl(game.form), (ControlId{"ViewUnder", 4}));
}

// A handler under a name the form has no control of would never run.
TEST(ControlEventTable, NamesOnlyControlsTheFormHas) {
    const Form form;
    std::set<std::string_view> names{kMainForm.name};
    ForEachControl(form, [&](const ControlPlace& place, const auto&) { names.insert(place.id.name); });
    for (const std::string_view name : ControlsWithEvents()) EXPECT_TRUE(names.count(name)) << name;
}

} // namespace
} // namespace vk2
