/*
 * Parses the battle command's two sides, split by a single --, and plays options.repeat battles,
 * each with the base seed plus its index. Every turn passes through an observer that mixes it into
 * one running checksum and, unless quiet, prints it as text or JSON. A recorded battle runs on the
 * recorder's platform; any other battle goes through the shared runner. Endings and turns are
 * tallied, saves are reported, and a summary with the checksum and the speed follows when
 * repeating or quiet. A refused battle or a record that cannot be written ends the command at once
 * with status 1.
 */
#include "cli/battle_command.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/profile.h"
#include "core/text.h"
#include "files/entry.h"
#include "headless/battle_checksum.h"
#include "headless/battle_runner.h"
#include "headless/headless_platform.h"
#include "picture/decoder_warnings.h"
#include "replay/run_recorder.h"

namespace vk2::cli {
namespace {

struct BattleOptions {
    headless::BattleSetup setup;
    // Set only by --seed; otherwise BattleCommand takes the seed from the clock.
    bool seeded = false;
    bool json = false;
    bool quiet = false;
    bool verbose = false; // the decoding libraries' warnings on standard error
    int repeat = 1;
    std::string recordFile; // the first battle's record
    // When set, it overrides recordFile for every battle; see RecordPath.
    std::string recordDir;  // every battle's record, one file each
};

std::string ParseOptions(const std::vector<std::string>& args, BattleOptions& options) {
    // False until the first --; pictures before it go to the left side and pictures after it to
    // the right.
    bool right = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value it returns, so the loop does not read that value again as an
        // argument; returns null when the option is the last argument.
        const auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        std::uint64_t n = 0;
        if (a == "--") {
            if (right) return "only one -- separates the sides";
            right = true;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--quiet") {
            options.quiet = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--save") {
            options.setup.save = true;
        } else if (a == "--seed") {
            const std::string* v = next();
            // The full 64-bit range is accepted, so 0 and 18446744073709551615 both parse.
            if (!v || !ParseCount(*v, 0, UINT64_MAX, n)) return "--seed takes a whole number";
            options.setup.seed = n;
            options.seeded = true;
        } else if (a == "--booty") {
            const std::string* v = next();
            if (!v || (*v != "on" && *v != "off")) return "--booty takes on or off";
            options.setup.booty = *v == "on";
        } else if (a == "--max-turns") {
            const std::string* v = next();
            // The upper bounds here and for --repeat keep the value within int before the casts
            // below.
            if (!v || !ParseCount(*v, 1, 10000000, n)) return "--max-turns takes a whole number from 1";
            options.setup.maxTurns = static_cast<int>(n);
        } else if (a == "--record" || a == "--record-dir") {
            const std::string* v = next();
            if (!v || v->empty()) return a + " takes a path";
            (a == "--record" ? options.recordFile : options.recordDir) = *v;
        } else if (a == "--repeat") {
            const std::string* v = next();
            if (!v || !ParseCount(*v, 1, 1000000, n)) return "--repeat takes a whole number from 1";
            options.repeat = static_cast<int>(n);
        } else if (StartsWith(a, "--")) {
            return "unknown option " + a;
        } else {
            (right ? options.setup.right : options.setup.left).push_back(a);
        }
    }
    // These checks run after the whole list, so options may sit anywhere among either side's
    // pictures.
    if (!right) return "-- must separate the left side's pictures from the right side's";
    if (options.setup.left.empty() || options.setup.left.size() > 3 || options.setup.right.empty() ||
        options.setup.right.size() > 3)
        return "each side takes one to three pictures";
    return {};
}

// For example, "Cat" in slot 2 becomes "Cat[2]".
std::string SlotName(const std::string& name, SlotIndex slot) {
    return name + "[" + Num(slot) + "]";
}

} // namespace

void PrintTurn(const headless::TurnRecord& turn, bool json, std::ostream& out) {
    if (json) {
        Json lines = Json::array();
        for (const auto& [slot, text] : turn.lines) lines.push_back(Json::array({slot, text}));
        out << JsonLine(Json{{"turn", turn.turn},
                             {"actor", turn.actor},
                             {"name", turn.actorName},
                             {"command", turn.command},
                             {"target", turn.target},
                             {"lines", lines}})
            << "\n";
        return;
    }
    out << "turn " << turn.turn << ": ";
    // A negative actor marks a turn with no acting fighter, printed as a dash; its message lines
    // still follow.
    if (turn.actor < 0)
        out << "-";
    else
        out << SlotName(turn.actorName, turn.actor) << " " << turn.command
            << (turn.target >= 0 ? " -> " + SlotName(turn.targetName, turn.target) : "");
    out << "\n";
    for (const auto& [slot, text] : turn.lines) out << "  [" << slot << "] " << text << "\n";
}

