#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_test_util.h"
#include "picture/picture_files.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using test::CliResult;
using test::RunCli;

// Parses every line as JSON; a line that is not JSON fails the test.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        if (nlohmann::json::accept(line)) objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

class BattleCommand : public testing::Test {
  protected:
    void SetUp() override {
        left = Fighter("left.png", Rgb(230, 30, 30));
        // A name that is not UTF-8 becomes the fighter's name.
        right = Fighter("\xff\xfe.png", Rgb(30, 60, 220));
    }

    std::string Fighter(const std::string& name, Colour c) {
        test::PngLayout layout{.width = 8, .height = 6};
        for (int i = 0; i < 48; ++i)
            layout.rows.insert(layout.rows.end(),
                               {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                                static_cast<std::uint8_t>(BlueOf(c))});
        test::WritePng(dir.file(name), layout);
        return dir.file(name);
    }

    test::TempDir dir;
    std::string left, right;
};

TEST_F(BattleCommand, SeedTakesAnySixtyFourBitValue) {
    const struct {
        const char* seed;
        int status;
    } cases[] = {{"0", 0}, {"18446744073709551615", 0}, {"18446744073709551616", 2}, {"-1", 2}, {"1e3", 2}};
    for (const auto& c : cases) {
        const CliResult r = RunCli({"battle", left, "--", right, "--seed", c.seed, "--quiet"});
        EXPECT_EQ(r.status, c.status) << c.seed << ": " << r.err;
    }
    const CliResult top = RunCli({"battle", left, "--", right, "--seed", "18446744073709551615", "--json"});
    EXPECT_EQ(JsonLines(top.out).back()["seed"], 18446744073709551615ull);
}

// With --json every line is JSON, the summary of repeated or quiet battles too, and names that
// are not UTF-8 do not stop the output.
TEST_F(BattleCommand, JsonOutputIsJsonOnly) {
    for (const auto& extra : std::vector<std::vector<std::string>>{
             {}, {"--repeat", "3"}, {"--quiet"}, {"--repeat", "2", "--quiet"}}) {
        std::vector<std::string> args = {"battle", left, "--", right, "--seed", "7", "--json"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto objects = JsonLines(r.out);
        ASSERT_FALSE(objects.empty());
        const bool summary = !extra.empty();
        EXPECT_EQ(objects.back().contains("battles"), summary) << r.out;
    }
}

} // namespace
} // namespace vk2
