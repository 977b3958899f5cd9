/*
 * Drives whole entries through the browser fixture. A test moves the browser to a temporary folder
 * of pictures, opens an entry on a menu item, clicks a file and enters it into a row. It then
 * checks the game's phase, the form's controls and the fighter table. Random entries take scripted
 * draws pushed onto t.random, and t.random.unused() of zero shows every draw was taken. Other
 * tests cover cancelling, shrinking the party, drops onto a slot, a fighter file whose picture is
 * gone and re-entering every fighter from its file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/recovery.h"
#include "core/file_paths.h"
#include "core/text.h"
#include "files/browser_fixture.h"
#include "files/fighter_file.h"
#include "model/types.h"

namespace vk2 {
namespace {

// Two solid colours, so that a replacement picture can be told from the one it replaces.
constexpr Colour kRed = Rgb(200, 30, 10);
constexpr Colour kBlue = Rgb(10, 30, 200);

class EntryFlowTest : public test::BrowserTest {
  protected:
    // Enters the file `name` of the folder shown into the slot of menu item `item`.
    void Enter(int item, const std::string& name, int row) {
        // The order matters: the file is clicked only once the entry is open, and entered only
        // once clicking has put it in the preview.
        OpenEntry(game, item);
        // find gives the list index of the name, so the name must already be listed in the folder
        // the browser shows.
        ClickFile(game, game.form.File1.find(name));
        EnterFighter(game, row);
    }
};

TEST_F(EntryFlowTest, OpeningASlotBeyondThePartyEnlargesIt) {
    // Item 2 is the third slot of the left side, so the left party must grow to three members to
    // hold it.
    OpenOver(2, dir.path().string());
    EXPECT_EQ(game.partySize[0], 3);
    EXPECT_TRUE(game.form.menus.find("mnuNinzu", 2)->checked);
    EXPECT_FALSE(game.form.menus.find("mnuNinzu", 1)->checked);
    EXPECT_EQ(game.phase, EntryPhase(2));
    // While an entry is open, the entry menu is off and only the slot being filled can be closed.
    EXPECT_FALSE(game.form.menus.findMenu("mnuOpens")->enabled);
    EXPECT_TRUE(game.form.menus.find("mnuClose", 2)->enabled);
    EXPECT_EQ(game.form.Scouting.caption, "左 ３");
}

TEST_F(EntryFlowTest, AChosenPictureEntersAndIsRemembered) {
    const std::string path = AddPicture("赤い花.png", kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    // Item 5 fills slot 3, as the checks on Chara[3] and position[3] below show.
    OpenEntry(game, 5);
    ClickFile(game, 0);
    // Clicking a file shows both row buttons, so the player can then choose front or back.
    EXPECT_TRUE(game.form.LetsOpen[kFrontRow].visible);
    EXPECT_TRUE(game.form.LetsOpen[kBackRow].visible);
    EnterFighter(game, kBackRow);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    // The caption is the file name without its folder and extension.
    EXPECT_EQ(game.form.Chara[3].caption, "赤い花");
    EXPECT_EQ(game.f.filePath[3], path);
    EXPECT_EQ(game.f.position[3], 3);
    // LastUsed keeps the newest entry first, and it records the path that was entered.
    EXPECT_EQ(game.form.LastUsed.entries.front().text, path);
    // Ending the entry turns the entry menu back on.
    EXPECT_TRUE(game.form.menus.findMenu("mnuOpens")->enabled);
}

// Cancelling shows again what the slot held: a standing fighter stays, an empty slot stays empty.
TEST_F(EntryFlowTest, CancelLeavesTheSlotAsItWas) {
    AddPicture("a.png", kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    // Slot 0 gets a fighter first, so the first cancel is checked against a slot that is already
    // standing.
    Enter(0, "a.png", kFrontRow);
    OpenEntry(game, 0);
    ClickFile(game, 0);
    CancelEntry(game);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    // The standing fighter is shown again, and the preview is hidden with its command list
    // emptied.
    EXPECT_TRUE(game.form.ViewUnder[0].visible);
    EXPECT_FALSE(game.form.ViewUnder[kPreviewSlot].visible);
    EXPECT_EQ(game.form.Command[kPreviewSlot].count(), 0);

    // Slot 1 was never filled, so this second cancel must leave it looking empty: view hidden,
    // border style 1.
    OpenEntry(game, 1);
    ClickFile(game, 0);
    game.form.HP[1].text = "0";
    CancelEntry(game);
    EXPECT_FALSE(game.form.ViewUnder[1].visible);
    EXPECT_EQ(game.form.ViewFrame[1].borderStyle, 1);
    EXPECT_TRUE(game.form.menus.findMenu("mnuOpens")->enabled);
}

// One AutoRow input, set through the preview slot, with the row expected from it.
struct AutoRowCase {
    std::int32_t maxHp;
    std::int16_t maxMp;
    int longReach;
    int row;
};

TEST(AutoRowTest, SturdyCloseFightersTakeTheFront) {
    const AutoRowCase cases[] = {
        {8100, 100, 0, kFrontRow}, // exactly 81 hit points a magic point
        {8100, 101, 0, kBackRow},  // one magic point more
        {8100, 10, 1, kBackRow},   // spears and bows reach from the back
        {0, 0, 0, kFrontRow},
    };
    // A fresh TestGame for each case, so that no case sees fields set by the one before it.
    for (const AutoRowCase& c : cases) {
        test::TestGame t;
        // 8100 / 100 = 81 HP a point is still front, while 8100 / 101 ≈ 80.2 falls back. A zero HP
        // and zero MP fighter counts as front.
        t.game.f.baseMaxHp[kPreviewSlot] = c.maxHp;
        t.game.f.baseMaxMp[kPreviewSlot] = c.maxMp;
        t.game.f.longReach[kPreviewSlot] = static_cast<std::uint8_t>(c.longReach);
        EXPECT_EQ(AutoRow(t.game), c.row) << c.maxHp << " / " << c.maxMp << " reach " << c.longReach;
    }
}

TEST_F(EntryFlowTest, RandomEntryOfThisFolderDrawsOneOfItsFiles) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) AddPicture(name, kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    OpenEntry(game, 0);
    // Mode 1 draws among the files of the shown folder, and the front row button's caption changes
    // to say so.
    SelectRandomMode(game, 1);
    EXPECT_EQ(game.form.LetsOpen[kFrontRow].caption, "ランダム入場");
    t.random.push(0.6f); // Int(0.6 * 4) = 2
    // The back row button is pressed, yet the fighter lands in slot 0, the slot item 0 opened.
    EnterFighter(game, kBackRow);
    EXPECT_EQ(FileNameOf(game.f.filePath[0]), "c.png");
    // Exactly one draw is taken for a single folder of four files.
    EXPECT_EQ(t.random.unused(), 0u);
}

// Mode 2 walks: the draw at the top picks subfolder 1 of 2 (no files count: 0 / 25 + 1 + 2 = 3
// choices), and the draw there picks its files over its lone subfolder.
TEST_F(EntryFlowTest, RandomEntryWalksIntoSubfolders) {
    // Only tree/two holds pictures. tree/one and tree/two/deeper are empty, so a draw that enters
    // them would find nothing.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        AddPicture(std::string("tree/two/") + name + ".png", kBlue);
    Folder("tree/one");
    Folder("tree/two/deeper");
    const std::string start = (dir.path() / "tree").string();
    ASSERT_TRUE(MoveToFolder(game, start));
    OpenEntry(game, 3 + 2); // 右 １
    SelectRandomMode(game, 2);
    // Traced: at tree, Int(0.5 × 3) = 1 is subfolder two. In tree/two, 6 / 25 = 0 gives 0 + 1 + 1
    // = 2 choices, and Int(0.9 × 2) = 1 takes the files. Int(0.2 × 6) = 1 is b.png.
    for (const float u : {0.5f, 0.9f, 0.2f}) t.random.push(u);
    EnterFighter(game, kFrontRow);
    EXPECT_EQ(game.f.filePath[3], (dir.path() / "tree" / "two" / "b.png").string());
    // The walk reads folders without moving the browser, so the folder shown stays the start.
    EXPECT_EQ(game.form.browserFolder, start);
    EXPECT_EQ(t.random.unused(), 0u);
}

// A tree with subfolders and no picture anywhere ends the walk whatever the draws.
TEST_F(EntryFlowTest, RandomEntryOverATreeWithoutPicturesEnds) {
    Folder("tree/a/b");
    Folder("tree/c");
    AddFile("tree/c/notes.txt");
    const std::string start = (dir.path() / "tree").string();
    // Seeded draws rather than a script: the walk has to end whatever values it draws. Each seed
    // gets a new Game on the same platform.
    for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        SeededRandom random(seed);
        Game walker(t.platform, random);
        ASSERT_TRUE(MoveToFolder(walker, start));
        OpenEntry(walker, 1);
        SelectRandomMode(walker, 2);
        EnterFighter(walker, kFrontRow);
        // The failure is told in the message box of slot 1, the slot item 1 opened, and that slot
        // stays empty.
        EXPECT_EQ(walker.form.Message[1].text, "見つかりませんでした。");
        EXPECT_EQ(walker.phase, kPhaseNoBattle);
        EXPECT_EQ(walker.form.ViewFrame[1].borderStyle, 1);
        EXPECT_TRUE(walker.form.menus.findMenu("mnuOpens")->enabled);
        EXPECT_EQ(walker.form.browserFolder, start);
    }
}

// Scripted draws that keep finding the empty start folder: the walk gives up after sixteen.
TEST_F(EntryFlowTest, TheStartFolderIsRevisitedABoundedNumberOfTimes) {
    Folder("tree/a");
    ASSERT_TRUE(MoveToFolder(game, (dir.path() / "tree").string()));
    OpenEntry(game, 0);
    SelectRandomMode(game, 2);
    // Sixteen draws and no more are queued, so the test needs the walk to stop after sixteen
    // visits.
    for (int i = 0; i < 16; ++i) t.random.push(0.9f); // 2 choices: always past the subfolder
    EnterFighter(game, kFrontRow);
    EXPECT_EQ(game.form.Message[0].text, "見つかりませんでした。");
    // All sixteen scripted draws were taken before the walk gave up.
    EXPECT_EQ(t.random.unused(), 0u);
}

// The subfolders shown vanish before the entry button is pressed: the walk comes back to a start
// folder that holds nothing and ends there instead of returning to it for ever.
TEST_F(EntryFlowTest, RandomEntryEndsWhenTheShownSubfoldersVanish) {
    Folder("tree/a");
    const std::string start = (dir.path() / "tree").string();
    ASSERT_TRUE(MoveToFolder(game, start));
    OpenEntry(game, 0);
    SelectRandomMode(game, 2);
    // The subfolder is removed after the list was shown, so the walk meets a folder the browser
    // still listed.
    std::filesystem::remove_all(dir.path() / "tree" / "a");
    t.random.push(0.1f); // 2 choices: the subfolder that is gone
    EnterFighter(game, kFrontRow);
    EXPECT_EQ(game.form.Message[0].text, "見つかりませんでした。");
    // The walk ends where it began, and the browser is not moved.
    EXPECT_EQ(game.form.browserFolder, start);
}

TEST_F(EntryFlowTest, AWholeSideEntersByRandomEntryAndLeavesItOff) {
    for (const char* name : {"a.png", "b.png"}) AddPicture(name, kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    // One draw per member: Int(0.1 × 2) = 0 gives a.png to slot 0, and Int(0.7 × 2) = 1 gives
    // b.png to slot 1.
    for (const float u : {0.1f, 0.7f}) t.random.push(u);
    // The side item enters every member of the left side at once, with no file to click.
    OpenEntry(game, kLeftSideItem);
    EXPECT_EQ(game.form.Chara[0].caption, "a");
    EXPECT_EQ(game.form.Chara[1].caption, "b");
    // Random entry is switched back off after a whole side has entered.
    EXPECT_EQ(game.form.RandomScout.selected, 0);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_EQ(t.random.unused(), 0u);
}

// A fighter file whose picture is gone asks for it; cancelling the dialog cancels the entry,
// choosing a picture relinks the file and enters.
TEST_F(EntryFlowTest, AMissingPictureIsAskedForAndRelinked) {
    const std::string picture = AddPicture("old.png", kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    Enter(0, "old.png", kFrontRow);
    // Saving writes old.vk2 next to the picture, named after it.
    ASSERT_EQ(SaveFighter(game, 0).front().error, "");
    std::filesystem::remove(picture);
    // The picture is removed from disk and from the platform's picture store, so neither finds it.
    t.platform.pictures.erase(picture);
    const std::string replacement = AddPicture("new.png", kBlue);
    // The list is read again so that old.vk2 and new.png are shown.
    RefreshFileList(game);

    OpenEntry(game, 1);
    ClickFile(game, game.form.File1.find("old.vk2"));
    // The preview frame stays empty because the fighter file's picture cannot be loaded.
    EXPECT_EQ(game.form.ViewFrame[kPreviewSlot].borderStyle, 1);
    EnterFighter(game, kFrontRow);
    // Entering asks for a picture through one file dialog with the picture filter. With no file
    // chosen there, the entry is cancelled and slot 1 stays empty.
    ASSERT_EQ(t.platform.fileDialogs.size(), 1u);
    EXPECT_EQ(t.platform.fileDialogs[0], std::string(kPictureFilter));
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_TRUE(game.form.Chara[1].caption.empty());

    // This time the chosen files hold the replacement, so the dialog's answer relinks old.vk2 and
    // the entry goes ahead.
    t.platform.chosenFiles = {"", replacement};
    OpenEntry(game, 1);
    ClickFile(game, game.form.File1.find("old.vk2"));
    EnterFighter(game, kFrontRow);
    EXPECT_EQ(game.form.Chara[1].caption, "old");
    EXPECT_EQ(ReadPicturePath(dir.file("old.vk2")), replacement);
    // LastUsed records the fighter file, not the picture chosen in the dialog.
    EXPECT_EQ(game.form.LastUsed.entries.front().text, dir.file("old.vk2"));
}

TEST_F(EntryFlowTest, ShrinkingThePartyWithdrawsAndCancels) {
    AddPicture("a.png", kRed);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    Enter(0, "a.png", kFrontRow);
    Enter(1, "a.png", kFrontRow);
    // Item 5 fills slot 3 on the other side, so the shrink on the left must leave it alone.
    Enter(5, "a.png", kFrontRow);
    OpenEntry(game, 1);
    // Shrinking to one member withdraws slot 1 and also cancels the entry that was open on it.
    SelectPartySize(game, 0); // 左 １人
    EXPECT_EQ(game.partySize[0], 1);
    EXPECT_EQ(game.phase, kPhaseNoBattle); // the entry into slot 1 was cancelled
    EXPECT_TRUE(game.form.Chara[1].caption.empty());
    EXPECT_FALSE(game.form.ViewUnder[1].visible);
    EXPECT_FALSE(game.form.menus.find("mnuClose", 1)->enabled);
    EXPECT_TRUE(game.form.menus.find("mnuClose", 0)->enabled);
    EXPECT_FALSE(game.form.menus.find("mnuAuto", 1)->enabled);
    // Every message box is hidden after the withdrawal.
    for (const TextBox& box : game.form.Message) EXPECT_FALSE(box.visible);

    // Choosing the size that is already checked neither changes the party nor unchecks the item.
    SelectPartySize(game, 0); // the checked item does nothing
    EXPECT_TRUE(game.form.menus.find("mnuNinzu", 0)->checked);
}

TEST_F(EntryFlowTest, DropsOntoASlotNeedTheEntryMenu) {
    const std::string path = AddPicture("a.png", kRed);
    // With the entry menu off, a drop is ignored: no entry opens and the preview gets no file.
    game.form.menus.findMenu("mnuOpens")->enabled = false;
    DropOnSlot(game, 4, path);
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_TRUE(game.f.filePath[kPreviewSlot].empty());

    game.form.menus.findMenu("mnuOpens")->enabled = true;
    DropOnSlot(game, 4, path);
    // With the menu on, a drop on slot 4 opens its entry with the dropped file in the preview. The
    // browser moves to the file's folder.
    EXPECT_EQ(game.phase, EntryPhase(4));
    EXPECT_EQ(game.f.filePath[kPreviewSlot], path);
    EXPECT_EQ(game.form.browserFolder, dir.path().string());
    EXPECT_FALSE(game.form.Message[4].visible);
}

TEST_F(EntryFlowTest, ReenteringAllBringsEveryFighterBackFromItsFile) {
    AddPicture("a.png", kRed);
    AddPicture("b.png", kBlue);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    Enter(0, "a.png", kFrontRow);
    Enter(5, "b.png", kFrontRow);
    // Level, background colour, browser folder and random mode are changed, and b.png is deleted,
    // before re-entering.
    game.f.level[0] = 9;
    game.form.backColour = Rgb(1, 1, 1);
    const std::string other = Folder("elsewhere");
    ASSERT_TRUE(MoveToFolder(game, other));
    game.form.RandomScout.selected = 1;
    std::filesystem::remove(dir.file("b.png"));

    // Every standing fighter is read again from its file. Slot 3's file is gone, so it keeps what
    // it had.
    ReenterAll(game);
    EXPECT_NE(game.f.level[0], 9);
    EXPECT_EQ(game.form.Chara[3].caption, "b"); // its file is gone: it stays as it was
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_EQ(game.form.browserFolder, other);
    EXPECT_EQ(game.form.RandomScout.selected, 1);
    // The browser folder and random mode are left as they were, but the background goes back to
    // kButtonFace.
    EXPECT_EQ(game.form.backColour, kButtonFace);
}

} // namespace
} // namespace vk2
