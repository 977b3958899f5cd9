// What the handlers of the scenario script share: the game they drive, where output goes, and
// the reading of their arguments. A handler reports a malformed line by throwing ScriptError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/script_platform.h"
#include "core/colour.h"
#include "core/random.h"
#include "game/game.h"
#include "window/control_events.h"

namespace vk2::cli {

// Exit statuses of a script: a failed check, or a line that cannot be run as written.
inline constexpr int kScriptCheckFailed = 1;
inline constexpr int kScriptMalformed = 2;

inline constexpr SlotIndex kLastBattleSlot = kBattleSlots - 1;

struct ScriptError {
    std::string reason;
    int status = kScriptMalformed;
};

// A folder of the script's own for the files it makes, removed when the script ends.
class ScratchFolder {
  public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove(); }
    // Makes the folder (once) and returns it.
    const std::filesystem::path& create();
    // Removes the folder and what the script made in it; the next create makes it anew.
    void remove();

  private:
    std::filesystem::path path_;
};

// The PNG files of pictures painted in one colour, by size and colour: a picture painted again is
// written from the bytes encoded the first time. The bytes depend on nothing else, so they outlive
// the script that painted them.
class PaintedPictures {
  public:
    // The file's bytes; empty when the picture cannot be encoded.
    const std::string& encoded(int width, int height, Colour colour);

  private:
    std::map<std::tuple<int, int, Colour>, std::string> files_;
};

struct Script {
    explicit Script(std::filesystem::path folder, std::ostream& out) : folder(std::move(folder)), out(out) {
        platform.attach(game);
    }

    // Puts the game, the platform, the random source and the scratch folder back as a new script
    // finds them, its relative paths starting at `where`: one context serves a run of many scripts
    // (a fuzzer's) without laying out a new game for each.
    void reset(std::filesystem::path where);

    // The folder, normalised, as printed paths are made relative to it: worked out once for each
    // folder the script moves to, for a script prints paths line after line.
    const std::string& shownFolder() const;

    ScratchFolder scratch;
    ScriptPlatform platform;
    ScriptedRandom random;
    Game game{platform, random};
    std::filesystem::path folder; // relative paths in the script start here
    std::ostream& out;
    PaintedPictures painted;

  private:
    mutable std::string shownFor_; // the folder shownFolder_ was worked out for
    mutable std::string shownFolder_;
};

// A path of the script: a relative one starts at the script's folder.
std::string ScriptPath(const Script& script, const std::string& word);
// A path as a script prints it: relative to the script's folder when it lies inside it.
std::string ShownPath(const Script& script, const std::string& path);

// The words of a line after its keyword.
using Words = std::vector<std::string>;

// Arguments: each throws ScriptError naming `what` when the word does not fit.
std::int64_t ParseInteger(const std::string& word, std::int64_t lo, std::int64_t hi, std::string_view what);
double ParseReal(const std::string& word, std::string_view what);
SlotIndex ParseSlot(const std::string& word, SlotIndex last);
// A slot of `control` whose handler for `event` serves it: the preview slot only where it does.
SlotIndex ParseEventSlot(const std::string& word, std::string_view control, ControlEvent event);
// An entry of the list by its exact text, or by its index.
int ParseEntry(const ListBox& list, const std::string& word);
// "NAME[K]" split into NAME and the word K; no value for a plain name.
std::optional<std::pair<std::string, std::string>> SplitIndexedName(const std::string& word);
// "front" or "back"; no value for "auto", the row the fighter would choose itself.
std::optional<int> ParseRow(const std::string& word);
// Control bytes written out as \r, \n, \t or \xNN, so an echoed word cannot garble the output.
std::string Escaped(std::string_view text);
// A text in double quotes, escaped, so that blanks at its ends can be seen.
std::string Quoted(std::string_view text);
std::string ShownText(bool visible);
// A list's entries in brackets with their numbers, the selected one marked with ">":
// "[たたかう 0] [>ケアル 8]", or "(none)".
std::string ListText(const ListBox& list);
std::string ColourText(Colour c);

// Throws the usage text unless there are between min and max words.
void RequireWords(const Words& words, std::size_t min, std::size_t max, std::string_view usage);

