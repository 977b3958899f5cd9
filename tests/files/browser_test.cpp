#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/file_paths.h"
#include "core/folders.h"
#include "core/text.h"
#include "files/browser_fixture.h"
#include "game/analysis.h"
#include "game/chart.h"
#include "model/types.h"

namespace vk2 {
namespace {

using test::BrowserTest;

constexpr Colour kRed = Rgb(200, 30, 10);
constexpr Colour kBlue = Rgb(10, 30, 200);

TEST_F(BrowserTest, FolderShowsPicturesAndFighterFilesSortedAsAListBox) {
    for (const char* name : {"b.PNG", "A.jpg", "c.jpeg", "d.vk2", "e.gif", "f.BMP", "readme.txt", "g.mid"})
        AddFile(name);
    Folder("Zeta");
    Folder("alpha");
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    EXPECT_EQ(Names(game.form.File1),
              (std::vector<std::string>{"A.jpg", "b.PNG", "c.jpeg", "d.vk2", "e.gif", "f.BMP"}));
    EXPECT_EQ(Names(game.form.Dir1), (std::vector<std::string>{"alpha", "Zeta"}));
    EXPECT_EQ(game.form.browserFolder, dir.path().string());
}

// Blanks, non-ASCII and bytes that are not UTF-8 stay as the system gave them, so the file opens.
TEST_F(BrowserTest, UnusualFileNamesAreListedAndOpen) {
    const std::string invalid = "bad\xff\xfe name.png";
    // A name that is its extension alone is a picture too.
    for (const std::string& name :
         {std::string("with blank.png"), std::string("赤い 花.png"), invalid, std::string(".png")})
        AddPicture(name, kRed);
    game.phase = EntryPhase(0);
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    ASSERT_EQ(game.form.File1.count(), 4);
    for (int i = 0; i < 4; ++i) {
        ClickFile(game, i);
        EXPECT_TRUE(game.form.LetsOpen[kFrontRow].visible) << game.form.File1.entries[i].text;
        EXPECT_EQ(game.f.filePath[kPreviewSlot], (dir.path() / game.form.File1.entries[i].text).string());
    }
}

TEST_F(BrowserTest, FolderFailuresAreReportedAndKeepTheLists) {
    AddPicture("a.png", kRed);
    const std::string gone = Folder("gone");
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    std::filesystem::remove(gone);

    struct Case {
        std::string folder;
        const char* message;
    };
    const Case cases[] = {
        {gone, "パスがみつかりません。"},
        {AddFile("plain.txt"), "パスがみつかりません。"}, // a file is no folder
        // Unreadable for another reason than absence (here a name longer than the system allows;
        // a folder without permission gives the same, but tests may run with every permission).
        {dir.path().string() + "/" + std::string(300, 'x'), "エラーが発生しました。"},
    };
    for (const Case& c : cases) {
        t.platform.messageBoxes.clear();
        EXPECT_FALSE(ChangeFolder(game, c.folder));
        ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(t.platform.messageBoxes[0].title, "エラー");
        EXPECT_EQ(t.platform.messageBoxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(game.form.browserFolder, dir.path().string());
        EXPECT_EQ(Names(game.form.File1), std::vector<std::string>{"a.png"});
    }
}

// A link is listed as what it points to, and one that points nowhere is not listed.
TEST_F(BrowserTest, LinksAreListedAsWhatTheyPointTo) {
    AddFile("real.png");
    Folder("inside");
    std::filesystem::create_symlink("real.png", dir.path() / "link.PNG");
    std::filesystem::create_symlink("missing.png", dir.path() / "dangling.png");
    std::filesystem::create_directory_symlink("inside", dir.path() / "linked");
    std::filesystem::create_directory_symlink("inside", dir.path() / "folder.png");
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    EXPECT_EQ(Names(game.form.File1), (std::vector<std::string>{"link.PNG", "real.png"}));
    EXPECT_EQ(Names(game.form.Dir1), (std::vector<std::string>{"folder.png", "inside", "linked"}));
}

// The folder shown disappears: the next refresh shows the nearest folder above that still exists.
TEST_F(BrowserTest, AVanishedFolderGivesWayToItsParent) {
    const std::string inner = Folder("outer/inner");
    AddPicture("outer/x.png", kRed);
    ASSERT_TRUE(ChangeFolder(game, inner));
    std::filesystem::remove_all(dir.path() / "outer" / "inner");
    RefreshFileList(game);
    EXPECT_EQ(game.form.browserFolder, (dir.path() / "outer").string());
    EXPECT_EQ(Names(game.form.File1), std::vector<std::string>{"x.png"});
}

TEST_F(BrowserTest, TenThousandFilesList) {
    for (int i = 0; i < 10000; ++i) std::ofstream(dir.path() / ("p" + std::to_string(i) + ".png"));
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    EXPECT_EQ(game.form.File1.count(), 10000);
    EXPECT_EQ(game.form.File1.entries.front().text, "p0.png");
    EXPECT_EQ(game.form.File1.entries.back().text, "p9999.png");
}

struct StepCase {
    int count;
    int selected;
    int k; // 0 前へ, 1 次へ
    int expected;
};

TEST_F(BrowserTest, PreviousAndNextWrapAtTheEnds) {
    const StepCase cases[] = {
        {3, 2, 1, 0},  // next on the last wraps to the first
        {3, -1, 0, 2}, // previous with nothing selected goes to the last
        {3, 0, 0, 2},  {3, -1, 1, 0}, {3, 1, 1, 2},
        {3, 2, 0, 1},  {1, 0, 1, 0}, // a list of one stays on its only file
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " files, " + std::to_string(c.selected) + ", k " +
                     std::to_string(c.k));
        test::TempDir folder;
        for (int i = 0; i < c.count; ++i) {
            const std::string path = folder.file("f" + std::to_string(i) + ".png");
            std::ofstream(path) << "x";
            t.platform.addSolidPicture(path, 10, 10, kRed);
        }
        ASSERT_TRUE(ChangeFolder(game, folder.path().string()));
        game.form.File1.selected = c.selected;
        StepFile(game, c.k);
        EXPECT_EQ(game.form.File1.selected, c.expected);
    }
}

class SearchTest : public BrowserTest {
  protected:
    // Red and blue pictures of several sizes (so several levels), and one too large to analyse.
    void SetUp() override {
        int n = 0;
        for (const Colour colour : {kRed, kBlue})
            for (const int side : {20, 60, 200, 900})
                AddPicture("p" + std::to_string(n++) + ".png", colour, side, side * 3 / 4 + 1);
        const std::string large = AddFile("z-large.png");
        LoadedPicture refused;
        refused.status = LoadedPicture::Status::TooLarge;
        refused.width = 6000;
        refused.height = 10;
        t.platform.pictures[large] = refused;
        game.phase = EntryPhase(0);
        game.form.Scouting.caption = "左 １";
        ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    }

