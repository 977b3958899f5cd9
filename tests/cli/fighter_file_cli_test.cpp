/*
 * Checks fighter files through the command line. battle with --save writes NAME.vk2 beside each
 * standing fighter's picture, analyse reads such a file back as a profile, and battle accepts it
 * as a fighter. Pictures are written with SavePng, and profiles come from analyse --json on a
 * single path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_test_util.h"
#include "files/fighter_file.h"
#include "picture/png_save.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using nlohmann::json;
using test::RunCli;

class FighterFileCliTest : public ::testing::Test {
  protected:
    test::TempDir dir;

    std::string Picture(const std::string& name, Colour colour, int w, int h) {
        const std::string path = dir.file(name);
        // The test expects SavePng to return an empty string when the picture is written.
        EXPECT_EQ(SavePng(path, RgbImage(w, h, colour)), "");
        return path;
    }

    json Profile(const std::string& path) {
        const test::CliResult result = RunCli({"analyse", "--json", path});
        EXPECT_EQ(result.status, 0) << result.err;
        // With one path, the whole output is a single JSON line, so it parses as one object.
        return json::parse(result.out);
    }
};

// After a battle with --save every standing fighter has a file beside its picture, and that file
// analyses to the profile it stored: the picture's, grown by the battle.
TEST_F(FighterFileCliTest, BattleSavesSurvivorsAndAnalyseReadsTheirFiles) {
    const std::string red = Picture("赤.png", Rgb(220, 40, 20), 120, 90);
    const std::string blue = Picture("青.png", Rgb(20, 40, 220), 90, 120);
    const test::CliResult battle = RunCli({"battle", red, "--", blue, "--seed", "5", "--save"});
    ASSERT_EQ(battle.status, 0) << battle.err;
    const bool redSaved = std::filesystem::exists(dir.file("赤.vk2"));
    const bool blueSaved = std::filesystem::exists(dir.file("青.vk2"));
    EXPECT_NE(redSaved, blueSaved) << "exactly the winner stands";
    // The saved file takes the picture's name, with the extension replaced by .vk2.
    const std::string saved = redSaved ? dir.file("赤.vk2") : dir.file("青.vk2");
    EXPECT_NE(battle.out.find("saved "), std::string::npos);

    const json fromPicture = Profile(redSaved ? red : blue);
    const json fromFile = Profile(saved);
    // These keys come from the picture alone and must match; the level may only have grown in the
    // battle.
    for (const char* key : {"width", "height", "red_sum", "green_sum", "blue_sum", "digit_code", "element"})
        EXPECT_EQ(fromFile[key], fromPicture[key]) << key;
    EXPECT_GE(fromFile["level"].get<int>(), fromPicture["level"].get<int>());
    EXPECT_FALSE(fromFile.contains("notes"));

    // The file enters a battle as the fighter it stored.
    const test::CliResult again = RunCli({"battle", saved, "--", red, "--seed", "6", "--quiet"});
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(FighterFileCliTest, AMissingPictureStillGivesTheStoredProfileWithANote) {
    const std::string picture = Picture("緑.png", Rgb(30, 200, 40), 64, 48);
    // Even a one-turn battle of the picture against itself saves it; both sides share the one file
    // name 緑.vk2.
    ASSERT_EQ(RunCli({"battle", picture, "--", picture, "--seed", "1", "--max-turns", "1", "--save"}).status,
              0);
    ASSERT_TRUE(std::filesystem::exists(dir.file("緑.vk2")));
    const json stored = Profile(dir.file("緑.vk2"));
    std::filesystem::remove(picture);

    // With the picture gone, the stored digit code and commands remain and the width reads 0. A
    // note that mentions missing is added.
    const json missing = Profile(dir.file("緑.vk2"));
    EXPECT_EQ(missing["width"], 0);
    EXPECT_EQ(missing["digit_code"], stored["digit_code"]);
    EXPECT_EQ(missing["commands"], stored["commands"]);
    ASSERT_TRUE(missing.contains("notes"));
    EXPECT_NE(missing["notes"][0].get<std::string>().find("missing"), std::string::npos);

    const test::CliResult text = RunCli({"analyse", dir.file("緑.vk2")});
    EXPECT_NE(text.out.find("note"), std::string::npos);
}

TEST_F(FighterFileCliTest, AFileThatIsNoFighterFileIsRefused) {
    const std::string path = dir.file("notes.vk2");
    std::ofstream(path) << "plain text\n";
    const test::CliResult result = RunCli({"analyse", path});
    // A plain text file with the .vk2 extension is refused with status 1 and the not-a-save-file
    // message on standard error.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("セーブファイルではありません。"), std::string::npos);
    // battle rejects the same file with a nonzero status.
    EXPECT_NE(RunCli({"battle", path, "--", path, "--seed", "1"}).status, 0);
}

} // namespace
} // namespace vk2
