// Entering a fighter: the entry panel is opened for a battle slot (the "入場" menu), a candidate
// is chosen in the browser and analysed into the preview slot 6, and an entry button copies it
// into the battle slot with a fresh battle state. Random entry picks the candidate by a walk
// through the folders, and the "全員" items fill a whole side at once.
#pragma once

#include <string>
#include <string_view>

#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// The two entry buttons.
enum EntryRow : int {
    kBackRow = 0,
    kFrontRow = 1,
};

// What the open-file dialog offers when a fighter file's picture has to be found again.
inline constexpr std::string_view kPictureFilter =
    "画像ファイル（bmp,gif,jpg,png）|*.bmp;*.BMP;*.gif;*.GIF;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG";
// The message of a random entry that found nothing, and of a search without a match.
inline constexpr std::string_view kNothingFound = "見つかりませんでした。";

// The row a fighter takes when nobody chooses: sturdy close fighters go to the front, casters and
// long-reach weapons to the back. Reads the preview slot.
int AutoRow(const Game& game);

// The fighter's name: the text between the last separator (either one) and the last ".".
std::string FighterName(const std::string& path);

// The click of mnuOpen(item): 0-2 and 5-7 open the entry panel for that slot (enlarging the party
// when the slot lies beyond it), 3 and 8 fill a whole side by random entry, 10 both sides. While an
// entry is under way, item 4 analyses the chosen candidate into the preview.
void OpenEntry(Game& game, int item);

// Analyses the candidate filePath(6) into the preview: a picture while the "セーブ" menu is
// enabled, a fighter file otherwise; only element and level while a search runs. Returns an
// empty string, or for a candidate that could not be read the reason for the player.
std::string AnalyseCandidate(Game& game);

// The click of LetsOpen(row) for the slot being entered: random entry first picks a candidate, a
// fighter file whose picture is gone asks for a new one, then the candidate enters.
void EnterFighter(Game& game, int row);

// Copies the preview fighter into battle slot `slot` in the given row (kFrontRow or kBackRow):
// full HP and MP, tension 50, no counters, its items and its battle command list, shown on the
// field with its element's frame; remembered in the recent files. A fighter already in the slot
// is replaced completely.
void EnterFighter(Game& game, SlotIndex slot, int row);

// The click of LetsClose "キャンセル": the entry ends and the slot shows what it held before.
void CancelEntry(Game& game);

} // namespace vk2