    // What analysing every file in turn gives.
    std::vector<std::string> Expected(int element, int level) {
        std::vector<std::string> names;
        for (const ListEntry& entry : game.form.File1.entries) {
            test::TestGame other;
            other.platform.pictures = t.platform.pictures;
            other.game.previewPicturePath = JoinPath(dir.path().string(), entry.text);
            if (AnalysePicture(other.game).kind != AnalysisOutcome::Kind::Analysed) continue;
            if ((element < 0 || other.game.f.element[kPreviewSlot] == element) &&
                (level < 0 || other.game.f.level[kPreviewSlot] == level))
                names.push_back(entry.text);
        }
        return names;
    }
};

TEST_F(SearchTest, BothFiltersListExactlyTheMatchingFilesAndSelectTheFirst) {
    const std::vector<std::string> reds = Expected(kFire, -1);
    ASSERT_EQ(reds.size(), 4u);
    test::TestGame probe;
    probe.platform.pictures = t.platform.pictures;
    probe.game.previewPicturePath = JoinPath(dir.path().string(), reds[1]);
    AnalysePicture(probe.game);
    const int level = probe.game.f.level[kPreviewSlot];

    SelectElementFilter(game, kFire + 1);
    EXPECT_EQ(Names(game.form.TFiles), reds);
    SelectLevelFilter(game, level + 1);
    EXPECT_EQ(Names(game.form.TFiles), Expected(kFire, level));
    EXPECT_TRUE(game.form.TFiles.visible);
    EXPECT_FALSE(game.form.File1.visible);
    EXPECT_EQ(game.form.TFiles.selected, 0);
    EXPECT_EQ(FileNameOf(game.f.filePath[kPreviewSlot]), game.form.TFiles.entries[0].text);
    EXPECT_EQ(game.form.Scouting.caption, "左 １");
    ASSERT_FALSE(t.platform.progressReports.empty());
    EXPECT_EQ(t.platform.progressReports.back(), std::make_pair(9, 9));

    SelectElementFilter(game, 0);
    SelectLevelFilter(game, 0);
    EXPECT_FALSE(game.form.TFiles.visible);
    EXPECT_TRUE(game.form.File1.visible);
}

// On any number of picture workers a search lists the same files in the folder's order, counts
// every file done in turn, and takes a damaged file among good ones as one that never matches.
TEST_F(SearchTest, PictureWorkersKeepTheResultsAndTheirOrder) {
    AddFile("p4-damaged.png", "not a picture");
    ASSERT_TRUE(ChangeFolder(game, dir.path().string()));
    const std::vector<std::string> blues = Expected(kWater, -1);
    ASSERT_EQ(blues.size(), 4u);
    std::vector<std::pair<int, int>> everyFile;
    for (int done = 1; done <= 10; ++done) everyFile.emplace_back(done, 10);

    for (const int workers : {0, 1, 2, 4}) {
        SCOPED_TRACE(workers);
        test::TestGame searching;
        searching.platform.pictures = t.platform.pictures;
        searching.platform.searchWorkers = workers;
        searching.game.phase = EntryPhase(0);
        ASSERT_TRUE(ChangeFolder(searching.game, dir.path().string()));
        SelectElementFilter(searching.game, kWater + 1);
        EXPECT_EQ(Names(searching.game.form.TFiles), blues);
        EXPECT_EQ(searching.platform.progressReports, everyFile);
        EXPECT_EQ(FileNameOf(searching.game.f.filePath[kPreviewSlot]), blues[0]);
    }
}

// A search the player stops lists what it found among the files searched so far, selects the first
// of them, and reads no picture after the file where it stopped.
TEST_F(SearchTest, AStoppedSearchKeepsWhatItFoundSoFar) {
    const std::vector<std::string> blues = Expected(kWater, -1);
    ASSERT_EQ(blues.size(), 4u);
    ASSERT_EQ(game.form.File1.entries[6].text, blues[2]);
    t.platform.stopAt = 6;
    t.platform.loads.clear();
    SelectElementFilter(game, kWater + 1);
    EXPECT_EQ(Names(game.form.TFiles), std::vector<std::string>(blues.begin(), blues.begin() + 2));
    EXPECT_EQ(t.platform.progressReports.back(), std::make_pair(6, 9));
    for (const std::string& path : t.platform.loads)
        EXPECT_TRUE(FileNameOf(path) != blues[2] && FileNameOf(path) != blues[3]) << path;
    EXPECT_EQ(FileNameOf(game.f.filePath[kPreviewSlot]), blues[0]);
    EXPECT_EQ(game.form.Scouting.caption, "左 １");
}

// A clicked file shows its chart; the files a search runs through do not, only the result it selects.
TEST_F(SearchTest, TheChartShowsTheFileClicked) {
    ClickFile(game, 0);
    ASSERT_GT(game.form.Chart.source.image.width, 0);
    EXPECT_EQ(game.form.Chart.source.image.rgb, DrawChart(game).rgb);
    const std::vector<std::uint8_t> first = game.form.Chart.source.image.rgb;
    ClickFile(game, 4);
    EXPECT_NE(game.form.Chart.source.image.rgb, first);
    SelectElementFilter(game, kFire + 1);
    EXPECT_EQ(game.form.Chart.source.image.rgb, DrawChart(game).rgb);
}

TEST_F(SearchTest, NoMatchClearsThePreviewAndSaysSo) {
    ClickFile(game, 0);
    SelectElementFilter(game, kHoly + 1);
    EXPECT_EQ(game.form.TFiles.count(), 0);
    EXPECT_EQ(game.form.StatusPrev.text, "見つかりませんでした。");
    EXPECT_TRUE(game.f.filePath[kPreviewSlot].empty());
    EXPECT_FALSE(game.form.LetsOpen[kFrontRow].visible);
    // A click on the empty result list brings the file list back with both filters reset.
    ClickSearchResult(game, 0);
    EXPECT_TRUE(game.form.File1.visible);
    EXPECT_EQ(game.form.Groups.selected, 0);
}

// The second search reads no picture, in this run or in the next; a changed file is read again.
TEST_F(SearchTest, TheSampleCacheSparesReadingAndFollowsChanges) {
    const std::string cacheFile = dir.file("cache/samples.txt");
    game.sampleCache.attach(cacheFile);
    SelectElementFilter(game, kWater + 1);
    const std::vector<std::string> first = Names(game.form.TFiles);
    ASSERT_EQ(first, Expected(kWater, -1));

    test::TestGame next;
    next.platform.pictures = t.platform.pictures;
    next.game.sampleCache.attach(cacheFile);
    next.game.form.Scouting.caption = "左 １";
    ASSERT_TRUE(ChangeFolder(next.game, dir.path().string()));
    next.platform.loads.clear();
    SelectElementFilter(next.game, kWater + 1);
    EXPECT_EQ(Names(next.game.form.TFiles), first);
    // Only the first result is read in full, to show it.
    EXPECT_EQ(next.platform.loads, std::vector<std::string>{JoinPath(dir.path().string(), first[0])});

    // p0 turns blue: its length changes, so it is read again and now matches.
    const std::string changed = dir.file("p0.png");
    std::ofstream(changed, std::ios::app) << "more";
    next.platform.addSolidPicture(changed, 20, 16, kBlue);
    SelectLevelFilter(next.game, 0);
    EXPECT_EQ(Names(next.game.form.TFiles).front(), "p0.png");
}

TEST_F(SearchTest, ADamagedCacheFileCostsOnlyItsEntries) {
    const std::string cacheFile = AddFile("samples.txt", "vellumark2 sample cache 1\n1\t2\tx\n\xff\xfe\n\n");
    game.sampleCache.attach(cacheFile);
    SelectElementFilter(game, kFire + 1);
    EXPECT_EQ(Names(game.form.TFiles), Expected(kFire, -1));
    EXPECT_GT(game.sampleCache.size(), 0u);
}

TEST_F(BrowserTest, RandomModesShowTheRandomEntryButtonOnlyWithSomethingToDraw) {
    const std::string empty = Folder("empty");
    game.phase = EntryPhase(0);
    ASSERT_TRUE(ChangeFolder(game, empty));
    SelectRandomMode(game, 2);
    EXPECT_FALSE(game.form.LetsOpen[kFrontRow].visible);
    EXPECT_EQ(game.form.LetsOpen[kFrontRow].caption, "ランダム入場");

    Folder("empty/sub");
    ASSERT_TRUE(ChangeFolder(game, empty));
    SelectRandomMode(game, 2);
    EXPECT_TRUE(game.form.LetsOpen[kFrontRow].visible);
    EXPECT_FALSE(game.form.LetsOpen[kBackRow].visible);
    SelectRandomMode(game, 1);
    EXPECT_FALSE(game.form.LetsOpen[kFrontRow].visible);

    SelectRandomMode(game, 0);
    EXPECT_EQ(game.form.LetsOpen[kFrontRow].caption, "前列");
    EXPECT_FALSE(game.form.LetsOpen[kFrontRow].visible); // nothing selected
}

TEST_F(BrowserTest, PanelKeysActOnTheirCodeModulo48) {
    game.form.RandomScout.selected = 2;
    PanelKey(game, 46 + 48, false);
    EXPECT_EQ(game.form.RandomScout.selected, 0);
    PanelKey(game, '3', false);
    EXPECT_TRUE(game.form.dropDownDrives);
    EXPECT_EQ(game.form.focus.control, FocusControl::Drive1);

    const std::string a = AddPicture("a.png", kRed);
    const std::string b = AddPicture("b.png", kBlue);
    game.form.LastUsed.add(a, 0);
    game.form.LastUsed.add(b, 0);
    game.phase = EntryPhase(0);
    PanelKey(game, '2', true);
    EXPECT_EQ(game.f.filePath[kPreviewSlot], a);
    PanelKey(game, '2', true);
    EXPECT_EQ(game.f.filePath[kPreviewSlot], b);
    PanelKey(game, '5', true);
    EXPECT_EQ(game.f.filePath[kPreviewSlot], a);
    PanelKey(game, '2', false); // only the recent-files box steps through its entries
    EXPECT_EQ(game.f.filePath[kPreviewSlot], a);
}

// The chart follows the candidate: drawn in its element's colour on a click, and without it once a
// file that cannot be read clears the preview.
TEST_F(BrowserTest, TheChartFollowsTheCandidate) {
    AddPicture("a.png", kRed);
    AddFile("broken.png");
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    OpenEntry(game, 0);
    const auto chartShows = [&](Colour colour) {
        const RgbImage& chart = game.form.Chart.source.image;
        for (int y = 0; y < chart.height; ++y)
            for (int x = 0; x < chart.width; ++x)
                if (chart.pixel(x, y) == colour) return true;
        return false;
    };
    ClickFile(game, game.form.File1.find("a.png"));
    const Colour element = game.form.ViewFrame[kPreviewSlot].borderColour;
    EXPECT_TRUE(chartShows(element));
    ClickFile(game, game.form.File1.find("broken.png"));
    EXPECT_FALSE(chartShows(element));
}

TEST_F(BrowserTest, ARecentFileThatCannotBeOpenedLeavesTheList) {
    const std::string kept = AddPicture("kept.png", kRed);
    game.form.LastUsed.add(dir.file("gone.png"), 0);
    game.form.LastUsed.add(kept, 0);
    game.phase = EntryPhase(0);
    ChooseRecentFile(game, 0);
    EXPECT_EQ(Names(game.form.LastUsed), std::vector<std::string>{kept});
    EXPECT_EQ(game.form.LastUsed.selected, -1);
    EXPECT_TRUE(game.f.filePath[kPreviewSlot].empty());
    EXPECT_FALSE(game.form.StatusPrev.text.empty());
}

TEST_F(BrowserTest, BackgroundPicturesOverTheSizeLimitAreRefused) {
    const std::string large = AddFile("huge.png");
    LoadedPicture refused;
    refused.status = LoadedPicture::Status::TooLarge;
    refused.width = 5001;
    refused.height = 20;
    t.platform.pictures[large] = refused;
    const std::string fine = AddPicture("fine.png", kBlue, 800, 600);
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));

