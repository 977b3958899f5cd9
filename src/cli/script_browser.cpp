// Script commands for the picture browser: a scratch folder with painted pictures to browse,
// the browser's events, and what it shows.
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "cli/script_context.h"
#include "core/file_paths.h"
#include "core/folders.h"
#include "core/safe_file.h"
#include "core/text.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/settings_file.h"
#include "picture/png_save.h"

namespace vk2::cli {
namespace {

namespace fs = std::filesystem;

// Upper bound for both the width and the height of a painted picture, checked before anything is
// encoded.
constexpr int kLargestPaintedSide = 2000;

// Each entry is quoted and escaped, and entries are joined by single spaces: entries a and b c
// print as "a" "b c". An empty list prints (none).
std::string QuotedList(const ListBox& list) {
    if (list.count() == 0) return "(none)";
    std::string text;
    for (const ListEntry& entry : list.entries) text += (text.empty() ? "" : " ") + Quoted(entry.text);
    return text;
}

std::string SelectedText(const ListBox& list) {
    const ListEntry* entry = list.selectedEntry();
    // Prints (none) when selectedEntry finds no selected entry.
    return entry == nullptr ? "(none)" : Quoted(entry->text);
}

std::string ButtonText(const Button& button) {
    // The caption in quotes, then shown or hidden, so each button fits in one field of the buttons
    // line.
    return Quoted(button.caption) + " " + ShownText(button.visible);
}

// The first line of a box, which says what the preview shows or why it shows nothing.
std::string FirstLine(const std::string& text) {
    // Without a CR LF, find gives npos and substr keeps the whole text. With one, everything from
    // the first break on is dropped.
    return text.substr(0, text.find(kCrLf));
}

// Writes one browser NAME = VALUE line for each piece of the entry panel, always in the same
// order, so printed output can be compared line by line. Paths go through ShownPath, so files
// inside the script's folder print relative to it.
std::string BrowserLines(Script& script) {
    const Form& form = script.game.form;
    std::string lines;
    const auto line = [&](std::string_view name, const std::string& value) {
        Append(lines, {"browser ", name, " = ", value, "\n"});
    };
    line("panel", Quoted(form.Scouting.caption));
    line("folder", Quoted(ShownPath(script, form.browserFolder)));
    line("folders", QuotedList(form.Dir1));
    // The file list is printed even while hidden and gets a trailing hidden mark. The results line
    // prints only hidden when its list is not visible.
    line("files", QuotedList(form.File1) + (form.File1.visible ? "" : " hidden"));
    line("selected", SelectedText(form.File1));
    // The element filter's index, then the level filter's index.
    line("filters", Num(form.Groups.selected) + " " + Num(form.Levels.selected));
    line("results", form.TFiles.visible ? QuotedList(form.TFiles) : std::string("hidden"));
    line("result", SelectedText(form.TFiles));
    line("random", Num(form.RandomScout.selected));
    line("candidate", Quoted(ShownPath(script, script.game.f.filePath[kPreviewSlot])));
    line("status", Quoted(FirstLine(form.StatusPrev.text)));
    line("buttons", ButtonText(form.LetsOpen[kFrontRow]) + ", " + ButtonText(form.LetsOpen[kBackRow]));
    line("background", Quoted(ShownPath(script, script.game.backgroundPath)));
    return lines;
}

std::string RecentLines(Script& script) {
    const ListBox& recent = script.game.form.LastUsed;
    // An empty list gives the single line recent = (none) instead of indexed lines.
    if (recent.count() == 0) return "recent = (none)\n";
    std::string lines;
    for (int i = 0; i < recent.count(); ++i)
        lines += "recent " + Num(i) + " = " + Quoted(ShownPath(script, recent.entries[i].text)) +
                 (i == recent.selected ? " selected" : "") + "\n";
    return lines;
}

std::string SettingsText(Script& script) {
    const std::vector<std::string> lines = SettingsLines(script.game);
    std::string text;
    // The settings lines are numbered from zero, and each one goes through ShownPath like any
    // other printed path.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += "settings " + Num(static_cast<std::int64_t>(i)) + " = " +
                Quoted(ShownPath(script, lines[i])) + "\n";
    return text;
}

// A file of the shown list by its exact name, or by its index.
int FileIndex(const ListBox& list, const std::string& word) {
    return ParseEntry(list, word);
}

// A click on a file of the shown list: the list's Change to that entry.
void ClickFileEntry(Script& script, const std::string& word) {
    // ParseEntry throws when the word matches no entry, so no event is sent for an unknown name.
    const int entry = FileIndex(script.game.form.File1, word);
    HandleControlEvent(script.game, {"File1"}, ControlEvent::Change, {entry});
}

// Where a dropped file lands: on the window, on the entry panel or on a slot's frame.
ControlId DropTarget(const std::string& word) {
    if (word == "window") return kMainForm;
    if (word == "panel") return {"Scouting"};
    // Any other word is read as a ViewFrame slot. ParseEventSlot decides which slots that
    // control's Drop handler accepts and throws for the others.
    return {"ViewFrame", ParseEventSlot(word, "ViewFrame", ControlEvent::Drop)};
}

int KeyCode(const Words& words, std::string_view usage) {
    RequireWords(words, 1, 1, usage);
    // Exactly one word, limited to 0 to 65535; the usage text is the calling command's.
    return static_cast<int>(ParseInteger(words[0], 0, 65535, "key code"));
}

} // namespace

void ScratchFolder::remove() {
    // Removal errors are swallowed, since remove also runs from the destructor. The path is
    // cleared either way, so the next create makes a new folder.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
    path_.clear();
}

const fs::path& ScratchFolder::create() {
    // A folder that was already made is returned as it is.
    if (!path_.empty()) return path_;
    std::error_code error;
    // Each name joins the process id and an attempt number from 0 to 99 under the system's
    // temporary folder. create_directory returns false for a name that is already taken, so a
    // folder left behind moves the search on to the next number.
    for (int attempt = 0; path_.empty() && attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path(error) /
            ("vk2-script-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        if (!error && fs::create_directory(candidate, error) && !error) path_ = candidate;
    }
    // After 100 misses, this throws with the message of the last error seen.
    if (path_.empty()) throw ScriptError{"scratch: cannot make a folder: " + error.message()};
    return path_;
}

std::string ScriptPath(const Script& script, const std::string& word) {
    const fs::path path(word);
    // A relative word is joined to the script's folder and normalised without touching the disk:
    // folder tests/a and word ../b.png give tests/b.png.
    return path.is_absolute() ? word : (script.folder / path).lexically_normal().string();
}

std::string ShownPath(const Script& script, const std::string& path) {
    const std::string& base = script.shownFolder();
    // A path outside the normalised script folder prints unchanged.
    if (!StartsWith(path, base)) return path;
    const std::string_view rest = std::string_view(path).substr(base.size());
    if (rest.empty() || rest == "/") return ".";
    // The match must end at a separator. With base /tmp/s, /tmp/s/a.png prints as a.png.
    // /tmp/sx/a.png only shares the prefix, leaves x/a.png, and prints in full.
    if (!base.empty() && rest.front() == '/') return path.substr(base.size() + 1);
    return path;
}

bool IsPanelRecord(const std::string& word) {
    return word == "settings" || word == "recent" || word == "browser";
}

std::string PanelLines(Script& script, const std::string& word) {
    if (word == "settings") return SettingsText(script);
    if (word == "recent") return RecentLines(script);
    // Any word other than settings or recent gives the browser lines.
    return BrowserLines(script);
}

void ScratchCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "scratch");
    // Later relative paths, and printed paths, now start at the scratch folder. A second scratch
    // line gets the same folder back.
    script.folder = script.scratch.create();
}

