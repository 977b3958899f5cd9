/*
 * Tests how a session starts and quits, using settings written under a TempDir. StartSession picks
 * the browser folder and lays out the form. SaveSettings and SaveSettingsAndQuit write settings
 * that a fresh TestGame reads back. A save that fails is reported through the platform's message
 * box. Each later TestGame in a test stands for a later launch of the game on the same settings
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "game/game.h"
#include "support/test_support.h"
#include "window/session.h"

namespace vk2 {
namespace {

class SessionTest : public ::testing::Test {
  protected:
    test::TestGame t;
    Game& game = t.game;
    test::TempDir dir;

    // Makes dir/name holding each listed file with the text "data" and returns the folder's path.
    // Each ofstream is a temporary that closes at the end of its statement, so the file is written
    // before the folder is used.
    std::string Folder(const std::string& name, const std::vector<std::string>& files) {
        const std::filesystem::path folder = dir.path() / name;
        std::filesystem::create_directories(folder);
        for (const std::string& file : files) std::ofstream(folder / file) << "data";
        return folder.string();
    }
    // The browser's file texts, in list order.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const ListEntry& entry : game.form.File1.entries) names.push_back(entry.text);
        return names;
    }
};

// A new player finds the sample fighters in the browser; a returning one finds the folder left
// last time, unless it has gone.
TEST_F(SessionTest, TheBrowserOpensOnTheSamplesOrTheFolderOfLastTime) {
    const std::string samples = Folder("samples", {"石の番人.png", "炎の竜.jpg"});
    const std::string own = Folder("own", {"mine.bmp"});
    // The settings file's folder does not exist yet, so the first start finds no saved settings.
    const std::string settings = dir.file("config/log.txt");

    // An empty string means no error. With no settings found, the browser opens on the samples
    // folder.
    EXPECT_EQ(StartSession(game, settings, samples), "");
    EXPECT_EQ(game.form.browserFolder, samples);
    // The list comes back sorted, 炎の竜.jpg before 石の番人.png, the reverse of the order the files were
    // made in.
    EXPECT_EQ(Files(), (std::vector<std::string>{"炎の竜.jpg", "石の番人.png"}));
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        EXPECT_FALSE(game.form.HPMP[s].visible) << s;
        EXPECT_FALSE(game.form.Message[s].visible) << s;
        EXPECT_FALSE(game.form.Chara[s].visible) << s;
    }

    game.form.browserFolder = own;
    game.partySize = {3, 1};
    ASSERT_EQ(SaveSettings(game, settings), "");
    // A second TestGame stands for the next launch, reading the file just saved.
    test::TestGame next;
    StartSession(next.game, settings, samples);
    EXPECT_EQ(next.game.form.browserFolder, own);
    EXPECT_EQ(next.game.partySize[0], 3);
    EXPECT_EQ(next.game.partySize[1], 1);
    // The layout ran for the sizes read: a lone right fighter has the large frame.
    EXPECT_GT(next.game.form.ViewFrame[3].rect.width, next.game.form.ViewFrame[0].rect.width);

    // Once the saved folder is removed, the next start falls back to the samples without showing
    // any message box.
    std::filesystem::remove_all(own);
    test::TestGame after;
    StartSession(after.game, settings, samples);
    EXPECT_EQ(after.game.form.browserFolder, samples);
    EXPECT_TRUE(after.platform.messageBoxes.empty());
}

TEST_F(SessionTest, QuittingStopsTheMusicAndKeepsTheSettings) {
    const std::string settings = dir.file("config/log.txt");
    // With music playing, quitting sends Stop and then Close to the device, in that order, and
    // clears the flag.
    game.musicPlaying = 1;
    game.partySize = {1, 3};
    SaveSettingsAndQuit(game, settings);
    EXPECT_EQ(t.platform.musicCommands, (std::vector<std::string>{"Stop bgm", "Close bgm"}));
    EXPECT_EQ(game.musicPlaying, 0);
    EXPECT_TRUE(game.quitRequested);
    test::TestGame next;
    // found confirms the file was written before the party sizes are compared.
    ASSERT_TRUE(LoadSettings(next.game, settings).found);
    EXPECT_EQ(next.game.partySize[0], 1);
    EXPECT_EQ(next.game.partySize[1], 3);
}

// Settings that cannot be written are not lost silently: the player is told, and the game still ends.
TEST_F(SessionTest, AFailedSaveIsReportedAndTheGameStillEnds) {
    // A plain file stands where the settings' parent folder should be, so the folder cannot be
    // made and the write fails.
    std::ofstream(dir.file("not-a-folder")) << "data";
    SaveSettingsAndQuit(game, dir.file("not-a-folder/log.txt"));
    ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
    EXPECT_TRUE(t.platform.messageBoxes[0].text.starts_with("設定を保存できませんでした。"));
    EXPECT_EQ(t.platform.messageBoxes[0].icon, MessageIcon::Error);
    EXPECT_TRUE(game.quitRequested);
}

} // namespace
} // namespace vk2
