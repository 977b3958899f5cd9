// The picture browser of the entry panel: drives, folders and the file list (File1), the search
// by element and level (TFiles), previous and next, the recent-files box, the random-entry modes,
// the panel's keys and files dropped onto the window. Whatever the player points at becomes the
// preview candidate (or, while a background is chosen, the window's background).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/slots.h"

namespace vk2 {

struct Game;

// The file list shows pictures and fighter files.
inline constexpr auto kBrowserExtensions =
    std::to_array<std::string_view>({"bmp", "gif", "jpg", "jpeg", "vk2", "png"});

// The panel's caption while a search runs, after its first three characters.
inline constexpr std::string_view kSearching = "　検索中…";
inline constexpr std::string_view kErrorTitle = "エラー";
inline constexpr std::string_view kDriveNotReady = "ドライブ・ディスクの準備ができていません。 ";
inline constexpr std::string_view kPathNotFound = "パスがみつかりません。";
inline constexpr std::string_view kErrorOccurred = "エラーが発生しました。";

// A message box titled kErrorTitle with the error icon.
void ShowError(Game& game, std::string_view text);
// The same for a picture that cannot be used: kErrorOccurred, the file and the reason.
void ShowPictureError(Game& game, const std::string& path, const std::string& reason);

// Where the window keeps the search's sample cache between runs: samples.txt in the cache folder.
std::string SampleCachePath();

// Fills the drive list with the drives of this system and selects the one holding the folder.
void RefreshDrives(Game& game);

// Drive1 Change: the browser moves to the drive's top folder. A drive that cannot be read is
// reported and the previous drive stays.
void ChangeDrive(Game& game, int index);

// Dir1 Change: the browser shows `folder` (a shown search runs again). A folder that cannot be
// read is reported and the lists stay. Returns whether the folder is shown.
bool ChangeFolder(Game& game, const std::string& folder);
// The same move without a report, for the random walk; returns false when it failed.
bool MoveToFolder(Game& game, const std::string& folder);

// Lists the folder shown again, keeping the selected file when it is still there; a folder that
// vanished gives way to the nearest folder above it that still exists.
void RefreshFileList(Game& game);

// File1 Click and DblClick, TFiles Click and DblClick. A double click is the second click of a
// pair: the window delivers the click first.
void ClickFile(Game& game, int index);
void DoubleClickFile(Game& game);
void ClickSearchResult(Game& game, int index);

// NextFile(k) Click: 0 "前へ", 1 "次へ", on the shown list, wrapping at its ends.
void StepFile(Game& game, int k);

// Groups and Levels Click: the search with the filters at these indexes (0 for none).
void SelectElementFilter(Game& game, int index);
void SelectLevelFilter(Game& game, int index);
// Lists the files of the shown folder that match both filters, reporting progress after each file.
void RunSearch(Game& game);

// RandomScout Click: 0 off, 1 this folder, 2 with its subfolders.
void SelectRandomMode(Game& game, int mode);
// Shows the entry buttons as the random-entry mode and the lists allow.
void RefreshEntryButtons(Game& game);

// The preview shows no candidate any more.
void ClearPreview(Game& game);

// LastUsed Click: the recent file becomes the candidate; one that can no longer be opened leaves
// the list. Enter in the box enters the chosen one in the row the fighter picks itself.
void ChooseRecentFile(Game& game, int index);
void EnterRecentFile(Game& game);

// A key pressed in the entry panel (its character code, reduced modulo 48); `inRecentFiles` for the
// keys of the recent-files box.
void PanelKey(Game& game, int keyCode, bool inRecentFiles);

// Files dropped onto the window's surface, onto the frame of battle slot `slot`, or onto the
// entry panel (kPreviewSlot). Only the first dropped file counts.
void DropOnWindow(Game& game, const std::string& path);
void DropOnSlot(Game& game, SlotIndex slot, const std::string& path);

// The window's background becomes the picture at `path`, fitted to the window. Returns an empty
// string, or why the picture could not be used (a picture over 5000 pixels is refused with
// "画像が大きすぎます。").
std::string SetBackgroundPicture(Game& game, const std::string& path);

// mnuField "背景の指定": the panel chooses a background picture; NoField "背景なし" removes it.
void ChooseBackground(Game& game);
void RemoveBackground(Game& game);

// mnuSainyu "全員再入場": every fighter enters again from its file.
void ReenterAll(Game& game);

// The click of mnuNinzu(item): the party size of a side (items 0-2 left, 4-6 right).
void SelectPartySize(Game& game, int item);

} // namespace vk2