const std::string& PaintedPictures::encoded(int width, int height, Colour colour) {
    // Enough for every picture a script paints; a run of many scripts starts over when it is full.
    constexpr std::size_t kMostKept = 64;
    const auto key = std::tuple(width, height, colour);
    // The returned reference points into the map and stays valid only until a later call clears
    // it, so PaintCommand writes the bytes at once.
    if (const auto found = files_.find(key); found != files_.end()) return found->second;
    // At 64 pictures the whole cache is dropped instead of tracking which picture was used least.
    if (files_.size() >= kMostKept) files_.clear();
    // A failed encoding is stored too, as an empty string, so asking for the same picture again
    // reports the failure again.
    return files_[key] = EncodeSolidPng(width, height, colour);
}

void PaintCommand(Script& script, const Words& words) {
    RequireWords(words, 6, 6, "paint FILE WIDTH HEIGHT R G B");
    // All five numbers are checked before any folder is made or any file written, so a bad line
    // leaves the disk untouched.
    const auto width = static_cast<int>(ParseInteger(words[1], 1, kLargestPaintedSide, "width"));
    const auto height = static_cast<int>(ParseInteger(words[2], 1, kLargestPaintedSide, "height"));
    const auto r = static_cast<int>(ParseInteger(words[3], 0, 255, "red"));
    const auto g = static_cast<int>(ParseInteger(words[4], 0, 255, "green"));
    const auto b = static_cast<int>(ParseInteger(words[5], 0, 255, "blue"));
    const std::string path = ScriptPath(script, words[0]);
    std::error_code error;
    // The result of making the parent folders is not checked; if the write then fails, the line
    // throws with WriteFileSafely's problem text.
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string& file = script.painted.encoded(width, height, Rgb(r, g, b));
    if (file.empty()) throw ScriptError{"paint: cannot encode the picture as PNG"};
    if (const std::string problem = WriteFileSafely(path, file); !problem.empty())
        throw ScriptError{"paint: " + problem};
}

void MkdirCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "mkdir FOLDER");
    std::error_code error;
    fs::create_directories(ScriptPath(script, words[0]), error);
    if (error) throw ScriptError{"mkdir: " + error.message()};
}

void BrowseCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "browse FOLDER");
    ChangeFolder(script.game, ScriptPath(script, words[0]));
}

void FileClickCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "file-click NAME");
    ClickFileEntry(script, words[0]);
}

// The window delivers a double click as a click followed by the double click.
void FileDoubleClickCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "file-dblclick NAME");
    ClickFileEntry(script, words[0]);
    HandleControlEvent(script.game, {"File1"}, ControlEvent::DoubleClick);
}

void ResultClickCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "result-click NAME");
    const ListBox& results = script.game.form.TFiles;
    // With an empty results list, no name is looked up and entry 0 is sent, so the Change event
    // still reaches the game.
    const int entry = results.count() == 0 ? 0 : FileIndex(results, words[0]);
    HandleControlEvent(script.game, {"TFiles"}, ControlEvent::Change, {entry});
}

void NextCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "next");
    HandleControlEvent(script.game, {"NextFile", 1}, ControlEvent::Click);
}

void PrevCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "prev");
    HandleControlEvent(script.game, {"NextFile", 0}, ControlEvent::Click);
}

void SearchCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "search ELEMENT LEVEL");
    Form& form = script.game.form;
    // Both bounds come from the lists' current counts. An empty list makes the upper bound -1, so
    // every value is refused.
    const auto element = static_cast<int>(ParseInteger(words[0], 0, form.Groups.count() - 1, "element"));
    const auto level = static_cast<int>(ParseInteger(words[1], 0, form.Levels.count() - 1, "level"));
    // The element is set directly, with no event, so only the Levels Change runs, and it finds the
    // chosen element already selected.
    form.Groups.selected = element;
    HandleControlEvent(script.game, {"Levels"}, ControlEvent::Change, {level});
}

void RandomModeCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "random-mode N");
    const auto mode = static_cast<int>(ParseInteger(words[0], 0, 2, "random mode"));
    HandleControlEvent(script.game, {"RandomScout"}, ControlEvent::Change, {mode});
}

void DropCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "drop SLOT|window|panel PATH");
    const std::string path = ScriptPath(script, words[1]);
    // The path goes in the event's second value with entry 0; a relative path is first resolved
    // against the script's folder.
    HandleControlEvent(script.game, DropTarget(words[0]), ControlEvent::Drop, {0, path});
}

void PanelKeyCommand(Script& script, const Words& words) {
    HandleControlEvent(script.game, {"Scouting"}, ControlEvent::KeyPress, {KeyCode(words, "panel-key CODE")});
}

void RecentCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "recent N");
    const ListBox& recent = script.game.form.LastUsed;
    // This check comes before parsing, because an empty list would give an upper bound of -1 and a
    // range message of 0 to -1.
    if (recent.count() == 0) throw ScriptError{"the recent-files list is empty"};
    const auto entry = static_cast<int>(ParseInteger(words[0], 0, recent.count() - 1, "entry"));
    HandleControlEvent(script.game, {"LastUsed"}, ControlEvent::Change, {entry});
}

void RecentKeyCommand(Script& script, const Words& words) {
    HandleControlEvent(script.game, {"LastUsed"}, ControlEvent::KeyPress,
                       {KeyCode(words, "recent-key CODE")});
}

void NoFieldCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "no-field");
    HandleControlEvent(script.game, {"NoField"}, ControlEvent::Click);
}

} // namespace vk2::cli
