#include "battle/music.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/clock.h"
#include "core/file_paths.h"
#include "core/text.h"
#include "game/game.h"

namespace vk2 {
namespace {

constexpr int kMusicItems = kMusicSlots + 1; // "なし" and the ten slots
constexpr int kNoMusic = 0;

// The last four characters of the file names the music slots take.
constexpr auto kMusicEndings = std::to_array<std::string_view>(
    {".mid", ".MID", "midi", "MIDI", ".wav", ".WAV", ".mp3", ".MP3", ".wma", ".WMA"});

// A caption this short cannot be a file name with one of the endings above.
constexpr std::size_t kShortestMusicCaption = 5;

// Before a slot is chosen: an empty slot, a slot holding something else, or the slot already chosen
// (to replace its music) asks the player for a file.
bool NeedsFile(const MenuItem& item) {
    return Len(item.caption) < kShortestMusicCaption || !IsMusicFile(item.caption) || item.checked;
}

std::int32_t NumberAnswer(const std::string& answer) {
    std::int32_t value = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), value);
    return value;
}

void MarkChosen(Game& game, int item) {
    for (int i = 0; i < kMusicItems; ++i)
        if (MenuItem* entry = game.form.menus.find("mnuBGM", i)) entry->checked = i == item;
    game.comboSetting = static_cast<std::int16_t>(game.comboSetting / 11 * 11 + item);
}

void OpenMusic(Game& game, const std::string& path) {
    Menu* menu = game.form.menus.findMenu("mnuBGMs");
    if (menu != nullptr) menu->caption = "読み込み中…";
    game.platform.repaint();
    game.platform.musicCommand("Open \"" + path + "\" alias bgm");
    game.musicLength = NumberAnswer(game.platform.musicCommand("Status bgm length"));
    game.musicPausePosition = 0;
    if (game.phase >= kPhaseClockRuns) {
        game.platform.musicCommand("Play bgm from 0 notify");
        game.musicPlaying = 1;
    }
    if (menu != nullptr) menu->caption = "ＢＧＭ";
}

} // namespace

bool IsMusicFile(std::string_view path) {
    const std::string ending = Right(path, 4);
    for (const std::string_view music : kMusicEndings)
        if (ending == music) return true;
    return false;
}

void SelectMusic(Game& game, int item) {
    if (item < 0 || item >= kMusicItems) return;
    if (item != kNoMusic) {
        const MenuItem* entry = game.form.menus.find("mnuBGM", item);
        if (entry == nullptr) return;
        if (NeedsFile(*entry)) {
            const std::string path = game.platform.chooseOpenFile(std::string(kMusicFilter));
            if (path.empty()) return;
            SetMusicSlot(game, item, path);
        }
    }
    ChooseMusicSlot(game, item);
}

void ChooseMusicSlot(Game& game, int item) {
    if (item < 0 || item >= kMusicItems) return;
    MarkChosen(game, item);
    if (item == kNoMusic) return CloseMusic(game);
    const std::vector<ListEntry>& paths = game.form.BGMList.entries;
    const auto index = static_cast<std::size_t>(item - 1);
    // A slot without a file only takes the check mark: there is nothing to open, and the device
    // is left as it was.
    if (index >= paths.size() || paths[index].text.empty()) return;
    CloseMusic(game);
    OpenMusic(game, paths[index].text);
}

void SetMusicSlot(Game& game, int item, const std::string& path) {
    std::vector<ListEntry>& paths = game.form.BGMList.entries;
    const auto index = static_cast<std::size_t>(item - 1);
    if (item < 1 || index >= paths.size()) return;
    paths[index].text = path;
    if (MenuItem* entry = game.form.menus.find("mnuBGM", item)) entry->caption = FileNameOf(path);
}

int AddMusicFile(Game& game, const std::string& path) {
    if (!IsMusicFile(path)) return 0;
    int slot = 0;
    for (int i = 1; i <= kMusicSlots && slot == 0; ++i) {
        const MenuItem* entry = game.form.menus.find("mnuBGM", i);
        if (entry != nullptr && entry->caption.empty()) slot = i;
    }
    if (slot == 0) slot = std::max(game.form.menus.checkedIndex("mnuBGM"), 1);
    SetMusicSlot(game, slot, path);
    ChooseMusicSlot(game, slot);
    return slot;
}

void CloseMusic(Game& game) {
    game.platform.musicCommand("Stop bgm");
    game.platform.musicCommand("Close bgm");
    game.musicPlaying = 0;
}

} // namespace vk2
