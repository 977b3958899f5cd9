/*
 * Splits the game's arguments into help, version, files and the first unknown option, builds the
 * three fixed texts, and opens given files by sending each through the same Drop event a battle
 * frame receives. Opening reads back what that drop leaves behind: an entry in game.phase means
 * the file was taken, a path in the preview slot means it became the candidate, and otherwise the
 * panel's status text gives the reason. Files before the last are entered by a double click and
 * leftover entries are cancelled, so each later file finds the next empty frame.
 */
#include "window/command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/text.h"
#include "files/browser.h"
#include "files/entry.h"
#include "form/version.h"
#include "game/game.h"
#include "game/turn.h"
#include "window/control_events.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "vellumark2";
// Each side owns three consecutive slot indexes: side 0 holds 0-2 and side 1 holds 3-5.
constexpr int kSides = 2;

// The first battle slot without a fighter within the party sizes, the left side first; -1 when
// every frame in use is taken.
SlotIndex FirstEmptySlot(const Game& game) {
    // With party sizes 2 and 3, the slots tried are 0, 1, 3, 4 and 5.
    for (int side = 0; side < kSides; ++side)
        for (int k = 0; k < game.partySize[static_cast<std::size_t>(side)]; ++k)
            if (!HoldsFighter(game, 3 * side + k)) return static_cast<SlotIndex>(3 * side + k);
    return -1;
}

// The entry panel's text for the player, on one line.
std::string OneLine(std::string text) {
    for (std::size_t at = text.find(kCrLf); at != std::string::npos; at = text.find(kCrLf, at))
        text.replace(at, kCrLf.size(), " ");
    return text;
}

// Drops the file onto the first empty frame; returns why it did not become the entry's candidate,
// empty when it did.
std::string OpenFile(Game& game, const std::string& file) {
    std::error_code error;
    // Relative names are resolved against the current directory, and "." or ".." parts are dropped
    // without touching the disk.
    const fs::path path = fs::absolute(file, error).lexically_normal();
    if (error) return error.message();
    // A missing file would open an entry with nothing to choose.
    if (!fs::exists(path, error)) return error ? error.message() : std::strerror(ENOENT);
    const SlotIndex slot = FirstEmptySlot(game);
    if (slot < 0) return "no empty frame left";
    HandleControlEvent(game, {"ViewFrame", slot}, ControlEvent::Drop, {0, path.string()});
    // No entry began, so the drop did not take the file.
    if (EnteringSlot(game.phase) < 0) return "not a picture or a fighter file";
    if (!game.f.filePath[kPreviewSlot].empty()) return {};
    // The reason comes from the panel's status text, with each CR LF joined into a space.
    const std::string shown = OneLine(game.form.StatusPrev.text);
    return shown.empty() ? "cannot be opened" : shown;
}

} // namespace

GameCommandLine ParseGameCommandLine(const std::vector<std::string>& args, bool toolkitOptionsLeft) {
    GameCommandLine line;
    bool options = true;
    for (const std::string& word : args) {
        // A lone "-", an empty word, a word without a leading dash, and every word after "--" are
        // files.
        if (!options || word.empty() || word[0] != '-' || word == "-") {
            line.files.push_back(word);
        } else if (word == "--") {
            options = false;
        } else if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (!(toolkitOptionsLeft && word[1] != '-') && line.error.empty()) {
            line.error = "unknown option " + word;
        }
    }
    return line;
}

std::string GameUsage() {
    return "usage: " + std::string(kProgram) + " [OPTION]... [FILE]...\n" + "Try '" + std::string(kProgram) +
           " --help' for more information.\n";
}

std::string GameVersion() {
    return std::string(kProgram) + " " + std::string(ProgramVersion()) + "\n";
}

std::string GameHelp() {
    return "Usage: " + std::string(kProgram) +
           " [OPTION]... [FILE]...\n"
           "Vellumark2, the picture battle game: any picture becomes a fighter, and up to three fighters\n"
           "a side fight an active-time battle.\n"
           "\n"
           "Each FILE, a picture (BMP, GIF, JPEG, PNG) or a fighter file (.vk2), opens as a file\n"
           "dropped onto the first empty frame does: the left side first, then the right, within the\n"
           "party sizes. Every file but the last enters at once in the row the fighter picks itself;\n"
           "the last becomes the entry's candidate, for the player to choose its row. A file that\n"
           "cannot be read leaves its frame to the next one and is named on standard error with the\n"
           "reason.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "  --             the words after it are files\n"
           "The window toolkit's own options (-platform, -style, ...) are taken as well.\n"
           "\n"
           "Files:\n"
           "  ~/.config/vellumark2/log.txt     the settings (in $XDG_CONFIG_HOME when it is set)\n"
           "  ~/.cache/vellumark2/samples.txt  the search's cache of picture samples ($XDG_CACHE_HOME)\n"
           "  NAME.vk2                         the fighter of the picture NAME, saved beside it\n";
}

std::vector<std::string> OpenFilesGiven(Game& game, const std::vector<std::string>& files) {
    std::vector<std::string> refused;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const bool last = i + 1 == files.size();
        // Only a file that was taken and is not the last gets the double click that enters it.
        if (const std::string reason = OpenFile(game, files[i]); !reason.empty())
            refused.push_back(files[i] + ": " + reason);
        else if (!last)
            DoubleClickFile(game);
        // An entry still open (a file refused, a fighter whose picture was not found again) gives
        // its frame to the next file.
        if (!last && EnteringSlot(game.phase) >= 0) CancelEntry(game);
    }
    return refused;
}

} // namespace vk2
