/*
 * Turns the analyse command's arguments into options, then takes each picture or fighter file in
 * the order given. For each one it builds a fresh headless game with the chosen herb setting,
 * loads the file into it, and prints its profile as text or as one JSON line. A failed load is
 * reported and the loop moves on, so the command ends with status 1; arguments that do not parse
 * stop the command at once with status 2. With --chart, the chart is drawn and saved to the same
 * file after every picture that loads, so the file keeps the last one.
 */
#include "cli/analyse_command.h"

#include <ostream>

#include "cli/cli.h"
#include "cli/profile.h"
#include "core/random.h"
#include "game/analysis.h"
#include "game/chart.h"
#include "headless/candidate.h"
#include "headless/headless_platform.h"
#include "picture/decoder_warnings.h"
#include "picture/png_save.h"

namespace vk2::cli {
namespace {

struct AnalyseOptions {
    std::vector<std::string> pictures;
    int herbs = 2; // as in a fresh game
    bool json = false;
    bool verbose = false; // the decoding libraries' warnings on standard error
    std::string chart;    // where to save the chart of the last analysed picture
};

// Returns an error text, empty when the arguments are well formed.
std::string ParseOptions(const std::vector<std::string>& args, AnalyseOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            options.json = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--herbs") {
            if (i + 1 >= args.size() || (args[i + 1] != "0" && args[i + 1] != "1" && args[i + 1] != "2"))
                return "--herbs takes 0, 1 or 2";
            // The value was already checked to be exactly "0", "1" or "2", so its first character
            // minus '0' gives 0 to 2.
            options.herbs = args[++i][0] - '0';
        } else if (a == "--chart") {
            if (i + 1 >= args.size()) return "--chart takes a file name";
            options.chart = args[++i];
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return "unknown option " + a;
        } else {
            options.pictures.push_back(a);
        }
    }
    if (options.pictures.empty()) return "no picture given";
    return {};
}

} // namespace

int AnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AnalyseOptions options;
    if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
        err << "analyse: " << problem << "\n" << CommandUsage("analyse");
        return 2;
    }
    // Passes err only with --verbose and null otherwise; the object lives until the command
    // returns, so it covers every picture.
    const DecoderWarningsTo warnings(options.verbose ? &err : nullptr);
    int status = 0;
    for (const std::string& path : options.pictures) {
        // Each picture gets its own platform and game, so nothing from one analysis carries into
        // the next.
        headless::HeadlessPlatform platform;
        SeededRandom random(0); // the analysis draws nothing; the game still needs a source
        Game game(platform, random);
        // Herbs 0, 1 and 2 become a combo setting of 0, 11 and 22.
        game.comboSetting = static_cast<std::int16_t>(options.herbs * 11);
        const headless::CandidateLoad load = headless::LoadCandidate(game, path);
        if (!load.error.empty()) {
            status = 1;
            if (options.json) {
                Json failure;
                AddPath(failure, path);
                failure["error"] = load.error;
                out << JsonLine(failure) << "\n";
            } else
                err << path << ": " << load.error << "\n";
            // A failed picture draws no chart and leaves an earlier chart file as it was.
            continue;
        }
        if (options.json) {
            Json profile = ProfileJson(game, path);
            if (!load.notes.empty()) profile["notes"] = load.notes;
            out << JsonLine(profile) << "\n";
        } else {
            out << ProfileText(game, path);
            for (const std::string& note : load.notes) out << "  note             " << note << "\n";
        }
        if (!options.chart.empty()) {
            // A failed save sets status 1 but does not stop the remaining pictures.
            if (const std::string problem = SavePng(options.chart, DrawChart(game)); !problem.empty()) {
                err << "analyse: " << problem << "\n";
                status = 1;
            }
        }
    }
    return status;
}

} // namespace vk2::cli
