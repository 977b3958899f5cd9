/*
 * Sends a command line to one of the kCommands rows and builds every usage and help text from that
 * same table. Run handles help, -h, --help and --version itself; for any other name it looks up
 * the first argument and passes the remaining arguments to that row's function. Unknown names
 * print the usage and return 2. Usage lines come from each row's synopsis, with "usage: " before
 * the first and blanks aligning the rest, and the full help prints each row's synopsis, summary
 * lines and options. Main copies argv after the program name and runs on the standard streams.
 */
#include "cli/cli.h"

#include <array>
#include <iostream>
#include <string_view>

#include <unistd.h>

#include "cli/analyse_command.h"
#include "cli/battle_command.h"
#include "cli/league_command.h"
#include "cli/replay_command.h"
#include "cli/script_command.h"
#include "form/version.h"

namespace vk2::cli {
namespace {

constexpr std::string_view kProgram = "vellumark2-cli";

// The league shows its progress line only where a player watches standard error.
int LeagueOnTerminal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Progress is on only when err is the process's std::cerr and standard error is a terminal, so
    // a caller passing any other stream never gets the progress line.
    return LeagueCommand(args, out, err, &err == &std::cerr && isatty(STDERR_FILENO) != 0);
}

// One row a command: --help prints every row, `help COMMAND` one, the usage lines come from the
// synopses, and the manual page and the shell completion are made from this help. A new command
// adds its row here and nowhere else.
struct Command {
    std::string_view name;
    std::string_view synopsis; // what follows the command's name
    std::string_view summary;
    std::string_view options; // one line an option, indented by four blanks
    // Each command gets the arguments after its name plus the output and error streams, and
    // returns the exit status.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// PrintUsage puts "usage: " before the first row only, so the row order decides which command
// leads the usage text.
constexpr std::array kCommands{
    Command{"analyse", "PICTURE|FIGHTER-FILE... [--herbs 0|1|2] [--json] [--chart FILE.png] [--verbose]",
            "Prints the fighter each picture becomes, as the entry panel shows it, or the fighter a\n"
            "fighter file (.vk2) stored.",
            "    --herbs 0|1|2     the herb supply option: none, up to three items, up to four (2)\n"
            "    --json            one JSON object a picture, on one line\n"
            "    --chart FILE.png  saves the ability chart of the last picture as a PNG\n"
            "    --verbose         the decoding libraries' warnings on standard error\n",
            AnalyseCommand},
    Command{"script", "FILE",
            "Runs a scenario script: fighters, rolls, clicks and keys, and prints what it asks for.\n"
            "Paths in the script start at its folder.",
            "", ScriptCommand},
    Command{"battle",
            "LEFT... -- RIGHT... [--seed N] [--booty on|off] [--max-turns N] [--json] [--repeat N] [--quiet] "
            "[--verbose] [--save] [--record FILE] [--record-dir DIR]",
            "Enters one to three pictures or fighter files a side, hands every slot to the automatic\n"
            "player and plays the battle to its end, printing every turn.",
            "    --seed N          the random seed, 0 to 18446744073709551615 (the clock's by default)\n"
            "    --booty on|off    the booty rule (on)\n"
            "    --max-turns N     stops a battle that cannot finish (2000)\n"
            "    --json            one JSON object a turn and one for the result\n"
            "    --repeat N        plays N battles with the seeds N, N + 1, ...\n"
            "    --quiet           prints only a summary of the battles\n"
            "    --verbose         the decoding libraries' warnings on standard error\n"
            "    --save            saves every fighter still standing, as the save menu would\n"
            "    --record FILE     saves the record of the first battle, for replay\n"
            "    --record-dir DIR  saves every battle's record in DIR, as seed-N.vk2r\n",
            BattleCommand},
    Command{"replay", "FILE [--transcript]",
            "Plays a battle record again without pictures and prints how it ended and its checksum, as\n"
            "battle printed them; a record that plays differently names the first tick that differs.",
            "    --transcript      prints every turn as battle does\n", ReplayCommand},
    Command{
        "league",
        "FOLDER... [--recursive] [--size 1|3] [--seeds N] [--jobs N] [--json FILE] [--csv FILE] [--png FILE] "
        "[--record-dir DIR] [--quiet]",
        "Makes every picture and fighter file of the folders into a fighter, lets every two of them\n"
        "fight on both sides once per seed, and ranks them by a Bradley-Terry rating.",
        "    --recursive       takes the subfolders too\n"
        "    --size 1|3        one fighter a side, or teams of three drawn from the folder (1)\n"
        "    --seeds N         battles per side of every pairing, with the seeds 1 to N (3)\n"
        "    --jobs N          threads that play the battles (the number of cores)\n"
        "    --json FILE       writes every entrant and every pairing's results as JSON\n"
        "    --csv FILE        writes the entrants and the pairings as CSV\n"
        "    --png FILE        draws the ranking of the best forty as a PNG\n"
        "    --record-dir DIR  keeps every battle's record in DIR, named by its sides and seed\n"
        "    --quiet           prints the summary without the table\n",
        LeagueOnTerminal},
};

const Command* FindCommand(std::string_view name) {
    // A linear search over the rows that returns the first row with the exact name.
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

constexpr std::string_view kUsageLead = "usage: ";
// Seven blanks, as wide as "usage: ", so the later usage lines align under the first.
constexpr std::string_view kUsageIndent = "       ";

std::string UsageLine(std::string_view lead, std::string_view name, std::string_view synopsis) {
    return std::string(lead) + std::string(kProgram) + " " + std::string(name) + " " + std::string(synopsis) +
           "\n";
}

void PrintUsage(std::ostream& stream) {
    for (const Command& command : kCommands)
        stream << UsageLine(&command == kCommands.data() ? kUsageLead : kUsageIndent, command.name,
                            command.synopsis);
    stream << UsageLine(kUsageIndent, "help", "[COMMAND]")
           << UsageLine(kUsageIndent, "--help", "| --version");
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
    out << "  " << command.name << " " << command.synopsis << "\n";
    // Splits the summary at each line end and indents every piece by four blanks; a summary that
    // ends with a line end prints no extra empty line, because start then equals the size.
    for (std::size_t start = 0; start < command.summary.size();) {
        const std::size_t end = command.summary.find('\n', start);
        out << "    " << command.summary.substr(start, end - start) << "\n";
        // When no line end is left, the final piece ran to npos, so start jumps to the size and
        // ends the loop.
        start = end == std::string_view::npos ? command.summary.size() : end + 1;
    }
    // A blank line apart, the options read as a list of their own (help2man makes one of them).
    if (!command.options.empty()) out << "\n" << command.options;
}

void PrintHelp(std::ostream& out) {
    out << "Usage: " << kProgram << " COMMAND [ARGUMENT]...\n"
        << "The rules of Vellumark2, the picture battle game, without a window: any picture becomes a\n"
        << "fighter. Analyses pictures and fighter files, runs scenario scripts and plays whole battles.\n"
        << "\nCommands:\n";
    for (const Command& command : kCommands) {
        PrintCommandHelp(command, out);
        out << "\n";
    }
    out << "  help [COMMAND]\n"
        << "    Prints this help, or the help of one command.\n"
        << "\nOptions:\n"
        << "  -h, --help     print this help and exit\n"
        << "      --version  print the version and exit\n"
        << "\nExit status:\n"
        << "  0 done; 1 a picture or file could not be read, or a check failed; 2 a command line or a\n"
        << "  script line that cannot run.\n";
}

int HelpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintHelp(out);
        return 0;
    }
    // Two or more arguments count as no command, and the complaint names only the first.
    const Command* command = args.size() == 1 ? FindCommand(args[0]) : nullptr;
    if (command == nullptr) {
        err << "help: no command " << args[0] << "\n";
        PrintUsage(err);
        return 2;
    }
    PrintCommandHelp(*command, out);
    return 0;
}

} // namespace

std::string CommandUsage(std::string_view name) {
    const Command* command = FindCommand(name);
    // An unknown name gives an empty string, so the caller's complaint is printed without a usage
    // line.
    return command == nullptr ? std::string() : UsageLine(kUsageLead, name, command->synopsis);
}

int Main(int argc, char** argv) {
    // Skips argv[0], the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(err);
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // After --help or -h, any further arguments are ignored.
    if (args[0] == "--help" || args[0] == "-h") return HelpCommand({}, out, err);
    if (args[0] == "help") return HelpCommand(rest, out, err);
    if (args[0] == "--version") {
        out << kProgram << " " << ProgramVersion() << "\n";
        return 0;
    }
    if (const Command* command = FindCommand(args[0])) return command->run(rest, out, err);
    // A first argument that begins with a dash is reported as an unknown option; anything else is
    // reported as an unknown command.
    err << (args[0].starts_with('-') ? "unknown option " : "unknown command ") << args[0] << "\n";
    PrintUsage(err);
    return 2;
}

} // namespace vk2::cli