// The visibility of a slot's control (View, Cursor, HP, Chara, ...) or of a control of the window
// (ReadyGo, Exi, ...) by its name; an unknown name throws.
bool SlotControlVisible(const Game& game, SlotIndex slot, const std::string& name);
bool WindowControlVisible(const Game& game, const std::string& name);
// The control with the keyboard focus, as "Command(3)", "LetsClose" or "none".
std::string FocusText(const Game& game);
// The printed line of the menu item name(index) (index -1 for a single item), or of the top-level
// menu called name: "menu mnuBooty = checked enabled "戦利品ルール"".
std::string MenuLine(Game& game, const std::string& name, int index);

// The printed lines of a control's values: words are "control", its name, its index when it has
// one, and the values ("control LetsOpen(1) caption = "前列"").
std::string ControlLines(Script& script, const Words& words);

// What the rules showed and sent out: "transcript", "sounds", "music" and "dialogs" since they were last
// taken. TakeRecords prints the records named by all the words, and throws for any other word.
bool IsRecord(const std::string& word);
std::string TakeRecords(Script& script, const Words& words);
// The entry panel's state: "settings" (the settings file's lines), "recent" (the recent files)
// and "browser" (the folder, its lists, the search and the candidate).
bool IsPanelRecord(const std::string& word);
std::string PanelLines(Script& script, const std::string& word);

// One function per script command.
void PictureCommand(Script& script, const Words& words);
void FighterCommand(Script& script, const Words& words);
void SetCommand(Script& script, const Words& words);
void CounterCommand(Script& script, const Words& words);
void RecomputeCommand(Script& script, const Words& words);
void BackgroundCommand(Script& script, const Words& words);
void PartyCommand(Script& script, const Words& words);
void PhaseCommand(Script& script, const Words& words);
void HerbsCommand(Script& script, const Words& words);
void RandomCommand(Script& script, const Words& words);
void PrintCommand(Script& script, const Words& words);
void ExpectUnusedRollsCommand(Script& script, const Words& words);
void TickCommand(Script& script, const Words& words);
void StartCommand(Script& script, const Words& words);
void SelectEntryCommand(Script& script, const Words& words);
void ConfirmEntryCommand(Script& script, const Words& words);
void KeyCommand(Script& script, const Words& words);
void HoverCommand(Script& script, const Words& words);
void ClickCommand(Script& script, const Words& words);
void MoveCommand(Script& script, const Words& words);
void MouseUpCommand(Script& script, const Words& words);
void ListCommand(Script& script, const Words& words);
void MenuCommand(Script& script, const Words& words);
void BgmCommand(Script& script, const Words& words);
void TensionCommand(Script& script, const Words& words);
void MusicAnswerCommand(Script& script, const Words& words);
void OpenCommand(Script& script, const Words& words);
void EnterCommand(Script& script, const Words& words);
void CancelCommand(Script& script, const Words& words);
void SaveCommand(Script& script, const Words& words);
void RecoverCommand(Script& script, const Words& words);
void WithdrawCommand(Script& script, const Words& words);
void SettingsCommand(Script& script, const Words& words);
void ScratchCommand(Script& script, const Words& words);
void PaintCommand(Script& script, const Words& words);
void MkdirCommand(Script& script, const Words& words);
void BrowseCommand(Script& script, const Words& words);
void FileClickCommand(Script& script, const Words& words);
void FileDoubleClickCommand(Script& script, const Words& words);
void ResultClickCommand(Script& script, const Words& words);
void NextCommand(Script& script, const Words& words);
void PrevCommand(Script& script, const Words& words);
void SearchCommand(Script& script, const Words& words);
void RandomModeCommand(Script& script, const Words& words);
void DropCommand(Script& script, const Words& words);
void PanelKeyCommand(Script& script, const Words& words);
void RecentCommand(Script& script, const Words& words);
void RecentKeyCommand(Script& script, const Words& words);
void NoFieldCommand(Script& script, const Words& words);
void WindowCommand(Script& script, const Words& words);
void LayoutCommand(Script& script, const Words& words);

} // namespace vk2::cli
