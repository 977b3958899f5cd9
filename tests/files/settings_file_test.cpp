/*
 * Checks that LoadSettings reads a settings file of CR LF lines, stored in CP932, into the game's
 * fields and menu check marks, and that SaveSettings writes the same bytes back. The fixture gives
 * each test its own game and temporary folder, and registers the background picture on the test
 * platform so that loading it succeeds. LoadLines turns UTF-8 lines into a file, and Checked reads
 * back which numbered menu items are ticked. Other tests cover file by file and line by line
 * fallbacks to defaults, paths that only a UTF-8 file can hold, the ten-entry recent-file list,
 * and saving into folders that do not exist yet.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/clock.h"
#include "core/cp932.h"
#include "files/settings_file.h"
#include "form/control_mode.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// Binary mode keeps CR LF as written. The temporary stream is flushed and closed at the end of the
// statement, and a failed write is not reported.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    // A file that cannot be opened leaves the stream failed, so the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The settings file's text: every line ended by CR LF, and one more CR LF at the end.
std::string SettingsText(const std::vector<std::string>& lines) {
    // For example {"a", "b"} becomes "a\r\nb\r\n\r\n".
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "\r\n";
}

// A complete settings file, as UTF-8; the background path is served by the test platform.
std::vector<std::string> SettingsLines() {
    // Tests edit this vector by index: 3 and 4 are the party sizes, 11 to 20 the recent files, 21
    // to 30 the music list, 31 the combined setting, 32 the RandomScout choice and 33 the Idou
    // value.
    return {"",
            "/home/u/絵",
            "/home/u/背景.png",
            "3",
            "1",
            "1",
            "0",
            "0",
            "0",
            "1",
            "0",
            "/home/u/絵/赤い花.vk2",
            "/home/u/絵/もう無い.png",
            "C:\\pics\\古い.jpg",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            "/home/u/曲/戦い.mid",
            "",
            "",
            "/home/u/曲/",
            "",
            "",
            "",
            "",
            "",
            "",
            "23",
            "2",
            "8"};
}

class SettingsFileTest : public ::testing::Test {
  protected:
    test::TestGame t;
    // This reference is bound after t is built, because t is declared first.
    Game& game = t.game;
    test::TempDir dir;
    // Members are initialised in declaration order, so dir exists before its file name is asked
    // for.
    const std::string path = dir.file("log.txt");

    void SetUp() override { t.platform.addSolidPicture("/home/u/背景.png", 800, 600, kWhite); }

    // Looks up items 0 to count - 1 under one name and returns the indexes of those that exist and
    // are checked. Missing items are skipped, not reported.
    std::vector<int> Checked(const std::string& name, int count) {
        std::vector<int> checked;
        for (int i = 0; i < count; ++i)
            if (const MenuItem* item = game.form.menus.find(name, i); item != nullptr && item->checked)
                checked.push_back(i);
        return checked;
    }

    SettingsOutcome LoadLines(const std::vector<std::string>& lines) {
        // Only the converted bytes are used; the test never looks at anything else the conversion
        // returns.
        WriteBytes(path, Utf8ToCp932(SettingsText(lines)).text);
        return LoadSettings(game, path);
    }
};

TEST_F(SettingsFileTest, AFreshStartHasEveryDefault) {
    // The phase is set to something other than the expected one, so the check below shows that
    // loading resets it even when there is no file.
    game.phase = EntryPhase(3);
    const SettingsOutcome outcome = LoadSettings(game, dir.file("missing/log.txt"));
    EXPECT_FALSE(outcome.found);
    // A missing file is not an error: found is false and the error text stays empty.
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(game.partySize, (std::array<std::uint8_t, 2>{2, 2}));
    // Left size s ticks item s - 1 and right size s ticks item s + 3, so sizes {2, 2} give {1, 5}.
    EXPECT_EQ(Checked("mnuNinzu", 7), (std::vector<int>{1, 5}));
    for (SlotIndex s = 0; s < kBattleSlots; ++s) EXPECT_FALSE(IsAutomatic(game.form, s));
    EXPECT_EQ(game.comboSetting, 22);
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{0});
    EXPECT_EQ(Checked("mnuFiritem", 3), std::vector<int>{2});
    EXPECT_EQ(game.form.RandomScout.selected, 0);
    EXPECT_EQ(game.form.Idou.value, 5);
    EXPECT_EQ(game.separatedMember, (std::array<std::uint8_t, 2>{3, 3}));
    EXPECT_EQ(game.f.pictureWidth[kPreviewSlot], 1);
    EXPECT_EQ(game.f.position[4], 2);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_TRUE(t.platform.musicCommands.empty());
}

TEST_F(SettingsFileTest, ReadsEveryLineAndSavesTheSameFileBack) {
    // The exact bytes are kept so the save at the end can be compared byte for byte, including the
    // CP932 encoding and the trailing blank line.
    const std::string original = Utf8ToCp932(SettingsText(SettingsLines())).text;
    WriteBytes(path, original);
    const SettingsOutcome outcome = LoadSettings(game, path);
    EXPECT_TRUE(outcome.found);
    EXPECT_TRUE(outcome.ignoredLines.empty());

    const Form& form = game.form;
    EXPECT_EQ(form.browserFolder, "/home/u/絵");
    EXPECT_EQ(game.backgroundPath, "/home/u/背景.png");
    EXPECT_TRUE(form.Field.visible);
    EXPECT_EQ(game.partySize, (std::array<std::uint8_t, 2>{3, 1}));
    EXPECT_EQ(Checked("mnuNinzu", 7), (std::vector<int>{2, 4}));
    EXPECT_EQ(form.Mode[0].text, "Auto");
    EXPECT_EQ(Checked("mnuAuto", 7), (std::vector<int>{0, 5})); // slot 4 is item 5
    // Recent files are kept even when they are gone: the entry flow drops them when opened.
    ASSERT_EQ(form.LastUsed.count(), 3);
    EXPECT_EQ(form.LastUsed.entries[1].text, "/home/u/絵/もう無い.png");
    EXPECT_EQ(form.BGMList.entries[0].text, "/home/u/曲/戦い.mid");
    // Music entry 0 is shown as menu item 1, captioned with only the part of the path after the
    // last slash.
    EXPECT_EQ(form.menus.find("mnuBGM", 1)->caption, "戦い.mid");
    EXPECT_EQ(form.BGMList.entries[3].text, "/home/u/曲/");
    // Entry 3 ends in a slash, so it has no file name and its menu caption is empty.
    EXPECT_EQ(form.menus.find("mnuBGM", 4)->caption, "");
    // 23: music slot 1, herbs up to four.
    EXPECT_EQ(game.comboSetting, 23);
    EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{1});
    EXPECT_EQ(Checked("mnuFiritem", 3), std::vector<int>{2});
    // The third music command opens the chosen file, which shows that the combined setting picked
    // music slot 1.
    EXPECT_EQ(t.platform.musicCommands[2], "Open \"/home/u/曲/戦い.mid\" alias bgm");
    EXPECT_TRUE(t.platform.fileDialogs.empty());
    EXPECT_EQ(form.RandomScout.selected, 2);
    EXPECT_EQ(form.Idou.value, 8);

    // An empty string from SaveSettings means success.
    ASSERT_EQ(SaveSettings(game, path), "");
    EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(SettingsFileTest, TheCombinedSettingChoosesMusicAndHerbs) {
    struct Case {
        const char* line;
        std::int16_t combo;
        int music;
        int herbMark;
        int herbOption;
    };
    // A negative number or one that does not parse leaves the default 22. 99999 is held as 32767,
    // the std::int16_t maximum.
    const Case cases[] = {
        {"23", 23, 1, 2, 2},  {"34", 34, 1, 2, 2}, // names no herb option: the mark stays, the value is kept
        {"11", 11, 0, 1, 1},  {"0", 0, 0, 0, 0},
        {"-4", 22, 0, 2, 2}, // no such setting: the default stands
        {"abc", 22, 0, 2, 2}, {"99999", 32767, 9, 2, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = SettingsLines();
        lines[31] = c.line;
        LoadLines(lines);
        EXPECT_EQ(game.comboSetting, c.combo) << c.line;
        EXPECT_EQ(Checked("mnuBGM", 11), std::vector<int>{c.music}) << c.line;
        EXPECT_EQ(Checked("mnuFiritem", 3), std::vector<int>{c.herbMark}) << c.line;
        EXPECT_EQ(game.herbOption(), c.herbOption) << c.line;
    }
}

// From the cases: 0 becomes 1, 9 becomes 3, -1 becomes 1, and 2.7 reads as 2. Text or an empty
// line keeps the default 2. The marks follow the sizes, so {1, 3} ticks {0, 6}.
TEST_F(SettingsFileTest, PartySizesOutsideOneToThreeSaturate) {
    struct Case {
        const char* left;
        const char* right;
        std::array<std::uint8_t, 2> sizes;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {"0", "9", {1, 3}, {0, 6}},
        {"2.7", "-1", {2, 1}, {1, 4}},
        {"many", "", {2, 2}, {1, 5}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = SettingsLines();
        lines[3] = c.left;
        lines[4] = c.right;
        LoadLines(lines);
        EXPECT_EQ(game.partySize, c.sizes) << c.left << " " << c.right;
        EXPECT_EQ(Checked("mnuNinzu", 7), c.marks) << c.left << " " << c.right;
    }
}

TEST_F(SettingsFileTest, ABackgroundTooLargeIsDroppedAndTheRestIsStillRead) {
    LoadedPicture huge;
    huge.status = LoadedPicture::Status::TooLarge;
    huge.width = 6000;
    huge.height = 100;
    // The header already refuses this picture, so no samples are needed.
    t.platform.pictures["/home/u/背景.png"] = huge;

    LoadLines(SettingsLines());
    // The test expects exactly one message: the oversized picture's.
    EXPECT_EQ(t.platform.messageTexts(), std::vector<std::string>{"画像が大きすぎます。"});
    EXPECT_EQ(game.backgroundPath, "");
    EXPECT_FALSE(game.form.Field.visible);
    EXPECT_EQ(game.partySize[0], 3);
    EXPECT_EQ(game.form.Idou.value, 8);

    // A background that cannot be read right now keeps its path.
    t.platform.pictures.clear();
    LoadLines(SettingsLines());
    EXPECT_EQ(game.backgroundPath, "/home/u/背景.png");
    EXPECT_FALSE(game.form.Field.visible);
}

TEST_F(SettingsFileTest, BadFilesKeepTheirDefaultsLineByLine) {
    const std::string good = Utf8ToCp932(SettingsText(SettingsLines())).text;
    std::vector<std::string> megabyte = SettingsLines();
    megabyte[11] = std::string(1 << 20, 'a');
    std::string badBytes = good;
    badBytes.replace(badBytes.find("C:"), 2, "\x81\x20"); // line 13 is no longer CP932
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<int> ignored;
        int recentFiles;
        int leftParty;
        int speed;
    };
    // The cases run in order on one game, so party size and speed carry over between them. Only
    // the recent list is emptied before each load.
    const Case cases[] = {
        {"empty", "", {}, 0, 2, 5},
        {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x02", 19), {1, 2}, 0, 2, 5},
        {"truncated", good.substr(0, good.find("\r\n1\r\n")), {}, 0, 3, 5},
        // Read up to its limit, the rest unread: every setting is still there.
        {"5 MB of lines after", good + std::string(5 << 20, '\n'), {}, 3, 3, 8},
        {"1 MB line", Utf8ToCp932(SettingsText(megabyte)).text, {11}, 2, 3, 8},
        {"invalid CP932", badBytes, {13}, 2, 3, 8},
    };
    for (const Case& c : cases) {
        game.form.LastUsed.clear();
        WriteBytes(path, c.bytes);
        const SettingsOutcome outcome = LoadSettings(game, path);
        EXPECT_TRUE(outcome.found) << c.name;
        EXPECT_EQ(outcome.ignoredLines, c.ignored) << c.name;
        EXPECT_EQ(game.form.LastUsed.count(), c.recentFiles) << c.name;
        EXPECT_EQ(game.partySize[0], c.leftParty) << c.name;
        EXPECT_EQ(game.form.Idou.value, c.speed) << c.name;
        // Even when a file is rejected, the game is left with no battle in progress.
        EXPECT_EQ(game.phase, kPhaseNoBattle) << c.name;
    }
}

// Paths here may hold what CP932 cannot; the file then goes UTF-8 with a mark, losing nothing.
TEST_F(SettingsFileTest, PathsCp932CannotHoldSurviveARoundTrip) {
    LoadLines(SettingsLines());
    game.form.LastUsed.entries[0].text = "/home/u/café/¥.png";
    game.form.BGMList.entries[1].text = "/home/u/曲/😀.mp3";
    game.form.browserFolder = "/home/u/Ångström";
    ASSERT_EQ(SaveSettings(game, path), "");
    const std::string saved = ReadBytes(path);
    // With a byte order mark, the loader can tell this UTF-8 file from a CP932 one.
    EXPECT_TRUE(saved.starts_with(kUtf8Bom));

    // A new game makes sure nothing read back comes from state left in t.
    test::TestGame fresh;
    // The fresh game sees the same pictures, so the background loads the same way and the second
    // save can match the first byte for byte.
    fresh.platform.pictures = t.platform.pictures;
    const SettingsOutcome outcome = LoadSettings(fresh.game, path);
    EXPECT_TRUE(outcome.ignoredLines.empty());
    EXPECT_EQ(fresh.game.form.LastUsed.entries[0].text, "/home/u/café/¥.png");
    EXPECT_EQ(fresh.game.form.BGMList.entries[1].text, "/home/u/曲/😀.mp3");
    EXPECT_EQ(fresh.game.form.browserFolder, "/home/u/Ångström");
    ASSERT_EQ(SaveSettings(fresh.game, path), "");
    EXPECT_EQ(ReadBytes(path), saved);
}

TEST_F(SettingsFileTest, TheRecentFilesKeepTheTenNewestWithoutRepeatingTheNewest) {
    // After 0 to 11 are added, newest first, only 11 down to 2 fit in the ten entries. Adding 11
    // again while it is already on top does not make a second copy.
    for (int i = 0; i < 12; ++i) RememberRecentFile(game, "/p/" + std::to_string(i) + ".png");
    RememberRecentFile(game, "/p/11.png");
    const std::vector<ListEntry>& recent = game.form.LastUsed.entries;
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.front().text, "/p/11.png");
    EXPECT_EQ(recent.back().text, "/p/2.png");
    RememberRecentFile(game, "/p/5.png"); // an older entry comes to the top again
    EXPECT_EQ(recent.front().text, "/p/5.png");
    EXPECT_EQ(recent.size(), 10u);
}

TEST_F(SettingsFileTest, SavingMakesItsFolderAndNeverSplitsALine) {
    LoadLines(SettingsLines());
    // Once loaded, the three recent files are 赤い花, this entry, and C:\pics\古い.jpg.
    game.form.LastUsed.entries[1].text = "/home/u/two\nlines.png";
    const std::string deeper = dir.file("config/vellumark2/log.txt");
    ASSERT_EQ(SaveSettings(game, deeper), "");

    test::TestGame fresh;
    LoadSettings(fresh.game, deeper);
    ASSERT_EQ(fresh.game.form.LastUsed.count(), 2);
    // The entry with a line break does not come back, and the next entry moves up. Idou still
    // reads 8, so no later line has shifted.
    EXPECT_EQ(fresh.game.form.LastUsed.entries[1].text, "C:\\pics\\古い.jpg");
    EXPECT_EQ(fresh.game.form.Idou.value, 8);

    // An ordinary file named plain stands where a folder must be created, so SaveSettings returns
    // error text.
    WriteBytes(dir.file("plain"), "x");
    EXPECT_NE(SaveSettings(game, dir.file("plain/log.txt")), "");
}

} // namespace
} // namespace vk2
