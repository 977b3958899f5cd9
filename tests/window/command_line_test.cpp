#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/command_line.h"

namespace vk2 {
namespace {

// The game's options: --help and --version anywhere, files in order, "--" before files that start
// with a dash, and the toolkit's single-dash options let through only until the toolkit took them.
TEST(GameCommandLine, ReadsOptionsAndFiles) {
    struct Case {
        std::vector<std::string> args;
        bool toolkitOptionsLeft;
        bool help, version;
        std::vector<std::string> files;
        std::string error;
    };
    const Case cases[] = {
        {{}, false, false, false, {}, ""},
        {{"a.png", "b.vk2"}, false, false, false, {"a.png", "b.vk2"}, ""},
        {{"a.png", "--help"}, false, true, false, {"a.png"}, ""},
        {{"-h"}, false, true, false, {}, ""},
        {{"--version"}, false, false, true, {}, ""},
        {{"--", "--help", "-x.png"}, false, false, false, {"--help", "-x.png"}, ""},
        {{"-", "--"}, false, false, false, {"-"}, ""},
        {{"-platform", "offscreen", "a.png"}, true, false, false, {"offscreen", "a.png"}, ""},
        {{"-platform", "a.png"}, false, false, false, {"a.png"}, "unknown option -platform"},
        {{"--fullscreen", "--bogus"}, true, false, false, {}, "unknown option --fullscreen"},
    };
    for (const Case& c : cases) {
        const GameCommandLine line = ParseGameCommandLine(c.args, c.toolkitOptionsLeft);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.help, c.help) << shown;
        EXPECT_EQ(line.version, c.version) << shown;
        EXPECT_EQ(line.files, c.files) << shown;
        EXPECT_EQ(line.error, c.error) << shown;
    }
}

} // namespace
} // namespace vk2
