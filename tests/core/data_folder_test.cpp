/*
 * Checks where the program looks for its data folder beside an executable and for the user's
 * config and cache folders. Each test gets a fresh folder under the system temp directory with a
 * bin subfolder standing in for the executable's own, and the folder is removed again afterwards.
 */
#include "core/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace vk2 {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps runs started at the same time apart, and remove_all
        // clears whatever an earlier run with the same id left there.
        root_ = fs::temp_directory_path() / ("vk2_data_folder_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataFolderTest, PrefersTheBuildTreeFolderThenTheInstalledOne) {
    const fs::path exe = root_ / "bin" / "vellumark2";
    EXPECT_TRUE(DataFolderBeside(exe).empty());
    fs::create_directories(root_ / "share" / "vellumark2");
    EXPECT_EQ(DataFolderBeside(exe), root_ / "share" / "vellumark2");
    // With both folders present, data beside the executable wins over share/vellumark2, and with
    // neither the result is an empty path.
    fs::create_directories(root_ / "bin" / "data");
    EXPECT_EQ(DataFolderBeside(exe), root_ / "bin" / "data");
}

TEST_F(DataFolderTest, UserFoldersFollowXdgVariablesAndIgnoreRelativeOnes) {
    const char* oldHome = std::getenv("HOME");
    // HOME is copied into a string because a later setenv may overwrite the text that getenv's
    // pointer refers to.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative/path", 1);
    ::unsetenv("XDG_CACHE_HOME");
    // The relative XDG_CONFIG_HOME is ignored, so both folders fall back to .config and .cache
    // under HOME.
    EXPECT_EQ(ConfigFolder(), root_ / ".config" / "vellumark2");
    EXPECT_EQ(CacheFolder(), root_ / ".cache" / "vellumark2");
    ::setenv("XDG_CONFIG_HOME", (root_ / "cfg").c_str(), 1);
    EXPECT_EQ(ConfigFolder(), root_ / "cfg" / "vellumark2");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace vk2
