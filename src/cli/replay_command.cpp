/*
 * Replays a battle record file and checks that playing it again gives the same result.
 * ReplayCommand takes one path and an optional --transcript, reads at most kLargestRecord bytes,
 * parses the record and plays it. It prints each turn only when asked, then the ending and the
 * checksum. The exit status is 0 when the replay matches the record, 1 when it cannot be read or
 * differs, and 2 for bad arguments.
 */
#include "cli/replay_command.h"

#include <ostream>

#include "cli/battle_command.h"
#include "cli/cli.h"
#include "core/text_file.h"
#include "replay/player.h"

namespace vk2::cli {
namespace {

// A record of a long battle with many answers stays far below this.
constexpr std::size_t kLargestRecord = 64u << 20;

// Converts the replay's outcome for EndingText. Any ending other than "left", "right" or "none" is
// shown as reaching the turn limit.
headless::BattleResult ResultOf(const replay::BattleOutcome& outcome) {
    using Ending = headless::BattleResult::Ending;
    headless::BattleResult result;
    result.turns = outcome.ticks;
    result.ending = outcome.ending == "left"    ? Ending::LeftWins
                    : outcome.ending == "right" ? Ending::RightWins
                    : outcome.ending == "none"  ? Ending::NoneLeft
                                                : Ending::TurnLimit;
    return result;
}

} // namespace

int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path;
    bool transcript = false;
    for (const std::string& a : args) {
        // A second --transcript, any other option, or a second path is a usage error.
        if (a == "--transcript" && !transcript) {
            transcript = true;
        } else if (a.starts_with("--") || !path.empty()) {
            err << "replay: unexpected " << a << "\n" << CommandUsage("replay");
            return 2;
        } else {
            path = a;
        }
    }
    if (path.empty()) {
        err << "replay: a record file is needed\n" << CommandUsage("replay");
        return 2;
    }
    const FileBytes file = ReadSmallFile(path, kLargestRecord);
    // A truncated read means the file is larger than 64 MiB (67,108,864 bytes) and is refused
    // rather than parsed in part.
    if (file.status != FileBytes::Status::Ok || file.truncated) {
        err << "replay: " << path << ": "
            << (file.truncated ? "larger than a record can be" : "cannot be read") << "\n";
        return 1;
    }
    const replay::ReadOutcome read = replay::ReadRecord(file.bytes);
    if (!read.record) {
        err << "replay: " << path << ": refused: " << read.error << "\n";
        return 1;
    }
    const replay::PlayOutcome played =
        replay::PlayRecord(*read.record, [&](const headless::TurnRecord& turn) {
            if (transcript) PrintTurn(turn, false, out);
        });
    // The ending and checksum are printed even when the replay differs; std::dec puts the stream
    // back to decimal afterwards.
    out << headless::EndingText(ResultOf(played.outcome)) << "\n"
        << "checksum " << std::hex << played.outcome.checksum << std::dec << "\n";
    if (!played.matches) {
        err << "replay: " << path << ": differs from the record at tick " << played.firstDifferingTick << ": "
            << played.difference << "\n";
        return 1;
    }
    return 0;
}

} // namespace vk2::cli
