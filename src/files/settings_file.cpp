#include "files/settings_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "battle/clock.h"
#include "battle/herb_supply.h"
#include "battle/music.h"
#include "core/cp932.h"
#include "core/data_folder.h"
#include "core/safe_file.h"
#include "core/text.h"
#include "core/text_file.h"
#include "files/browser.h"
#include "form/control_mode.h"
#include "game/game.h"
#include "game/layout.h"

namespace vk2 {
namespace {

// 34 lines of paths stay far below this; a larger file is read this far.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
// The longest path the system accepts.
constexpr std::size_t kMaxLineBytes = 4096;

constexpr int kFirstModeLine = 5;
constexpr int kFirstRecentLine = 11;
constexpr int kFirstMusicLine = 21;
constexpr int kLastMusicLine = 30;

constexpr std::int16_t kDefaultCombo = 22; // no music, herbs up to four
constexpr int kDefaultHerbOption = 2;
constexpr std::uint8_t kDefaultPartySize = 2;
constexpr std::uint8_t kLargestParty = 3;
constexpr std::uint8_t kNoSeparation = 3;
constexpr int kRandomModes = 3;

// Gives the check mark of the array `name` to item `index` alone.
void CheckOnly(Game& game, const std::string& name, int count, int index) {
    for (int i = 0; i < count; ++i)
        if (MenuItem* item = game.form.menus.find(name, i)) item->checked = i == index;
}

// The party-size menu has a separator between the sides: the right side's sizes are items 4-6.
void SetPartySize(Game& game, int side, std::uint8_t size) {
    game.partySize[static_cast<std::size_t>(side)] = size;
    for (int k = 0; k < kLargestParty; ++k)
        if (MenuItem* item = game.form.menus.find("mnuNinzu", side * 4 + k)) item->checked = k == size - 1;
}

void SetDefaults(Game& game) {
    game.comboSetting = kDefaultCombo;
    CheckOnly(game, "mnuBGM", kMusicSlots + 1, 0);
    CheckOnly(game, "mnuFiritem", kHerbOptions, kDefaultHerbOption);
    game.form.RandomScout.selected = 0;
    game.form.LastUsed.clear();
    for (int side = 0; side < 2; ++side) SetPartySize(game, side, kDefaultPartySize);
    for (SlotIndex s = 0; s < kSlots; ++s) {
        game.f.pictureWidth[static_cast<std::size_t>(s)] = 1;
        game.f.pictureHeight[static_cast<std::size_t>(s)] = 1;
        game.f.position[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(SideOf(s) + 1);
    }
    game.separatedMember = {kNoSeparation, kNoSeparation};
}

std::optional<std::int64_t> NumberIn(const std::string& text, std::int64_t lowest, std::int64_t highest) {
    const std::optional<std::int64_t> value = ParseDecimal(text);
    if (!value) return std::nullopt;
    return std::clamp(*value, lowest, highest);
}

// Line readers: each returns false when its line cannot be used, which leaves the default.

// The file list follows the folder at once: the summon reads its count before any entry panel
// opens. A folder that cannot be listed now (a drive not mounted) is still kept as the one to show.
bool ReadFolder(Game& game, int, const std::string& text) {
    if (!MoveToFolder(game, text)) game.form.browserFolder = text;
    return true;
}

// A background too large to show is dropped and said so; one that cannot be read now (a drive
// not mounted) keeps its path and simply does not show.
bool ReadBackground(Game& game, int, const std::string& text) {
    game.backgroundPath = text;
    LoadBackground(game);
    return true;
}

bool ReadPartySize(Game& game, int line, const std::string& text) {
    const std::optional<std::int64_t> size = NumberIn(text, 1, kLargestParty);
    if (size) SetPartySize(game, line - 3, static_cast<std::uint8_t>(*size));
    return size.has_value();
}

bool ReadMode(Game& game, int line, const std::string& text) {
    if (text != "1" && text != "0") return false;
    ShowControlMode(game.form, line - kFirstModeLine, text == "1");
    return true;
}

bool ReadRecentFile(Game& game, int, const std::string& text) {
    if (!text.empty() && game.form.LastUsed.count() < kRecentFiles) game.form.LastUsed.add(text, 0);
    return true;
}

bool ReadMusicPath(Game& game, int line, const std::string& text) {
    if (!text.empty()) SetMusicSlot(game, line - kFirstMusicLine + 1, text);
    return true;
}

// The music slot is chosen without asking for a file, even when the slot turns out empty: a
// dialog must not greet the player at start, and a slot without music simply plays nothing.
// Two settings packed in one number cannot saturate into anything meaningful below 0, so a
// negative value is ignored; a huge one saturates and names no herb option.
bool ReadComboSetting(Game& game, int, const std::string& text) {
    const std::optional<std::int64_t> parsed = ParseDecimal(text);
    if (!parsed || *parsed < 0) return false;
    const std::int64_t value = std::min<std::int64_t>(*parsed, std::numeric_limits<std::int16_t>::max());
    ChooseMusicSlot(game, static_cast<int>(value % 11));
    SelectHerbOption(game, static_cast<int>(value / 11));
    game.comboSetting = static_cast<std::int16_t>(value);
    return true;
}

bool ReadRandomMode(Game& game, int, const std::string& text) {
    const std::optional<std::int64_t> mode = NumberIn(text, 0, kRandomModes - 1);
    if (mode) game.form.RandomScout.selected = static_cast<int>(*mode);
    return mode.has_value();
}

bool ReadSpeed(Game& game, int, const std::string& text) {
    Slider& speed = game.form.Idou;
    const std::optional<std::int64_t> value = NumberIn(text, speed.min, speed.max);
    if (value) speed.value = static_cast<int>(*value);
    return value.has_value();
}

struct LineRule {
    int first;
    int last;
    bool (*read)(Game&, int line, const std::string& text);
};

// first line, last line, reader (line 0 is always empty)
constexpr auto kLineRules = std::to_array<LineRule>({
    {1, 1, ReadFolder},
    {2, 2, ReadBackground},
    {3, 4, ReadPartySize},
    {kFirstModeLine, 10, ReadMode},
    {kFirstRecentLine, 20, ReadRecentFile},
    {kFirstMusicLine, kLastMusicLine, ReadMusicPath},
    {31, 31, ReadComboSetting},
    {32, 32, ReadRandomMode},
    {33, 33, ReadSpeed},
});

// The line as text in `text`, whose storage the lines share; false for a line that is unreadable
// or longer than a path can be.
bool DecodeLine(std::string_view raw, bool utf8, std::string& text) {
    if (raw.size() > kMaxLineBytes || HoldsControlBytes(raw)) return false;
    if (!utf8) return Cp932ToUtf8(raw, text);
    if (!IsValidUtf8(raw)) return false;
    text = raw;
    return true;
}

void ReadLines(Game& game, std::string_view bytes, bool cutShort, SettingsOutcome& outcome) {
    const bool utf8 = StartsWith(bytes, kUtf8Bom);
    if (utf8) bytes.remove_prefix(kUtf8Bom.size());
    // Lines past the settings' own are never read and stay unsplit. One more is split: the line a
    // file cut short loses is then its unfinished last one or one that is not read anyway.
    std::vector<std::string_view> lines = SplitLines(bytes, kSettingsLines + 1);
    if (cutShort && !lines.empty()) lines.pop_back(); // its end was not read
    std::string text;
    for (const LineRule& rule : kLineRules) {
        for (int line = rule.first; line <= rule.last && line < static_cast<int>(lines.size()); ++line) {
            if (!DecodeLine(lines[static_cast<std::size_t>(line)], utf8, text) ||
                !rule.read(game, line, text))
                outcome.ignoredLines.push_back(line);
        }
    }
}

// A list box's entry as a line; absent entries are empty lines.
std::string_view EntryText(const ListBox& list, int index) {
    return index < list.count() ? std::string_view(list.entries[static_cast<std::size_t>(index)].text)
                                : std::string_view();
}

// Hands the settings file's lines 0 to 33 to `put` in order, without their line ends. A path
// holding a line break would shift every line after it, and the reader refuses control bytes: such
// a path is the one line lost.
template <typename Put> void PutSettingsLines(const Game& game, Put put) {
    const Form& form = game.form;
    const auto line = [&](std::string_view text) {
        put(HoldsControlBytes(text) ? std::string_view() : text);
    };
    line({});
    line(form.browserFolder);
    line(game.backgroundPath);
    line(Num(game.partySize[0]));
    line(Num(game.partySize[1]));
    for (SlotIndex s = 0; s < kBattleSlots; ++s) line(IsAutomatic(form, s) ? "1" : "0");
    for (int i = 0; i < kRecentFiles; ++i) line(EntryText(form.LastUsed, i));
    for (int i = 0; i < kMusicSlots; ++i) line(EntryText(form.BGMList, i));
    line(Num(game.comboSetting));
    line(Num(std::max(form.RandomScout.selected, 0)));
    line(Num(form.Idou.value));
}

} // namespace

std::vector<std::string> SettingsLines(const Game& game) {
    std::vector<std::string> lines;
    lines.reserve(kSettingsLines);
    PutSettingsLines(game, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string SettingsPath() {
    return (ConfigFolder() / "log.txt").string();
}

SettingsOutcome LoadSettings(Game& game, const std::string& path) {
    const FileBytes file = ReadSmallFile(path, kMaxFileBytes);
    if (file.status == FileBytes::Status::Ok) return LoadSettingsBytes(game, file.bytes, file.truncated);
    SettingsOutcome outcome = LoadSettingsBytes(game, {});
    outcome.found = file.status != FileBytes::Status::Missing;
    if (file.status == FileBytes::Status::Unreadable) outcome.error = "cannot read " + path;
    return outcome;
}

SettingsOutcome LoadSettingsBytes(Game& game, std::string_view bytes, bool cutShort) {
    SettingsOutcome outcome;
    outcome.found = true;
    SetDefaults(game);
    ReadLines(game, bytes, cutShort, outcome);
    game.phase = kPhaseNoBattle;
    return outcome;
}

void RememberRecentFile(Game& game, const std::string& path) {
    ListBox& recent = game.form.LastUsed;
    if (recent.count() > 0 && recent.entries.front().text == path) return;
    recent.insert(0, path, 0);
    if (recent.count() > kRecentFiles) recent.entries.resize(kRecentFiles);
}

std::string SettingsBytes(const Game& game) {
    std::string text;
    // Room for every line end and the short lines; a long path takes more.
    text.reserve(256);
    PutSettingsLines(game, [&](std::string_view line) {
        text += line;
        text += kCrLf;
    });
    text += kCrLf;
    Conversion encoded = Utf8ToCp932(text);
    return encoded.ok ? std::move(encoded.text) : std::string(kUtf8Bom) + text;
}

std::string SaveSettings(const Game& game, const std::string& path) {
    const std::string bytes = SettingsBytes(game);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    return WriteFileSafely(path, bytes);
}

} // namespace vk2