    ChooseBackground(game);
    EXPECT_EQ(game.form.Scouting.caption, "背景");
    EXPECT_TRUE(game.form.NoField.visible);
    ClickFile(game, game.form.File1.find("huge.png"));
    EXPECT_EQ(t.platform.messageTexts(), std::vector<std::string>{"画像が大きすぎます。"});
    EXPECT_TRUE(game.backgroundPath.empty());
    ClickFile(game, game.form.File1.find("fine.png"));
    EXPECT_EQ(game.backgroundPath, fine);
    EXPECT_TRUE(game.form.Field.visible);
    EXPECT_TRUE(game.f.filePath[kPreviewSlot].empty()); // nothing was analysed

    RemoveBackground(game);
    EXPECT_TRUE(game.backgroundPath.empty());
    EXPECT_FALSE(game.form.Field.visible);
    EXPECT_FALSE(game.form.NoField.visible);
}

// A picture that cannot become the background is named in the error, with the reason, and the
// background stays as it was.
TEST_F(BrowserTest, ABackgroundThatCannotBeReadSaysWhichAndWhy) {
    const std::string fine = AddPicture("fine.png", kBlue, 800, 600);
    const std::string broken = AddFile("broken.png");
    LoadedPicture failed;
    failed.error = "truncated PNG data";
    t.platform.pictures[broken] = failed;
    ASSERT_TRUE(MoveToFolder(game, dir.path().string()));
    ChooseBackground(game);
    ClickFile(game, game.form.File1.find("fine.png"));
    ClickFile(game, game.form.File1.find("broken.png"));
    EXPECT_EQ(t.platform.messageTexts(),
              std::vector<std::string>{"エラーが発生しました。\n" + broken + "\ntruncated PNG data"});
    EXPECT_EQ(game.backgroundPath, fine);
    EXPECT_TRUE(game.form.Field.visible);
}

TEST_F(BrowserTest, DropsOfFoldersAndUnknownFilesChangeNothing) {
    const std::string folder = Folder("looks.png");
    const std::string text = AddFile("notes.txt");
    for (const std::string& path : {folder, text}) {
        DropOnWindow(game, path);
        DropOnSlot(game, 0, path);
    }
    EXPECT_EQ(game.phase, kPhaseNoBattle);
    EXPECT_TRUE(game.backgroundPath.empty());
    EXPECT_TRUE(t.platform.musicCommands.empty());

    DropOnWindow(game, AddFile("song.mid"));
    EXPECT_EQ(game.form.BGMList.entries[0].text, dir.file("song.mid"));
}

} // namespace
} // namespace vk2
