/*
 * Runs the analyse command through RunCli on pictures written into a temporary directory and
 * checks what it prints. With --json, each picture gives one line holding one JSON object.
 * JsonLines parses these lines into ordered objects so key order can be tested. The tests cover
 * the profile's keys, repeatability, the --herbs, --chart and --verbose options, per-picture
 * errors, and exit statuses 0, 1 and 2.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_test_util.h"
#include "picture/picture_files.h"
#include "picture/picture_loader.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using nlohmann::ordered_json;

using test::CliResult;
using test::RunCli;

// Each line must be a whole JSON document; parse throws on anything else, so stray text on
// standard output fails the test.
std::vector<ordered_json> JsonLines(const std::string& text) {
    std::vector<ordered_json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) objects.push_back(ordered_json::parse(line));
    return objects;
}

// A small RGB picture of one colour.
std::string SolidPng(const test::TempDir& dir, const std::string& name, Colour c, int w = 8, int h = 6) {
    test::PngLayout layout;
    layout.width = w;
    layout.height = h;
    // Pixels are written as consecutive red, green and blue bytes, three per pixel, w × h pixels
    // in all (48 pixels, 144 bytes, for the default 8 × 6).
    for (int i = 0; i < w * h; ++i)
        layout.rows.insert(layout.rows.end(),
                           {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                            static_cast<std::uint8_t>(BlueOf(c))});
    const std::string path = dir.file(name);
    test::WritePng(path, layout);
    return path;
}

TEST(AnalyseCommand, PrintsOneJsonProfilePerPictureWithTheDocumentedKeysInOrder) {
    test::TempDir dir;
    const std::string black = SolidPng(dir, "black.png", kBlack);
    const CliResult r = RunCli({"analyse", black, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 1u);
    const ordered_json& p = objects[0];

    std::vector<std::string> keys;
    for (const auto& item : p.items()) keys.push_back(item.key());
    // ordered_json keeps the keys in the order the command wrote them, so this checks their order
    // as well as their names.
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "path",       "width",      "height",   "red_sum",     "green_sum",       "blue_sum",
                  "digit_code", "element",    "level",    "proficiency", "weapon",          "equipped_kind",
                  "accessory",  "items",      "base",     "affinity",    "weapon_elements", "equip",
                  "effective",  "long_reach", "commands", "sheet0",      "sheet1"}));
    EXPECT_EQ(p["path"], black);
    EXPECT_EQ(p["width"], 8);
    EXPECT_EQ(p["red_sum"], 0);
    EXPECT_EQ(p["element"], 8); // all sums 0: 魔
    // For this picture the digit code has 16 characters, and there are 7 proficiencies and 9
    // affinities.
    EXPECT_EQ(p["digit_code"].get<std::string>().size(), 16u);
    EXPECT_EQ(p["proficiency"].size(), 7u);
    EXPECT_EQ(p["affinity"].size(), 9u);
    EXPECT_TRUE(p["sheet0"].get<std::string>().starts_with("魔属性　レベル"));
    // The effective attack must equal the base attack plus the equipment's attack.
    EXPECT_EQ(p["effective"]["attack"].get<int>(),
              p["base"]["attack"].get<int>() + p["equip"]["attack"].get<int>());
}

TEST(AnalyseCommand, TheSamePictureAlwaysGivesTheSameProfile) {
    test::TempDir dir;
    const std::string picture = SolidPng(dir, "teal.png", Rgb(20, 140, 150), 37, 23);
    // The same file given twice in one run, and once alone, must give identical objects, so
    // nothing carries over between pictures or runs.
    const CliResult first = RunCli({"analyse", "--json", picture, picture});
    ASSERT_EQ(first.status, 0);
    const auto objects = JsonLines(first.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], objects[1]);
    // dump() with no indent must reproduce the printed line byte for byte, so the command writes
    // compact JSON followed by one newline.
    EXPECT_EQ(RunCli({"analyse", "--json", picture}).out, JsonLines(first.out)[0].dump() + "\n");
}

TEST(AnalyseCommand, HerbOptionDecidesHowManyHerbsAreHandedOut) {
    test::TempDir dir;
    const std::string picture = SolidPng(dir, "white.png", kWhite);
    auto herbs = [&](const std::string& option) {
        // at(0) throws if the run printed no line.
        const auto p = JsonLines(RunCli({"analyse", picture, "--json", "--herbs", option}).out).at(0);
        int count = 0;
        // Each item entry is an array whose first element is the name; every 薬草 entry adds one to
        // the count.
        for (const auto& item : p["items"]) count += item[0] == "薬草";
        return std::pair{count, static_cast<int>(p["items"].size())};
    };
    EXPECT_EQ(herbs("0").first, 0);
    // With 1 or 2, the list has at least 3 or 4 items, or the herb-free length if that is larger.
    // For example, a herb-free list of 2 items becomes 3 and 4.
    EXPECT_EQ(herbs("1").second, std::max(3, herbs("0").second));
    EXPECT_EQ(herbs("2").second, std::max(4, herbs("0").second));
}

TEST(AnalyseCommand, RefusedAndUnreadablePicturesGiveAnErrorAndAFailingStatus) {
    test::TempDir dir;
    const std::string good = SolidPng(dir, "good.png", kWhite);
    const std::string huge = dir.file("huge.png");
    // Only a header claiming 100000 × 100000 pixels is written, so the size is refused before any
    // pixel data would be read.
    test::WritePngHeader(huge, 100000, 100000);
    const std::string empty = dir.file("empty.bmp");
    test::WriteBytes(empty, {});

    const CliResult r =
        RunCli({"analyse", "--json", huge, good, empty, dir.file("missing.jpg"), dir.path().string()});
    // One failing picture makes the exit status 1, yet every path still gets its own line in
    // argument order, the good picture included.
    EXPECT_EQ(r.status, 1);
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[0], (ordered_json{{"path", huge}, {"error", "画像が大きすぎます！"}}));
    EXPECT_FALSE(objects[1].contains("error"));
    for (std::size_t i = 2; i < objects.size(); ++i) {
        // A failure line holds exactly two keys, path and a non-empty error.
        EXPECT_EQ(objects[i].size(), 2u);
        EXPECT_FALSE(objects[i]["error"].get<std::string>().empty()) << objects[i].dump();
    }
}

TEST(AnalyseCommand, RejectsMalformedCommandLines) {
    // No arguments, no picture, --herbs 3, an unknown option and an unknown command are each usage
    // errors, with status 2 and a message on standard error.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"analyse"},
                                                                  {"analyse", "x.png", "--herbs", "3"},
                                                                  {"analyse", "x.png", "--loud"},
                                                                  {"fly"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(AnalyseCommand, SavesTheChartOfThePicture) {
    test::TempDir dir;
    const std::string picture = SolidPng(dir, "fire.png", Rgb(250, 10, 10));
    const std::string chart = dir.file("chart.png");
    ASSERT_EQ(RunCli({"analyse", picture, "--chart", chart}).status, 0);
    const DisplayPicture saved = LoadDisplayPicture(chart);
    ASSERT_EQ(saved.status, PictureStatus::Ok) << saved.error;
    // A solid picture gives a chart of 149 × 141 pixels whose corner pixel is Rgb(100, 100, 100).
    EXPECT_EQ(saved.width, 149);
    EXPECT_EQ(saved.height, 141);
    EXPECT_EQ(saved.image.pixel(0, 0), Rgb(100, 100, 100));
}

// A name is bytes: the JSON stays valid, and raw_path keeps the exact bytes.
TEST(AnalyseCommand, NamesThatAreNotUtf8KeepTheirBytesInValidJson) {
    test::TempDir dir;
    const std::string plain = SolidPng(dir, "plain.png", Rgb(200, 30, 10));
    // The name holds bytes that are not UTF-8. In path each such byte becomes a fixed three-byte
    // sequence, so the line stays valid UTF-8. In raw_path each is spelled as a backslash, x and
    // two hex digits.
    const std::string odd = dir.file("\xff\xfe.png");
    std::filesystem::copy_file(plain, odd);
    // This missing file shows that raw_path also appears on error lines.
    const std::string missing = dir.file("gone\x82.jpg");

    const CliResult r = RunCli({"analyse", "--json", odd, missing, plain});
    EXPECT_EQ(r.status, 1);
    const auto objects = JsonLines(r.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["path"], dir.file("\xEF\xBF\xBD\xEF\xBF\xBD.png"));
    EXPECT_EQ(objects[0]["raw_path"], dir.file("\\xFF\\xFE.png"));
    // The copied picture analyses like the original, so only the name handling differs.
    EXPECT_EQ(objects[0]["digit_code"], objects[2]["digit_code"]);
    EXPECT_EQ(objects[1]["raw_path"], dir.file("gone\\x82.jpg"));
    EXPECT_EQ(objects[1]["error"], "no such file");
    // A path that is already valid UTF-8 gets no raw_path key.
    EXPECT_FALSE(objects[2].contains("raw_path"));
}

// Damaged data that can still be read is analysed quietly; --verbose shows the libraries' words.
TEST(AnalyseCommand, DecoderWarningsReachStandardErrorOnlyWithVerbose) {
    test::TempDir dir;
    const std::string path = dir.file("damaged.jpg");
    test::WriteJpeg(path, {.width = 64, .height = 64, .restartRows = 1}, test::NoisyPixels(64, 64, 3, 9));
    // Twenty bytes cut out of the second restart interval: the decoder meets the next marker early.
    std::vector<std::uint8_t> bytes = test::ReadBytes(path);
    // 0xD1 is the code of the second restart marker in JPEG, and the search finds the first byte
    // with that value.
    const auto second = std::search_n(bytes.begin(), bytes.end(), 1, 0xD1,
                                      [](std::uint8_t a, std::uint8_t b) { return a == b; });
    ASSERT_NE(second, bytes.end());
    // Removes the twenty bytes that end two before that byte, keeping the two bytes just before
    // it, including the marker's 0xFF prefix.
    bytes.erase(second - 22, second - 2);
    test::WriteBytes(path, bytes);

    const CliResult quiet = RunCli({"analyse", path});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    const CliResult verbose = RunCli({"analyse", path, "--verbose"});
    EXPECT_EQ(verbose.status, 0);
    EXPECT_NE(verbose.err.find("JPEG warning: Corrupt JPEG data"), std::string::npos) << verbose.err;
    // The warning changes only standard error: the analysis printed is the same with and without
    // --verbose.
    EXPECT_EQ(verbose.out, quiet.out);
}

} // namespace
} // namespace vk2
