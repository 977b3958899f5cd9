#include "cli/script_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "cli/cli.h"
#include "cli/script_context.h"

namespace vk2::cli {
namespace {

using Handler = void (*)(Script&, const Words&);

struct CommandRow {
    std::string_view keyword;
    Handler handler;
};

// keyword, handler
constexpr auto kCommands = std::to_array<CommandRow>({
    {"picture", PictureCommand},
    {"fighter", FighterCommand},
    {"set", SetCommand},
    {"counter", CounterCommand},
    {"recompute", RecomputeCommand},
    {"background", BackgroundCommand},
    {"party", PartyCommand},
    {"phase", PhaseCommand},
    {"herbs", HerbsCommand},
    {"random", RandomCommand},
    {"print", PrintCommand},
    {"expect-unused-rolls", ExpectUnusedRollsCommand},
    {"tick", TickCommand},
    {"start", StartCommand},
    {"select", SelectEntryCommand},
    {"confirm", ConfirmEntryCommand},
    {"key", KeyCommand},
    {"hover", HoverCommand},
    {"click", ClickCommand},
    {"move", MoveCommand},
    {"mouseup", MouseUpCommand},
    {"list", ListCommand},
    {"menu", MenuCommand},
    {"bgm", BgmCommand},
    {"tension", TensionCommand},
    {"music-answer", MusicAnswerCommand},
    {"open", OpenCommand},
    {"enter", EnterCommand},
    {"cancel", CancelCommand},
    {"save", SaveCommand},
    {"recover", RecoverCommand},
    {"withdraw", WithdrawCommand},
    {"settings", SettingsCommand},
    {"scratch", ScratchCommand},
    {"paint", PaintCommand},
    {"mkdir", MkdirCommand},
    {"browse", BrowseCommand},
    {"file-click", FileClickCommand},
    {"file-dblclick", FileDoubleClickCommand},
    {"result-click", ResultClickCommand},
    {"next", NextCommand},
    {"prev", PrevCommand},
    {"search", SearchCommand},
    {"random-mode", RandomModeCommand},
    {"drop", DropCommand},
    {"panel-key", PanelKeyCommand},
    {"recent", RecentCommand},
    {"recent-key", RecentKeyCommand},
    {"no-field", NoFieldCommand},
    {"window", WindowCommand},
    {"layout", LayoutCommand},
});

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Handler FindHandler(std::string_view keyword) {
    for (const CommandRow& row : kCommands)
        if (row.keyword == keyword) return row.handler;
    return nullptr;
}

// `words` is the runner's, kept from line to line so that its room is not made anew for each.
void RunLine(Script& script, const std::string& line, Words& words) {
    if (!SplitWords(line, words)) throw ScriptError{"unterminated quote"};
    if (words.empty()) return;
    const Handler handler = FindHandler(words.front());
    if (handler == nullptr) throw ScriptError{"unknown command " + words.front()};
    words.erase(words.begin());
    handler(script, words);
}

std::string SystemReason() {
    return std::generic_category().message(errno);
}

// Reads the whole script before any line runs; returns why it cannot be read, or nothing.
std::string ReadScriptFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot open " + path + ": " + SystemReason();
    // A folder opens like a file and only fails on the first read, with the reason to show.
    std::string problem;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            problem = "cannot read " + path + ": " + SystemReason();
            break;
        }
    }
    ::close(fd);
    return problem;
}

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBlanksAndQuote = " \t\r\n\"";

} // namespace

// Every line of a script is split, so this is on the runner's path: the string's own searches find
// the ends of blanks, words and quotes.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    const std::size_t size = line.size();
    for (std::size_t i = 0;;) {
        i = std::min(line.find_first_not_of(kBlanks, i), size);
        if (i == size || line[i] == '#') return true;
        std::string& word = words.emplace_back();
        bool quoted = false;
        // A word runs to the first blank outside quotes; the quotes themselves are left out.
        while (i < size) {
            const std::size_t stop =
                std::min(quoted ? line.find('"', i) : line.find_first_of(kBlanksAndQuote, i), size);
            word.append(line, i, stop - i);
            i = stop;
            if (i == size || line[i] != '"') break;
            quoted = !quoted;
            ++i;
        }
        if (quoted) return false;
    }
}

int RunScript(std::istream& text, const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    Script script(folder, out);
    return RunScript(script, text, err);
}

int RunScript(Script& script, std::istream& text, std::ostream& err) {
    std::string line;
    Words words;
    for (int number = 1; std::getline(text, line); ++number) {
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        try {
            RunLine(script, line, words);
            // What the line left in the message boxes is on the screen now.
            script.platform.capture();
        } catch (const ScriptError& e) {
            err << "line " << number << ": " << Escaped(e.reason) << "\n";
            return e.status;
        } catch (const std::exception& e) {
            // A rule that runs out of scripted rolls, or any other fault inside the game.
            err << "line " << number << ": " << Escaped(e.what()) << "\n";
            return kScriptCheckFailed;
        }
    }
    return 0;
}

int ScriptCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << CommandUsage("script");
        return kScriptMalformed;
    }
    std::string text;
    if (const std::string problem = ReadScriptFile(args[0], text); !problem.empty()) {
        err << "script: " << Escaped(problem) << "\n";
        return kScriptMalformed;
    }
    std::istringstream lines(text);
    return RunScript(lines, std::filesystem::path(args[0]).parent_path(), out, err);
}

} // namespace vk2::cli
