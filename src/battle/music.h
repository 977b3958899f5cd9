// Background music: ten music slots in the "ＢＧＭ" menu (mnuBGM(1-10), item 0 "なし" for none),
// their paths in BGMList, the chosen slot in the combined setting (its remainder modulo 11). The
// music device is driven through the Platform's command strings under the alias "bgm".
#pragma once

#include <string>
#include <string_view>

namespace vk2 {

struct Game;

inline constexpr int kMusicSlots = 10;
inline constexpr std::string_view kMusicFilter =
    "音楽ファイル（mid,mp3,wav,wma）|*.mid;*.MID;*.midi;*.MIDI;*.mp3;*.MP3;*.wav;*.WAV;*.wma;*.WMA";

// Whether the path names a file the music slots take, by its last four characters.
bool IsMusicFile(std::string_view path);

// The click of mnuBGM(item), 0-10. A slot without a music file, or the slot already chosen, first
// asks for a file (cancelling changes nothing); then the slot is chosen and its music opened, and
// played at once while a battle runs. Item 0 stops the music.
void SelectMusic(Game& game, int item);

// Chooses music slot `item` (0-10) as it stands, without asking for a file: the settings file
// and dropped files use it. An empty slot only takes the check mark; nothing is sent to the device.
void ChooseMusicSlot(Game& game, int item);

// Puts `path` into music slot `item` (1-10): its BGMList entry and its menu caption.
void SetMusicSlot(Game& game, int item, const std::string& path);

// A music file dropped onto the window: it goes into the first empty slot, or when all ten are
// used replaces the chosen one (slot 1 while "なし" is chosen), and is chosen without a dialog.
// Returns the slot, or 0 when the path is not a music file.
int AddMusicFile(Game& game, const std::string& path);

// Stops and closes the music device; the music is no longer playing.
void CloseMusic(Game& game);

} // namespace vk2
