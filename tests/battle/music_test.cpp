/*
 * Tests the music and herb menus. SelectMusic marks a slot and opens the platform's file dialog
 * when that slot needs a file, AddMusicFile places a dropped path in a slot, and SelectHerbOption
 * changes the combined setting. The fake platform records every dialog and every music device
 * command and answers queries from musicAnswers, so the expectations compare these recorded
 * strings. Checked and Caption read the menu items after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/clock.h"
#include "battle/herb_supply.h"
#include "battle/music.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

using Commands = std::vector<std::string>;

// The music device knows how long every piece is.
class MusicTest : public test::BattleTest {
  protected:
    // The device's answer to the length query becomes game.musicLength once a file is opened.
    MusicTest() { t.platform.musicAnswers["Status bgm length"] = "183000"; }

    // Collects the checked indices among the first count items of a menu group, so a one-element
    // result proves that exactly one item is marked.
    std::vector<int> Checked(const std::string& name, int count) {
        std::vector<int> checked;
        for (int i = 0; i < count; ++i)
            if (game.form.menus.find(name, i)->checked) checked.push_back(i);
        return checked;
    }
    std::string Caption(int item) { return game.form.menus.find("mnuBGM", item)->caption; }
};

// No chosen files are queued, so the dialog is cancelled: the mark stays on item 0 and no device
// command is sent.
TEST_F(MusicTest, AnEmptySlotAsksForAFileAndCancellingChangesNothing) {
    SelectMusic(game, 3);
    EXPECT_EQ(t.platform.fileDialogs, Commands{std::string(kMusicFilter)});
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{0});
    EXPECT_EQ(game.comboSetting, 22);
    EXPECT_TRUE(t.platform.musicCommands.empty());
    EXPECT_EQ(Caption(3), "");
}

TEST_F(MusicTest, AChosenFileIsOpenedAndPlaysAtOnceOnlyDuringABattle) {
    // Each queued path answers one file dialog, in order.
    t.platform.chosenFiles = {"/music/戦い.mid", "/music/次.mp3"};
    SelectMusic(game, 3);
    // Slot 3's path sits at BGMList entry 2, one below the slot number; slot 1 maps to entry 0 in
    // the same way further down.
    EXPECT_EQ(game.form.BGMList.entries[2].text, "/music/戦い.mid");
    EXPECT_EQ(Caption(3), "戦い.mid");
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{3});
    EXPECT_EQ(game.comboSetting, 25); // the herb option stays
    // The old music is stopped and closed before the new file is opened and its length is queried.
    EXPECT_EQ(t.platform.musicCommands,
              (Commands{"Stop bgm", "Close bgm", "Open \"/music/戦い.mid\" alias bgm", "Status bgm length"}));
    EXPECT_EQ(game.musicLength, 183000);
    EXPECT_EQ(game.musicPlaying, 0);
    EXPECT_EQ(game.form.menus.findMenu("mnuBGMs")->caption, "ＢＧＭ");

    // Choosing the chosen slot again replaces its music; during a battle it plays at once.
    t.platform.musicCommands.clear();
    // Setting the phase to kPhaseClockRuns makes this a running battle, so the new file plays from
    // 0 and the stored pause position is reset.
    game.phase = kPhaseClockRuns;
    game.musicPausePosition = 5000;
    SelectMusic(game, 3);
    EXPECT_EQ(t.platform.fileDialogs.size(), 2u);
    EXPECT_EQ(Caption(3), "次.mp3");
    EXPECT_EQ(t.platform.musicCommands.back(), "Play bgm from 0 notify");
    EXPECT_EQ(game.musicPlaying, 1);
    EXPECT_EQ(game.musicPausePosition, 0);

    // "なし" only stops the music.
    t.platform.musicCommands.clear();
    // Slot 0 opens no dialog, sends only stop and close, and sets comboSetting back to 22.
    SelectMusic(game, 0);
    EXPECT_EQ(t.platform.musicCommands, (Commands{"Stop bgm", "Close bgm"}));
    EXPECT_EQ(game.musicPlaying, 0);
    EXPECT_EQ(game.comboSetting, 22);
    EXPECT_EQ(t.platform.fileDialogs.size(), 2u);
}

TEST_F(MusicTest, OnlyASlotWithoutMusicOfItsOwnAsksForAFile) {
    struct Case {
        const char* path;
        bool asks;
    };
    const Case cases[] = {
        {"/m/a.mid", false}, {"/m/track.midi", false}, {"/m/曲.WMA", false},
        {"/m/.mid", true},   {"/m/song.ogg", true},    {"/m/曲/", true},
    };
    // Paths ending in .mid, .midi or .WMA, in any case, count as music of the slot's own; a bare
    // ".mid", an .ogg file or a folder path makes the slot ask again.
    for (const Case& c : cases) {
        SetMusicSlot(game, 5, c.path);
        // Choosing the chosen slot again always asks, so the choice is moved away first.
        SelectMusic(game, 0); // slot 5 is not the chosen one
        t.platform.fileDialogs.clear();
        SelectMusic(game, 5);
        EXPECT_EQ(t.platform.fileDialogs.size(), c.asks ? 1u : 0u) << c.path;
    }
}

TEST_F(MusicTest, ADroppedFileTakesTheFirstEmptySlotThenTheChosenOne) {
    // A path that is not music returns 0 and takes no slot.
    EXPECT_EQ(AddMusicFile(game, "/m/picture.png"), 0);
    EXPECT_EQ(AddMusicFile(game, "/m/1.mid"), 1);
    EXPECT_EQ(AddMusicFile(game, "/m/2.wav"), 2);
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{2});
    // Each added file takes the next empty slot and moves the mark to it, so after the loop the
    // mark ends on slot 10.
    for (int i = 3; i <= kMusicSlots; ++i) AddMusicFile(game, "/m/" + std::to_string(i) + ".mp3");
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{10});

    // With no empty slot left, the file replaces the chosen slot.
    EXPECT_EQ(AddMusicFile(game, "/m/new.mid"), 10);
    EXPECT_EQ(Caption(10), "new.mid");
    SelectMusic(game, 0);
    // When item 0 is chosen, a file that finds no empty slot goes to slot 1, which is BGMList
    // entry 0.
    EXPECT_EQ(AddMusicFile(game, "/m/newer.mid"), 1);
    EXPECT_EQ(game.form.BGMList.entries[0].text, "/m/newer.mid");
    EXPECT_TRUE(t.platform.fileDialogs.empty());
}

TEST_F(MusicTest, TheHerbOptionMovesItsMarkAndKeepsTheMusic) {
    game.comboSetting = 25;
    // Choosing the option already in force leaves the setting as it is.
    SelectHerbOption(game, 2); // already the option
    EXPECT_EQ(game.comboSetting, 25);
    SelectHerbOption(game, 1);
    EXPECT_EQ(game.comboSetting, 14);
    EXPECT_EQ(Checked("mnuFiritem", 3), std::vector<int>{1});
    EXPECT_EQ(game.herbOption(), 1);
    // Options 3 and -1 are ignored, so comboSetting keeps 14.
    SelectHerbOption(game, 3);
    SelectHerbOption(game, -1);
    EXPECT_EQ(game.comboSetting, 14);

    // A combined setting that names no option: the mark in force decides, and a click on it
    // makes the setting whole again.
    game.comboSetting = 34;
    EXPECT_EQ(game.herbOption(), 1);
    SelectHerbOption(game, 1);
    // Clicking the option in force rewrites 34 as 12 and keeps the mark on item 1.
    EXPECT_EQ(game.comboSetting, 12);
    EXPECT_EQ(Checked("mnuFiritem", 3), std::vector<int>{1});
}

} // namespace
} // namespace vk2
