// Saving over a player's file must never leave half of it: a save killed at any moment, a disk
// that fills up and a folder without write rights all leave either the old file or the new one,
// and a save that fails says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "files/entry.h"
#include "files/fighter_file.h"
#include "files/settings_file.h"
#include "game/analysis.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SaveAttempt {
    bool saved = false;
    std::string told; // what the player is told of a failed save
};

// A file the game saves over, in any of several versions, and how a failure reaches the player.
struct Saver {
    const char* name;
    std::string path;
    std::function<SaveAttempt(int version)> save;
    // The fighter's message box says that writing failed; the settings' error names the reason.
    bool toldWithReason;
};

// Child exit statuses.
constexpr int kToldAsExpected = 0;
constexpr int kSavedAnyway = 1;
constexpr int kNotTold = 2;
constexpr int kCannotDropRights = 77;

// Runs `work` in a child process and returns its wait status.
int InChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    if (child < 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

class SafeSaveTest : public ::testing::Test {
  protected:
    test::TestGame t;
    Game& game = t.game;
    test::TempDir dir;
    const std::string picture = dir.file("赤い花.png");
    std::vector<Saver> savers;

    void SetUp() override {
        t.platform.addSolidPicture(picture, 40, 30, Rgb(200, 30, 10));
        game.previewPicturePath = picture;
        game.f.filePath[kPreviewSlot] = picture;
        ASSERT_EQ(AnalysePicture(game).kind, AnalysisOutcome::Kind::Analysed);
        game.phase = EntryPhase(0);
        EnterFighter(game, 0, kFrontRow);

        savers.push_back({"fighter file", dir.file("赤い花.vk2"),
                          [this](int version) {
                              game.f.baseMaxHp[0] = 1000 + version;
                              const std::vector<FighterSaveResult> results = SaveFighter(game, 0);
                              const bool saved = results.size() == 1 && results[0].error.empty();
                              return SaveAttempt{saved, saved ? std::string() : game.form.Message[0].text};
                          },
                          false});
        savers.push_back({"settings file", dir.file("log.txt"),
                          [this](int version) {
                              game.form.Idou.value = game.form.Idou.min + version;
                              const std::string error = SaveSettings(game, dir.file("log.txt"));
                              return SaveAttempt{error.empty(), error};
                          },
                          true});
    }

    // The file's bytes in each version, the old one (0) first; the old one is left on disk.
    std::vector<std::string> Versions(const Saver& saver, int count) {
        std::vector<std::string> versions;
        for (int version = count - 1; version >= 0; --version) {
            EXPECT_TRUE(saver.save(version).saved) << saver.name;
            versions.insert(versions.begin(), ReadBytes(saver.path));
        }
        return versions;
    }

    // The files of the folder other than the saved ones: what a failed save left behind.
    std::vector<std::string> Strays() const {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "赤い花.vk2" && name != "log.txt") strays.push_back(name);
        }
        return strays;
    }

    // Runs a save that must fail in a child prepared by `limit`, and checks it told the player.
    void ExpectRefusedSave(const Saver& saver, const std::function<bool()>& limit, int error) {
        const std::string old = ReadBytes(saver.path);
        const int status = InChild([&] {
            if (!limit()) return kCannotDropRights;
            const SaveAttempt attempt = saver.save(1);
            if (attempt.saved) return kSavedAnyway;
            const bool told =
                saver.toldWithReason
                    ? attempt.told.find(std::strerror(error)) != std::string::npos
                    : attempt.told == "セーブできませんでした。\r\nファイルに書き込めませんでした。";
            return told ? kToldAsExpected : kNotTold;
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRights)
            GTEST_SKIP() << "cannot drop write rights";
        ASSERT_TRUE(WIFEXITED(status)) << saver.name << ": the save died";
        EXPECT_EQ(WEXITSTATUS(status), kToldAsExpected) << saver.name;
        EXPECT_EQ(ReadBytes(saver.path), old) << saver.name;
        EXPECT_EQ(Strays(), std::vector<std::string>{}) << saver.name;
    }
};

TEST_F(SafeSaveTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrANewOne) {
    constexpr int kTrials = 60;
    for (const Saver& saver : savers) {
        const std::vector<std::string> versions = Versions(saver, 3);
        ASSERT_EQ(std::set<std::string>(versions.begin(), versions.end()).size(), 3u) << saver.name;
        for (int trial = 0; trial < kTrials; ++trial) {
            ASSERT_TRUE(saver.save(0).saved);
            const pid_t child = ::fork();
            if (child == 0) {
                // Saves the two new versions in turn until it is killed.
                for (int k = 0;; k = 1 - k) saver.save(1 + k);
            }
            ASSERT_GT(child, 0) << "cannot start a child process"; // kill(-1) would end every process
            // Delays spread over several saves' time, so the kill falls at every step of a save.
            const timespec delay{0, static_cast<long>(trial % 20) * 250'000 + trial * 7'000};
            ::nanosleep(&delay, nullptr);
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            // Which version a kill leaves depends on the machine's speed; whichever it is, it is whole.
            const std::string now = ReadBytes(saver.path);
            ASSERT_TRUE(std::find(versions.begin(), versions.end(), now) != versions.end())
                << saver.name << ", trial " << trial << ": the file is neither the old one nor a new one";
        }
    }
}

// A save replaces the file's bytes, not the rights its owner gave it; a new file is readable by all.
TEST_F(SafeSaveTest, ASaveKeepsTheRightsOfTheFileItReplaces) {
    const auto rights = [](const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    };
    for (const Saver& saver : savers) {
        ASSERT_TRUE(saver.save(0).saved) << saver.name;
        EXPECT_EQ(rights(saver.path), 0644u) << saver.name;
        ASSERT_EQ(::chmod(saver.path.c_str(), 0600), 0);
        ASSERT_TRUE(saver.save(1).saved) << saver.name;
        EXPECT_EQ(rights(saver.path), 0600u) << saver.name;
    }
}

TEST_F(SafeSaveTest, AFullDiskLeavesTheOldFileAndSaysSo) {
    for (const Saver& saver : savers) {
        Versions(saver, 1);
        // No file of this process may grow past a few bytes: each write beyond fails as on a full disk.
        ExpectRefusedSave(
            saver,
            [] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{16, 16};
                return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            },
            EFBIG);
    }
}

TEST_F(SafeSaveTest, AFolderWithoutWriteRightsLeavesTheOldFileAndSaysSo) {
    constexpr uid_t kNobody = 65534;
    for (const Saver& saver : savers) {
        Versions(saver, 1);
        ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
        // Rights do not bind the superuser, so the child gives its own up first.
        ExpectRefusedSave(
            saver,
            [&] {
                if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return false;
                return ::access(dir.path().c_str(), W_OK) != 0;
            },
            EACCES);
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    }
}

} // namespace
} // namespace vk2