namespace {

// Where each standing fighter was saved; a failed save is always told, on the error stream.
void PrintSaves(const std::vector<FighterSaveResult>& saved, const BattleOptions& options, std::ostream& out,
                std::ostream& err) {
    for (const FighterSaveResult& save : saved) {
        // Failed saves are reported even with --quiet, since they go to the error stream.
        if (!save.error.empty()) {
            err << "battle: " << SlotName(FighterName(save.target), save.slot) << " not saved to "
                << save.target << ": " << save.error << "\n";
        } else if (options.json && !options.quiet) {
            out << JsonLine(Json{{"saved", save.target}, {"slot", save.slot}}) << "\n";
        } else if (!options.quiet) {
            out << "saved " << SlotName(FighterName(save.target), save.slot) << " to " << save.target << "\n";
        }
    }
}

// Where battle `index` of the run is recorded: empty when it is not.
std::string RecordPath(const BattleOptions& options, int index, std::uint64_t seed) {
    // A record directory wins over --record: every battle gets its own file there, so seed 7 is
    // written as seed-7 with the record extension inside DIR.
    if (!options.recordDir.empty())
        return (std::filesystem::path(options.recordDir) /
                ("seed-" + std::to_string(seed) + replay::kRecordExtension))
            .string();
    // Without a directory, only the first battle (index 0) is recorded, to the --record file.
    return index == 0 ? options.recordFile : std::string();
}

} // namespace

int BattleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    BattleOptions options;
    if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
        err << "battle: " << problem << "\n" << CommandUsage("battle");
        return 2;
    }
    const DecoderWarningsTo warnings(options.verbose ? &err : nullptr);
    // Without --seed, the clock's tick count since the epoch becomes the seed; the printed "seed"
    // line lets such a run be repeated with --seed.
    if (!options.seeded)
        options.setup.seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    headless::HeadlessPlatform files;
    headless::AnalysedPictures analysed;
    headless::BattleRunner runner(files);
    // Starts from kChecksumStart and folds in every turn of every battle in order, so the final
    // value depends on the seeds, the repeat count and each turn.
    std::uint64_t checksum = headless::kChecksumStart;
    // Indexed by the ending's numeric value; the summary reports slots 0 to 3 as left, right, none
    // and turn limit.
    std::array<int, 5> endings{};
    long long turns = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < options.repeat; ++i) {
        headless::BattleSetup setup = options.setup;
        // Battle i uses the base seed plus i, wrapping past the 64-bit maximum; --seed 10 --repeat
        // 3 plays seeds 10, 11 and 12.
        setup.seed += static_cast<std::uint64_t>(i);
        if (!options.quiet && !options.json) out << "seed " << setup.seed << "\n";
        headless::BattleObserver observer;
        // The checksum is mixed in whether or not the turn is printed, so quiet and full runs give
        // the same checksum.
        observer.turn = [&](const headless::TurnRecord& turn) {
            headless::MixTurn(checksum, turn);
            if (!options.quiet) PrintTurn(turn, options.json, out);
        };
        const std::string recordPath = RecordPath(options, i, setup.seed);
        std::optional<replay::RunRecorder> recording;
        // The recorder is attached to the observer before the battle starts, so it sees the
        // battle's turns from the first.
        if (!recordPath.empty()) recording.emplace(files).observe(observer, setup.maxTurns);
        // A recorded battle plays on a game of its own that talks to the recording platform.
        const headless::BattleResult result =
            recording ? headless::RunBattle(setup, recording->platform(), observer, &analysed)
                      : runner.play(setup, observer, &analysed);
        // A refused battle writes no record; a write failure stops the whole run with status 1
        // before any later battle plays.
        if (recording && result.ending != headless::BattleResult::Ending::Refused) {
            if (const std::string problem = replay::WriteRecordFile(recordPath, recording->last());
                !problem.empty()) {
                err << "battle: " << recordPath << " not written: " << problem << "\n";
                return 1;
            }
        }
        if (result.ending == headless::BattleResult::Ending::Refused) {
            err << "battle: " << result.problem << "\n";
            return 1;
        }
        // Refused battles returned above, so they are never tallied.
        ++endings[static_cast<std::size_t>(result.ending)];
        turns += result.turns;
        PrintSaves(result.saved, options, out, err);
        // Quiet skips the per-battle result line, but saves were already reported above.
        if (options.quiet) continue;
        if (options.json)
            out << JsonLine(Json{{"seed", setup.seed},
                                 {"result", headless::EndingText(result)},
                                 {"turns", result.turns}})
                << "\n";
        else
            out << headless::EndingText(result) << "\n";
    }
    // The summary appears for repeated runs, and also for a single quiet run, which printed
    // nothing else.
    if (options.repeat > 1 || options.quiet) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Whole battles per second, truncated, or 0 if no time was measured; 3 battles in 0.5
        // seconds give 6.
        const long long perSecond = seconds > 0 ? static_cast<long long>(options.repeat / seconds) : 0;
        if (options.json) {
            std::ostringstream hex;
            // In JSON the checksum is written as a hex string rather than as a number.
            hex << std::hex << checksum;
            out << JsonLine(Json{{"battles", options.repeat},
                                 {"first_seed", options.setup.seed},
                                 {"left", endings[0]},
                                 {"right", endings[1]},
                                 {"none", endings[2]},
                                 {"turn_limit", endings[3]},
                                 {"turns", turns},
                                 {"checksum", hex.str()},
                                 {"battles_per_second", perSecond}})
                << "\n";
            return 0;
        }
        out << options.repeat << " battles from seed " << options.setup.seed << ": left " << endings[0]
            << ", right " << endings[1] << ", none " << endings[2] << ", turn limit " << endings[3] << "; "
            << turns << " turns; checksum " << std::hex << checksum << std::dec << "; " << perSecond
            << " battles/s\n";
    }
    return 0;
}

} // namespace vk2::cli
