/*
 * Checks the tool's help, version and usage-error output through RunCli. --help, -h and help print
 * one text on standard output, and help COMMAND prints that command's block, which must appear
 * inside it. Any command line that cannot run exits with 2, prints nothing on standard output and
 * shows the usage on standard error.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/cli_test_util.h"
#include "form/version.h"

namespace vk2 {
namespace {

using test::RunCli;

// --help prints every command with its options on standard output; help COMMAND prints one.
TEST(CliHelp, NamesEveryCommandAndItsOptions) {
    const test::CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: vellumark2-cli COMMAND")) << help.out;
    EXPECT_EQ(RunCli({"-h"}).out, help.out);
    EXPECT_EQ(RunCli({"help"}).out, help.out);
    // Each command's block starts with two spaces and the command name, and must appear word for
    // word in the full help.
    for (const std::string command : {"analyse", "script", "battle", "league"}) {
        const test::CliResult one = RunCli({"help", command});
        EXPECT_EQ(one.status, 0) << command;
        EXPECT_TRUE(one.out.starts_with("  " + command + " ")) << one.out;
        EXPECT_NE(help.out.find(one.out), std::string::npos) << command;
    }
    const std::pair<std::string, std::string> options[] = {
        {"analyse", "--herbs 0|1|2"}, {"analyse", "--chart FILE.png"},
        {"battle", "--seed N"},       {"battle", "--max-turns N"},
        {"battle", "--save"},         {"league", "--jobs N"},
    };
    // Options sit on their own lines, indented by four spaces under their command.
    for (const auto& [command, option] : options)
        EXPECT_NE(RunCli({"help", command}).out.find("\n    " + option), std::string::npos) << option;
}

TEST(CliHelp, VersionNamesTheProgram) {
    const test::CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line is the program name, a space, ProgramVersion() and a newline.
    EXPECT_EQ(version.out, "vellumark2-cli " + std::string(ProgramVersion()) + "\n");
}

// A command line that cannot run exits with 2 and the usage on standard error, nothing on standard
// output; a command's own complaint carries its usage line.
TEST(CliHelp, RefusedCommandLinesGiveTheUsageOnStandardError) {
    // An extra argument after help analyse is refused the same way as an unknown command.
    const std::vector<std::string> refused[] = {
        {}, {"--bogus"}, {"bogus"}, {"help", "bogus"}, {"help", "analyse", "x"}};
    for (const std::vector<std::string>& args : refused) {
        const test::CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: vellumark2-cli analyse PICTURE|FIGHTER-FILE..."), std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("       vellumark2-cli battle LEFT... -- RIGHT..."), std::string::npos);
    }
    // The first 22 characters are exactly the complaint about the unknown option.
    EXPECT_EQ(RunCli({"--bogus"}).err.substr(0, 22), "unknown option --bogus");
    const test::CliResult analyse = RunCli({"analyse", "--bogus", "a.png"});
    EXPECT_EQ(analyse.status, 2);
    // A command's own error is its name, then the complaint, then only that command's usage line.
    EXPECT_EQ(analyse.err,
              "analyse: unknown option --bogus\nusage: vellumark2-cli analyse PICTURE|FIGHTER-FILE... "
              "[--herbs 0|1|2] [--json] [--chart FILE.png] [--verbose]\n");
}

} // namespace
} // namespace vk2
