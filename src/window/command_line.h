// The game's command line, `vellumark2 [OPTION]... [FILE]...`: --help, --version, and pictures or
// fighter files that a player or the desktop ("open with") hands the game. Those files open as
// files dropped onto the empty frames do.
#pragma once

#include <string>
#include <vector>

namespace vk2 {

struct Game;

struct GameCommandLine {
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
    // An option the game does not know; the usage goes to standard error with status 2.
    std::string error;
};

// Reads the words after the program's name. "--" ends the options, so a file may start with "-".
// Until the toolkit has taken its own options (-platform, -style ...), `toolkitOptionsLeft` lets
// words with a single dash pass as the toolkit's.
GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args, bool toolkitOptionsLeft);

// The texts of --help and --version, and the usage for a command line that cannot run.
std::string GameHelp();
std::string GameVersion();
std::string GameUsage();

// Drops each file onto the frame of the first empty slot within the party sizes, left side first,
// by the route a dropped file takes. Every file but the last enters at once in the row the fighter
// picks itself, so that the next file finds the next slot; the last stays the entry's candidate, or
// the entry shows why it could not be read, as after a drop. A file that could not be read leaves
// its slot to the next. Returns one line for each file not opened: its path and the reason.
std::vector<std::string> OpenFilesGiven(Game& game, const std::vector<std::string>& files);

} // namespace vk2
