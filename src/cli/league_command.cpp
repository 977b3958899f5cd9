/*
 * Runs the league subcommand: it parses the arguments, prepares a league from the named folders,
 * plays it on worker threads while watching for Ctrl-C, then prints a summary and the standings
 * and writes any JSON, CSV and PNG outputs asked for. ParseOptions fills LeagueCommandOptions,
 * MakeRecordFolder runs before PrepareLeague, and RunToEnd waits for the league before the
 * standings are read. The SIGINT handler and the polling loop in RunToEnd share gInterrupted. Exit
 * status 2 means a usage problem, 1 a failure to play or to write something, and 0 success.
 */
#include "cli/league_command.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <thread>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/json_text.h"
#include "cli/league_picture.h"
#include "core/safe_file.h"
#include "core/work_pool.h"
#include "game/elements.h"
#include "league/league.h"
#include "league/setup.h"
#include "picture/decoder_warnings.h"

namespace vk2::cli {
namespace {

// The progress line is redrawn at most this often.
constexpr auto kProgressEvery = std::chrono::milliseconds(250);
// How often the loop in RunToEnd wakes to check whether the league has finished and whether Ctrl-C
// was pressed.
constexpr auto kWatchEvery = std::chrono::milliseconds(10);

// Everything the command line can set; a jobs value of 0 means not given, and ParseOptions
// replaces it with DefaultWorkers().
struct LeagueCommandOptions {
    std::vector<std::string> folders;
    bool recursive = false;
    league::LeagueOptions league;
    int jobs = 0;
    std::string json;
    std::string csv;
    std::string png;
    std::string recordDir;
    bool quiet = false;
};

// Returns an empty string on success, otherwise the message to print before the usage text. A
// later repeat of an option overwrites the earlier value.
std::string ParseOptions(const std::vector<std::string>& args, LeagueCommandOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value it returns, so the loop does not see the value as a folder;
        // null when the option is the last argument.
        const auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        std::uint64_t n = 0;
        if (a == "--recursive") {
            options.recursive = true;
        } else if (a == "--quiet") {
            options.quiet = true;
        } else if (a == "--size") {
            const std::string* v = next();
            if (!v || (*v != "1" && *v != "3")) return "--size takes 1 or 3";
            options.league.size = *v == "1" ? 1 : 3;
        } else if (a == "--seeds") {
            const std::string* v = next();
            // ParseCount is given the bounds 1 and 1000 and fills n.
            if (!v || !ParseCount(*v, 1, 1000, n)) return "--seeds takes a whole number from 1 to 1000";
            options.league.seeds = static_cast<int>(n);
        } else if (a == "--jobs") {
            const std::string* v = next();
            if (!v || !ParseCount(*v, 1, 1024, n)) return "--jobs takes a whole number from 1 to 1024";
            options.jobs = static_cast<int>(n);
        } else if (a == "--record-dir") {
            const std::string* v = next();
            if (!v || v->empty()) return "--record-dir takes a folder";
            options.recordDir = *v;
        } else if (a == "--json" || a == "--csv" || a == "--png") {
            const std::string* v = next();
            // An empty file name is accepted here, but LeagueCommand writes only outputs whose
            // name is not empty, so an empty value leaves that output off.
            if (!v) return a + " takes a file name";
            (a == "--json" ? options.json : a == "--csv" ? options.csv : options.png) = *v;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return "unknown option " + a;
        } else {
            options.folders.push_back(a);
        }
    }
    if (options.folders.empty()) return "no folder given";
    if (options.jobs == 0) options.jobs = DefaultWorkers();
    return {};
}

// Fixed-point text with the given number of decimals, for example Fixed(1512.46, 1) gives "1512.5"
// and Fixed(1512.46, 0) gives "1512".
std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// What an entrant is made of: its fighters' paths, joined by " + " for a team.
std::string EntrantPaths(const league::League& played, const league::Entrant& entrant) {
    // For a team of members 0 and 2 this gives "a.png + c.png", with no separator before the first
    // path.
    std::string paths;
    for (const std::size_t m : entrant.members)
        paths += (paths.empty() ? "" : " + ") + played.roster().fighters[m].path;
    return paths;
}

// Writes one aligned line per standing in table order, with rating and interval rounded to whole
// numbers. A team shows "-" for element and level because its members can differ. The team row
// pads with one more space after its dash than a single fighter's row does after the element name.
void PrintTable(const league::League& played, const league::Standings& table, std::ostream& out) {
    out << "rank  rating    ±95%  battles   wins  losses  draws  element  level  name\n";
    for (const league::StandingRow& row : table.rows) {
        const league::Entrant& entrant = played.entrants()[row.entrant];
        // The first member stands for the entrant; members is read with front(), so each entrant
        // has at least one member.
        const league::Fighter& lead = played.roster().fighters[entrant.members.front()];
        const bool team = entrant.members.size() > 1;
        out << std::setw(4) << row.rank << std::setw(8) << Fixed(row.rating.value, 0) << std::setw(8)
            << Fixed(row.rating.halfWidth, 0) << std::setw(9) << row.battles << std::setw(7) << row.wins
            << std::setw(8) << row.losses << std::setw(7) << row.draws << "  "
            << (team ? std::string("-") : ElementName(lead.element)) << std::string(team ? 8 : 7, ' ')
            << std::setw(5) << (team ? std::string("-") : std::to_string(lead.level)) << "  " << entrant.name
            << "\n";
    }
}

// Unreadable folders are listed before refused files, each with its reason.
void PrintLeftOut(const league::Roster& roster, std::ostream& out) {
    for (const league::Refusal& folder : roster.unreadableFolders)
        out << "folder left out: " << folder.path << ": " << folder.reason << "\n";
    for (const league::Refusal& file : roster.refusedFiles)
        out << "file left out: " << file.path << ": " << file.reason << "\n";
}

// Each refusal becomes an object with "path", "raw_path" when AddPath adds one, and "reason".
Json RefusalsJson(const std::vector<league::Refusal>& refusals) {
    Json list = Json::array();
    for (const league::Refusal& refusal : refusals) {
        Json item;
        AddPath(item, refusal.path);
        item["reason"] = refusal.reason;
        list.push_back(item);
    }
    return list;
}

// The ending letters of a pairing from its first entrant's side: W won, L lost, D drawn.
std::string FirstSideResults(const std::string& endings) {
    // Even positions count the first entrant as the left side and odd positions as the right. For
    // example, kLeftWins at k = 0 gives 'W', and kLeftWins at k = 1 gives 'L'. Any character that
    // is neither side's win becomes 'D'.
    std::string results;
    for (std::size_t k = 0; k < endings.size(); ++k) {
        const char winner = k % 2 == 0 ? league::kLeftWins : league::kRightWins;
        const char loser = k % 2 == 0 ? league::kRightWins : league::kLeftWins;
        results += endings[k] == winner ? 'W' : endings[k] == loser ? 'L' : 'D';
    }
    return results;
}

// Builds the whole document in memory and writes it as one line; returns WriteFileSafely's result,
// which LeagueCommand treats as empty on success.
std::string WriteJson(const league::League& played, const league::Standings& table, const std::string& file) {
    Json entrants = Json::array();
    // Entrants appear in standings order, each with its fighters in member order.
    for (const league::StandingRow& row : table.rows) {
        const league::Entrant& entrant = played.entrants()[row.entrant];
        Json members = Json::array();
        for (const std::size_t m : entrant.members) {
            const league::Fighter& f = played.roster().fighters[m];
            Json member{{"name", f.name}};
            AddPath(member, f.path);
            member["element"] = ElementName(f.element);
            member["level"] = f.level;
            members.push_back(member);
        }
        entrants.push_back(Json{{"rank", row.rank},
                                {"name", entrant.name},
                                {"rating", row.rating.value},
                                {"interval", row.rating.halfWidth},
                                {"battles", row.battles},
                                {"wins", row.wins},
                                {"losses", row.losses},
                                {"draws", row.draws},
                                {"fighters", members}});
    }
    Json pairings = Json::array();
    for (std::size_t p = 0; p < played.pairings().size(); ++p) {
        const std::string endings = played.endings(p);
        // A pairing with no endings has no battles to report, for example after Ctrl-C, and is
        // left out.
        if (endings.empty()) continue;
        const league::Pairing& pairing = played.pairings()[p];
        pairings.push_back(Json{{"first", played.entrants()[pairing.first].name},
                                {"second", played.entrants()[pairing.second].name},
                                {"endings", endings},
                                {"first_results", FirstSideResults(endings)}});
    }
    const league::LeagueOptions& options = played.options();
    const Json document{{"size", options.size},
                        {"seeds", options.seeds},
                        {"max_turns", options.maxTurns},
                        {"entrants", entrants},
                        {"pairings", pairings},
                        {"files_left_out", RefusalsJson(played.roster().refusedFiles)},
                        {"folders_left_out", RefusalsJson(played.roster().unreadableFolders)}};
    // JsonLine replaces bad UTF-8 with U+FFFD, so a fighter or file name that is not UTF-8 cannot
    // stop the write.
    return WriteFileSafely(file, JsonLine(document) + "\n");
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    // A field with none of comma, quote, CR or LF is written as it is. Otherwise quotes are
    // doubled and the field is wrapped, so a,"b becomes "a,""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Two tables one after the other, a blank line between: the entrants, then every pairing.
std::string WriteCsv(const league::League& played, const league::Standings& table, const std::string& file) {
    // Ratings use one decimal here. Element and level are empty for a team, and the path column
    // joins the members' paths.
    std::string text = "rank,name,rating,interval,battles,wins,losses,draws,element,level,path\n";
    for (const league::StandingRow& row : table.rows) {
        const league::Entrant& entrant = played.entrants()[row.entrant];
        const league::Fighter& lead = played.roster().fighters[entrant.members.front()];
        const bool team = entrant.members.size() > 1;
        text += std::to_string(row.rank) + ',' + CsvField(entrant.name) + ',' + Fixed(row.rating.value, 1) +
                ',' + Fixed(row.rating.halfWidth, 1) + ',' + std::to_string(row.battles) + ',' +
                std::to_string(row.wins) + ',' + std::to_string(row.losses) + ',' +
                std::to_string(row.draws) + ',' + (team ? "" : ElementName(lead.element)) + ',' +
                (team ? "" : std::to_string(lead.level)) + ',' + CsvField(EntrantPaths(played, entrant)) +
                '\n';
    }
    text += "\nfirst,second,first_wins,second_wins,draws,endings\n";
    for (std::size_t p = 0; p < played.pairings().size(); ++p) {
        const std::string endings = played.endings(p);
        if (endings.empty()) continue;
        const league::Pairing& pairing = played.pairings()[p];
        const std::string results = FirstSideResults(endings);
        // Counts are taken from the first entrant's side: W is a first win, L a second win and D a
        // draw.
        const auto count = [&](char c) {
            return std::to_string(std::count(results.begin(), results.end(), c));
        };
        text += CsvField(played.entrants()[pairing.first].name) + ',' +
                CsvField(played.entrants()[pairing.second].name) + ',' + count('W') + ',' + count('L') + ',' +
                count('D') + ',' + endings + '\n';
    }
    return WriteFileSafely(file, text);
}

// Rounds to whole seconds first, so 125.4 gives "2 min 5 s" and 59.6 rounds to 60 and gives "1 min
// 0 s".
std::string Duration(double seconds) {
    const long long whole = std::llround(seconds);
    return whole >= 60 ? std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s"
                       : std::to_string(whole) + " s";
}

// Makes the folder the records go to before any battle is played, so that a folder that cannot be
// made is said at once; empty when there is nothing to make or it was made.
std::string MakeRecordFolder(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    // create_directories leaves error clear when the folder already exists. The is_directory check
    // then catches a path that exists but is a file.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error))
        return "cannot make the folder " + folder + " for the records" +
               (error ? ": " + error.message() : "");
    return {};
}

// Set by Ctrl-C: the league stops after the battles being played and keeps what is done.
std::atomic<bool> gInterrupted{false};

// The handler only stores into the atomic flag; the polling loop in RunToEnd acts on it.
extern "C" void Interrupt(int) {
    gInterrupted = true;
}

// Runs the league to its end or to Ctrl-C, drawing a progress line on the terminal meanwhile;
// the seconds it took.
double RunToEnd(league::League& played, int jobs, bool terminal, std::ostream& err) {
    // The time taken is measured from before the league starts, so it includes the final wait.
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    // Cleared before the handler is installed, so an interrupt from an earlier run does not cancel
    // this one.
    gInterrupted = false;
    const auto previous = std::signal(SIGINT, Interrupt);
    played.start(jobs);
    auto shown = started;
    while (!played.progress().finished) {
        std::this_thread::sleep_for(kWatchEvery);
        // cancel is called on every poll once the flag is set; the loop still runs until progress
        // reports finished.
        if (gInterrupted) played.cancel();
        if (!terminal || std::chrono::steady_clock::now() - shown < kProgressEvery) continue;
        shown = std::chrono::steady_clock::now();
        const league::Progress now = played.progress();
        // The time left is extrapolated from the average so far: 30 s for 100 of 400 battles gives
        // 30 × 300 / 100 = 90 s. With no battle done yet it shows 0.
        const double left = now.battlesDone > 0
                                ? seconds() * static_cast<double>(now.battlesTotal - now.battlesDone) /
                                      static_cast<double>(now.battlesDone)
                                : 0;
        // Percent uses integer division, so 199 of 400 shows 49 %. An empty league shows 100 %.
        err << "\r" << now.battlesDone << " / " << now.battlesTotal << " battles, "
            << (now.battlesTotal > 0 ? 100 * now.battlesDone / now.battlesTotal : 100) << " %, "
            << Duration(left) << " left   " << std::flush;
    }
    // Waits for the workers before the previous SIGINT handler is put back, so Ctrl-C during the
    // wait still only cancels.
    played.wait();
    std::signal(SIGINT, previous);
    // Overwrites the progress line with 60 spaces so the following output starts on a clean line.
    if (terminal) err << "\r" << std::string(60, ' ') << "\r" << std::flush;
    if (gInterrupted) err << "league: interrupted; the table holds the pairings played to the end\n";
    return seconds();
}

} // namespace

int LeagueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal) {
    LeagueCommandOptions options;
    // Usage problems exit with 2 and print the command's usage; later failures exit with 1.
    if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
        err << "league: " << problem << "\n" << CommandUsage("league");
        return 2;
    }
    // The record folder is made before any preparation, so a bad folder fails before any work is
    // done.
    if (const std::string problem = MakeRecordFolder(options.recordDir); !problem.empty()) {
        err << "league: " << problem << "\n";
        return 1;
    }
    // Held for the rest of the command, so its scope covers preparing, playing and drawing the
    // picture.
    const DecoderWarningsTo warnings(nullptr);
    league::PreparedLeague prepared =
        league::PrepareLeague({options.folders, options.recursive, options.league, options.recordDir});
    const league::Roster& roster = *prepared.roster;
    league::League& played = *prepared.league;
    // With fewer than two entrants no pairing can be played, so the reasons files and folders were
    // left out go to standard error instead of the table.
    if (played.entrants().size() < 2) {
        PrintLeftOut(roster, err);
        err << "league: " << roster.fighters.size()
            << (roster.fighters.size() == 1 ? " fighter" : " fighters")
            << " could be made; a league needs at least " << (options.league.size == 3 ? "four" : "two")
            << "\n";
        return 1;
    }
    // The progress line is drawn only when standard error is a terminal and --quiet was not given.
    const double seconds = RunToEnd(played, options.jobs, terminal && !options.quiet, err);
    // A failure to keep results is reported but does not change the exit status.
    if (const std::string problem = league::KeepResults(played, *prepared.results); !problem.empty())
        err << "league: the results were not kept: " << problem << "\n";

    const league::Standings table = played.standings();
    const league::Progress done = played.progress();
    // Each pairing is played twice per seed, so 10 pairings with 3 seeds announce 60 battles.
    // Reused pairings are counted the same way, and only battlesDone were actually played.
    out << "league of " << played.entrants().size() << (options.league.size == 3 ? " teams" : " fighters")
        << ", " << options.league.size << " v " << options.league.size << ", " << options.league.seeds
        << (options.league.seeds == 1 ? " seed: " : " seeds: ")
        << done.pairingsTotal * 2 * options.league.seeds << " battles ("
        << done.pairingsReused * 2 * options.league.seeds << " reused, " << done.battlesDone << " played in "
        << Fixed(seconds, 2) << " s on " << options.jobs << (options.jobs == 1 ? " thread, " : " threads, ")
        << (seconds > 0 ? std::llround(static_cast<double>(done.battlesDone) / seconds) : 0)
        << " battles/s)\n";
    if (!options.recordDir.empty())
        out << "kept " << played.recordTally().written << " battle records in " << options.recordDir << "\n";
    // --quiet hides the table, but the left-out lines below are still printed.
    if (!options.quiet) PrintTable(played, table, out);
    PrintLeftOut(roster, out);

    // Any failed record or output sets status 1. Every requested output is still attempted after
    // one fails.
    int status = 0;
    if (const league::RecordTally records = played.recordTally(); records.failed > 0) {
        err << "league: " << records.failed
            << " battle records not written; the first: " << records.firstProblem << "\n";
        status = 1;
    }
    const auto report = [&](const std::string& what, const std::string& problem) {
        if (problem.empty()) return;
        err << "league: " << what << " not written: " << problem << "\n";
        status = 1;
    };
    if (!options.json.empty()) report(options.json, WriteJson(played, table, options.json));
    if (!options.csv.empty()) report(options.csv, WriteCsv(played, table, options.csv));
    if (!options.png.empty()) report(options.png, SaveLeaguePicture(played, table, options.png));
    return status;
}

} // namespace vk2::cli
