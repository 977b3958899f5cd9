// The settings file on any bytes. Whatever it holds, the game starts with every setting in its
// range; what it reads saves to bytes that read back without a complaint and save the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/settings_file.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "support/test_support.h"

namespace vk2::fuzz {
namespace {

// Background pictures a settings file may name: one the game shows, one too large to show.
void ServePictures(test::RecordingPlatform& platform) {
    const auto serve = [&](const char* path, PictureStatus status, int width) {
        LoadedPicture picture;
        picture.status = status;
        picture.width = width;
        picture.height = 600;
        picture.samples.fill(kWhite);
        platform.pictures[path] = picture;
    };
    serve("背景.png", PictureStatus::Ok, 800);
    serve("huge.png", PictureStatus::TooLarge, kMaxPictureSide + 1);
}

// The folders a settings file may name: the root, which an empty line names too, with the
// background pictures and two folders in it. Any other folder is not found, and the settings keep it
// as the folder to show. Served from memory, the root is listed the same on every machine and
// without the disk's time.
void ServeFolders(test::RecordingPlatform& platform) {
    FolderListing root;
    root.folders = {"home", "tmp"};
    root.files = {"huge.png", "背景.png"};
    platform.folders[""] = root;
    platform.folders["/"] = root;
}

// A game kept for every input, with the world it plays in.
struct SettingsGame : test::TestGame {
    SettingsGame() {
        ServePictures(platform);
        ServeFolders(platform);
    }
};

void RequireSettingsInRange(const Game& game, const SettingsOutcome& outcome) {
    Require(game.partySize[0] >= 1 && game.partySize[0] <= 3 && game.partySize[1] >= 1 &&
                game.partySize[1] <= 3,
            "party sizes stay 1 to 3");
    Require(game.form.RandomScout.selected >= 0 && game.form.RandomScout.selected <= 2,
            "the random-entry mode stays 0 to 2");
    Require(game.form.Idou.value >= game.form.Idou.min && game.form.Idou.value <= game.form.Idou.max,
            "the speed stays on its slider");
    Require(game.form.LastUsed.count() <= kRecentFiles, "the recent files keep ten at most");
    Require(game.comboSetting >= 0, "the combined setting is never negative");
    Require(std::is_sorted(outcome.ignoredLines.begin(), outcome.ignoredLines.end()) &&
                std::adjacent_find(outcome.ignoredLines.begin(), outcome.ignoredLines.end()) ==
                    outcome.ignoredLines.end(),
            "each ignored line is named once, in order");
    for (const int line : outcome.ignoredLines)
        Require(line >= 1 && line < kSettingsLines, "an ignored line is a line of the settings");
    Require(game.phase == kPhaseNoBattle, "the game starts idle");
}

void CheckSettings(std::string_view bytes) {
    static SettingsGame firstGame;
    static SettingsGame secondGame;
    const LentGame lentFirst{firstGame};
    const LentGame lentSecond{secondGame};
    test::TestGame& first = lentFirst.t;
    const SettingsOutcome outcome = LoadSettingsBytes(first.game, bytes);
    RequireSettingsInRange(first.game, outcome);
    if (!first.platform.messageBoxes.empty())
        Require(first.game.backgroundPath.empty(), "a background too large to show is dropped");

    // The round trip goes through the file's bytes in memory: writing them safely to disk is the
    // same for any settings, and the disk's time would be most of each run.
    const std::string saved = SettingsBytes(first.game);
    test::TestGame& second = lentSecond.t;
    const SettingsOutcome reread = LoadSettingsBytes(second.game, saved);
    Require(reread.found && reread.error.empty() && reread.ignoredLines.empty(),
            "saved settings read back without a complaint");
    RequireSettingsInRange(second.game, reread);
    Require(SettingsBytes(second.game) == saved, "saved settings read back to the same settings");
}

} // namespace
} // namespace vk2::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk2::fuzz::CheckSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
