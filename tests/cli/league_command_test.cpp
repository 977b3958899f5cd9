// The league command: its refusals, its table and its files, a second run that plays nothing, and
// the battle records it keeps on request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_test_util.h"
#include "picture/picture_loader.h"
#include "picture/png_save.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

class LeagueCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pointing XDG_CACHE_HOME at a fresh temporary folder gives each test its own empty folder
        // there, and the overwrite flag of 1 replaces any value the environment already had.
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
        // Three pictures of different sizes and colours: p0 is 30x25 in Rgb(0,200,90), p1 is 39x38
        // in Rgb(60,150,130) and p2 is 48x51 in Rgb(120,100,170).
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(SavePng(pictures.file("p" + std::to_string(i) + ".png"),
                              RgbImage(30 + 9 * i, 25 + 13 * i, Rgb(60 * i, 200 - 50 * i, 90 + 40 * i))),
                      "");
    }
    // Unsetting the variable keeps later tests from inheriting a folder that is removed when the
    // fixture ends.
    void TearDown() override { unsetenv("XDG_CACHE_HOME"); }

    test::TempDir pictures;
    test::TempDir cache;
};

// Each malformed command line must exit with status 2 and put the given reason, prefixed with
// "league: ", on the error stream.
TEST_F(LeagueCommandTest, RefusesBadOptionsClearly) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"league", "F", "--jobs", "0"}, "--jobs takes a whole number from 1 to 1024"},
        {{"league", "F", "--jobs", "two"}, "--jobs takes a whole number from 1 to 1024"},
        {{"league", "F", "--seeds", "0"}, "--seeds takes a whole number from 1 to 1000"},
        {{"league", "F", "--size", "2"}, "--size takes 1 or 3"},
        {{"league", "F", "--json"}, "--json takes a file name"},
        {{"league", "F", "--record-dir"}, "--record-dir takes a folder"},
        {{"league"}, "no folder given"},
    };
    for (const auto& c : cases) {
        const test::CliResult result = test::RunCli(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(std::string("league: ") + c.message), std::string::npos) << result.err;
    }
}

// One readable picture and one file that is no picture: the league exits with status 1, not the 2
// of a bad option. It counts the single fighter and names the file it skipped.
TEST_F(LeagueCommandTest, SaysSoWhenTooFewFightersCanBeMade) {
    test::TempDir lonely;
    ASSERT_EQ(SavePng(lonely.file("one.png"), RgbImage(30, 30, Rgb(10, 20, 30))), "");
    std::ofstream(lonely.file("bad.jpg")) << "no picture";
    const test::CliResult result = test::RunCli({"league", lonely.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("1 fighter could be made; a league needs at least two"), std::string::npos);
    EXPECT_NE(result.err.find("file left out: " + lonely.file("bad.jpg")), std::string::npos);
}

// Three fighters meet in 3 x 2 = 6 ordered pairings, and each is played with 2 seeds, so there are
// 12 battles. Each battle counts once for each of its two entrants, so the entrants' battle counts
// sum to 24. The 3 unordered pairings each hold 2 orders x 2 seeds = 4 battles, hence 4 endings in
// a pairing's string.
TEST_F(LeagueCommandTest, PrintsTheTableWritesTheFilesAndReusesResults) {
    const test::TempDir outputs; // not beside the pictures: the ranking picture would join the next league
    const std::string json = outputs.file("league.json");
    const std::string csv = outputs.file("league.csv");
    const std::string png = outputs.file("league.png");
    const test::CliResult first = test::RunCli({"league", pictures.path().string(), "--seeds", "2", "--jobs",
                                                "2", "--json", json, "--csv", csv, "--png", png});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("league of 3 fighters, 1 v 1, 2 seeds: 12 battles (0 reused, 12 played in "),
              std::string::npos)
        << first.out;
    for (const char* name : {"p0", "p1", "p2"}) EXPECT_NE(first.out.find(name), std::string::npos);

    std::ifstream jsonFile(json);
    const nlohmann::json document = nlohmann::json::parse(jsonFile);
    ASSERT_EQ(document["entrants"].size(), 3u);
    ASSERT_EQ(document["pairings"].size(), 3u);
    int battles = 0;
    for (const auto& entrant : document["entrants"]) battles += entrant["battles"].get<int>();
    EXPECT_EQ(battles, 24);
    EXPECT_EQ(document["pairings"][0]["endings"].get<std::string>().size(), 4u);

    std::ifstream csvFile(csv);
    const std::string text((std::istreambuf_iterator<char>(csvFile)), std::istreambuf_iterator<char>());
    // rfind from position 0 checks that the table's header starts the file; the pairings' header
    // must follow later on its own line.
    EXPECT_EQ(text.rfind("rank,name,rating,interval,battles,wins,losses,draws,element,level,path\n", 0), 0u);
    EXPECT_NE(text.find("\nfirst,second,first_wins,second_wins,draws,endings\n"), std::string::npos);

    const DisplayPicture picture = LoadDisplayPicture(png);
    ASSERT_EQ(picture.status, DisplayPicture::Status::Ok) << picture.error;
    EXPECT_EQ(picture.width, 720);

    // The second run asks for no files and uses --quiet, yet it still reports that all 12 battles
    // were reused rather than played.
    const test::CliResult second =
        test::RunCli({"league", pictures.path().string(), "--seeds", "2", "--quiet"});
    ASSERT_EQ(second.status, 0);
    EXPECT_NE(second.out.find("12 battles (12 reused, 0 played in "), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("rank"), std::string::npos) << "--quiet prints the summary alone";
}

// Keeping the records plays the same league: the same JSON as a league that keeps none (here one
// that takes every result from the first), and each record replays to the end it counted.
TEST_F(LeagueCommandTest, KeepsEveryBattlesRecordAndTheSameResults) {
    const test::TempDir outputs;
    const std::string records = outputs.file("records");
    // With one seed the league has 6 battles, so 6 records are expected.
    const test::CliResult kept = test::RunCli({"league", pictures.path().string(), "--seeds", "1", "--json",
                                               outputs.file("kept.json"), "--record-dir", records});
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.out.find("kept 6 battle records in " + records + "\n"), std::string::npos) << kept.out;
    const test::CliResult plain = test::RunCli(
        {"league", pictures.path().string(), "--seeds", "1", "--json", outputs.file("plain.json")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("kept "), std::string::npos);
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(outputs.file("kept.json")), read(outputs.file("plain.json")));

    // Every file in the records folder must replay with status 0, and there must be exactly one
    // file per battle.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(records)) {
        ++files;
        const test::CliResult replayed = test::RunCli({"replay", entry.path().string()});
        EXPECT_EQ(replayed.status, 0) << entry.path() << replayed.out << replayed.err;
    }
    EXPECT_EQ(files, 6);
    // Each side of a pairing on the left once, named left side first.
    for (const char* name :
         {"1-p0_vs_2-p1_seed-1.vk2r", "2-p1_vs_1-p0_seed-1.vk2r", "3-p2_vs_1-p0_seed-1.vk2r"})
        EXPECT_TRUE(std::filesystem::exists(records + "/" + name)) << name;

    // kept.json is an ordinary file, so no folder can be made beneath it. The league must then
    // refuse with status 1 and name the folder it could not make.
    const std::string blocked = outputs.file("kept.json");
    const test::CliResult refused =
        test::RunCli({"league", pictures.path().string(), "--record-dir", blocked + "/records"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("league: cannot make the folder " + blocked + "/records for the records"),
              std::string::npos)
        << refused.err;
}

} // namespace
} // namespace vk2
