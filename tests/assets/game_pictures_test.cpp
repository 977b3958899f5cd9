// The pictures the build draws into the data folder, read back the way the game reads them.
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/data_folder.h"
#include "core/random.h"
#include "game/analysis.h"
#include "game/elements.h"
#include "game/game.h"
#include "headless/headless_platform.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

// The build writes data/ beside the game and the CLI at the top of the build tree, one folder
// above this test program.
fs::path BuildTreeDataFolder() {
    // The path of the running test binary is read from /proc/self/exe, which needs procfs. On any
    // error an empty path comes back, and every later lookup under it finds nothing.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // Two parent_path calls climb from the binary to its folder's parent, the top of the build
    // tree, and DataFolderBeside looks next to vellumark2 there.
    return DataFolderBeside(self.parent_path().parent_path() / "vellumark2");
}

std::vector<fs::path> SamplePictures() {
    std::vector<fs::path> pictures;
    std::error_code error;
    // The error_code overload keeps a missing folder from throwing. The loop then sees no entries,
    // and the size assertion below fails with the folder named in its message.
    for (const auto& entry : fs::directory_iterator(BuildTreeDataFolder() / "samples", error))
        if (entry.is_regular_file()) pictures.push_back(entry.path());
    return pictures;
}

struct Profile {
    int element;
    int level;
};

TEST(SamplePictures, EveryOneEntersAsAFighterAndTogetherTheyCoverEveryElementAndSeveralLevels) {
    const std::vector<fs::path> pictures = SamplePictures();
    ASSERT_GE(pictures.size(), 20u) << "too few sample pictures in " << BuildTreeDataFolder();

    std::map<std::string, Profile> profiles;
    std::set<std::string> formats;
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.filename().string());
        // Each picture gets a fresh headless game seeded with 0, so one analysis cannot influence
        // the next and every run repeats.
        headless::HeadlessPlatform platform;
        SeededRandom random(0);
        Game game(platform, random);
        game.previewPicturePath = picture.string();
        const AnalysisOutcome outcome = AnalysePicture(game);
        ASSERT_EQ(outcome.kind, AnalysisOutcome::Kind::Analysed) << outcome.reason;
        // Profiles are keyed by file stem, so two files with the same stem but different
        // extensions collapse into one entry, which the size comparison below reports.
        profiles[picture.stem().string()] = {game.f.element[kPreviewSlot], game.f.level[kPreviewSlot]};
        formats.insert(picture.extension().string());
    }

    std::set<int> elements;
    std::set<int> levels;
    for (const auto& [name, profile] : profiles) {
        elements.insert(profile.element);
        levels.insert(profile.level);
    }
    EXPECT_EQ(profiles.size(), pictures.size()) << "two samples share a fighter's name";
    // All ten elements must appear among the samples, along with at least four distinct levels.
    EXPECT_EQ(elements.size(), 10u);
    EXPECT_GE(levels.size(), 4u);
    EXPECT_EQ(formats, (std::set<std::string>{".bmp", ".jpg", ".png"}));
}

TEST(GameIcons, HaveTheSizesTheWindowAndTheDesktopExpect) {
    const fs::path icons = BuildTreeDataFolder() / "icons";
    const struct {
        const char* file;
        QSize size;
    } expected[] = {
        {"status.png", {25, 300}},
        {"vellumark2.png", {256, 256}},
        {"vellumark2-48.png", {48, 48}},
    };
    for (const auto& icon : expected) {
        SCOPED_TRACE(icon.file);
        // QImage yields a null image for a missing or unreadable file, and the assertion stops
        // there before comparing sizes.
        const QImage image((icons / icon.file).c_str());
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), icon.size);
    }
}

TEST(GameIcons, EveryStatusIconIsDrawnAndDiffersFromTheOthers) {
    const QImage strip((BuildTreeDataFolder() / "icons" / "status.png").c_str());
    ASSERT_EQ(strip.size(), QSize(25, 300));
    std::vector<QImage> icons;
    // The strip holds twelve 25×25 icons stacked vertically. Icon i starts at y = 25·i, so the
    // last starts at 275 and ends exactly at the strip's height of 300.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const QImage icon = strip.copy(0, 25 * i, 25, 25);
        // Opaque in the middle, so the icon hides the picture under it wherever it is drawn.
        EXPECT_EQ(qAlpha(icon.pixel(12, 12)), 255);
        // Each icon is compared with every earlier one, so any two equal icons fail, not only
        // neighbours.
        for (const QImage& earlier : icons) EXPECT_NE(icon, earlier);
        icons.push_back(icon);
    }
}

} // namespace
} // namespace vk2
