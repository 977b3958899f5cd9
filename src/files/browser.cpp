#include "files/browser.h"

#include <algorithm>
#include <cstdlib>

#include "core/data_folder.h"
#include "core/folders.h"
#include "core/text.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "game/analysis.h"
#include "game/chart.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"

namespace vk2 {
namespace {

// The width of each row button while random entry is off.
constexpr int kRowButtonWidth = TwipsToPixels(1095);

// The entry panel's caption names the slot being entered: "左 １".
constexpr std::size_t kEntryCaptionLength = 3;

constexpr int kRandomModes = 3;
constexpr int kFolderRandomMode = 1;

Button& FrontButton(Game& game) {
    return game.form.LetsOpen[kFrontRow];
}

void SetSaveMenuEnabled(Game& game, bool enabled) {
    if (Menu* saves = game.form.menus.findMenu("mnuSaves")) saves->enabled = enabled;
}

// The panel leaves the background choice for its entry layout; false when it was not choosing.
bool ReturnToEntryLayout(Game& game) {
    if (!ChoosingBackground(game)) return false;
    PlaceEntryPanel(game);
    return true;
}

// The subfolders, pictures and fighter files of a folder, as the platform reads them.
FolderListing ListBrowserFolder(Game& game, const std::string& folder) {
    return game.platform.listFolder(folder, kBrowserExtensions);
}

void ShowListing(Game& game, const std::string& folder, const FolderListing& listing) {
    Form& form = game.form;
    form.browserFolder = folder;
    form.File1.clear();
    for (const std::string& name : listing.files) form.File1.add(name, 0);
    form.Dir1.clear();
    for (const std::string& name : listing.folders) form.Dir1.add(name, 0);
}

// Outside the background choice the entry buttons follow the random-entry mode; while a
// background is chosen there is nothing to enter.
void RefreshButtonsAfterMove(Game& game) {
    if (!ChoosingBackground(game)) return RefreshEntryButtons(game);
    for (Button& button : game.form.LetsOpen) button.visible = false;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

int DriveOf(const Game& game, const std::string& folder) {
    int best = -1;
    std::size_t longest = 0;
    const std::vector<std::string>& paths = game.form.drivePaths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& drive = paths[i];
        const bool holds = folder == drive || (StartsWith(folder, drive) &&
                                               (drive.back() == '/' || folder[drive.size()] == '/'));
        if (holds && drive.size() >= longest) {
            best = static_cast<int>(i);
            longest = drive.size();
        }
    }
    return best;
}

// The candidate at `path` goes into the preview, or becomes the background while one is chosen.
// Returns an empty string, or why the file could not be used; the preview then shows no
// candidate and says why.
std::string ChooseCandidate(Game& game, const std::string& path) {
    const bool background = ChoosingBackground(game);
    if (IsFighterFile(path)) {
        if (background) return {};
        SetSaveMenuEnabled(game, false);
        game.previewPicturePath = ReadPicturePath(path).value_or("");
    } else {
        SetSaveMenuEnabled(game, true);
        game.previewPicturePath = path;
    }
    if (background) return SetBackgroundPicture(game, game.previewPicturePath);
    for (Button& button : game.form.LetsOpen) button.visible = true;
    game.f.filePath[kPreviewSlot] = path;
    const std::string failure = AnalyseCandidate(game);
    if (failure.empty()) {
        // A picture too large to analyse leaves nothing that could enter, and nothing of the
        // previous candidate on show: only the reason stays.
        if (!game.form.LetsOpen[kFrontRow].visible) {
            const std::string refusal = game.form.StatusPrev.text;
            ClearPreview(game);
            game.form.StatusPrev.text = refusal;
            return {};
        }
        // A longer caption is the search's: it draws no chart for the files it runs through.
        if (Len(game.form.Scouting.caption) == kEntryCaptionLength) ShowChart(game);
        return {};
    }
    RefreshFileList(game);
    ClearPreview(game);
    game.form.StatusPrev.text = failure;
    return failure;
}

// The double click and Enter in the recent-files box: the candidate enters at once, in the row
// the fighter picks itself, without random entry.
void EnterChosenCandidate(Game& game) {
    if (ReturnToEntryLayout(game)) return;
    ListBox& random = game.form.RandomScout;
    const int mode = random.selected;
    random.selected = 0;
    EnterFighter(game, AutoRow(game));
    random.selected = mode;
}

} // namespace

void ShowError(Game& game, std::string_view text) {
    game.platform.messageBox({std::string(text), std::string(kErrorTitle), MessageIcon::Error});
}

void ShowPictureError(Game& game, const std::string& path, const std::string& reason) {
    ShowError(game, std::string(kErrorOccurred) + "\n" + path + "\n" + reason);
}

std::string SampleCachePath() {
    return (CacheFolder() / "samples.txt").string();
}

void RefreshDrives(Game& game) {
    Form& form = game.form;
    form.Drive1.clear();
    form.drivePaths.clear();
    for (const Drive& drive : ListDrives()) {
        form.Drive1.add(drive.name, 0);
        form.drivePaths.push_back(drive.path);
    }
    form.Drive1.selected = DriveOf(game, form.browserFolder);
}

void ChangeDrive(Game& game, int index) {
    Form& form = game.form;
    if (index < 0 || index >= static_cast<int>(form.drivePaths.size())) return;
    const std::string path = form.drivePaths[static_cast<std::size_t>(index)];
    const FolderListing listing = ListBrowserFolder(game, path);
    if (listing.error == FolderError::None) {
        form.Drive1.selected = index;
        ShowListing(game, path, listing);
        if (form.TFiles.visible) RunSearch(game);
    } else {
        // A mount point that vanished is a drive that is not ready, as much as a missing medium.
        ShowError(game, listing.error == FolderError::Other ? kErrorOccurred : kDriveNotReady);
    }
    RefreshButtonsAfterMove(game);
}

namespace {

// Shows the folder when it can be listed; otherwise changes nothing and says why it could not.
FolderError ShowFolder(Game& game, const std::string& folder) {
    const FolderListing listing = ListBrowserFolder(game, folder);
    if (listing.error != FolderError::None) return listing.error;
    ShowListing(game, folder, listing);
    game.form.Drive1.selected = DriveOf(game, folder);
    if (game.form.TFiles.visible) RunSearch(game);
    RefreshButtonsAfterMove(game);
    return FolderError::None;
}

} // namespace

bool MoveToFolder(Game& game, const std::string& folder) {
    return ShowFolder(game, folder) == FolderError::None;
}

bool ChangeFolder(Game& game, const std::string& folder) {
    const FolderError error = ShowFolder(game, folder);
    if (error == FolderError::None) return true;
    ShowError(game, error == FolderError::PathNotFound ? kPathNotFound : kErrorOccurred);
    RefreshButtonsAfterMove(game);
    return false;
}

void RefreshFileList(Game& game) {
    Form& form = game.form;
    std::string folder = form.browserFolder.empty() ? HomeFolder() : form.browserFolder;
    FolderListing listing = ListBrowserFolder(game, folder);
    while (listing.error == FolderError::PathNotFound && folder != "/") {
        folder = ParentFolder(folder);
        listing = ListBrowserFolder(game, folder);
    }
    const std::string selected = form.File1.selectedText();
    ShowListing(game, folder, listing);
    form.File1.selected = selected.empty() ? -1 : form.File1.find(selected);
}

void ClickFile(Game& game, int index) {
    Form& form = game.form;
    if (index < 0 || index >= form.File1.count()) return;
    form.File1.selected = index;
    form.LastUsed.selected = -1;
    const std::string name = form.File1.entries[static_cast<std::size_t>(index)].text;
    ChooseCandidate(game, JoinPath(form.browserFolder, name));
}

void DoubleClickFile(Game& game) {
    EnterChosenCandidate(game);
}

void ClickSearchResult(Game& game, int index) {
    Form& form = game.form;
    if (form.TFiles.count() == 0) {
        form.TFiles.visible = false;
        form.File1.visible = true;
        form.Groups.selected = 0;
        form.Levels.selected = 0;
        return;
    }
    if (index < 0 || index >= form.TFiles.count()) return;
    form.TFiles.selected = index;
    ClickFile(game, form.TFiles.entries[static_cast<std::size_t>(index)].number);
}

void StepFile(Game& game, int k) {
    const bool files = game.form.File1.visible;
    const ListBox& list = files ? game.form.File1 : game.form.TFiles;
    const int count = list.count();
    if (count == 0) return;
    const int c = list.selected;
    // The first entry steps back to the last, the last on to the first; a list of one stays.
    const int index = k == 0 ? (c <= 0 ? count - 1 : c - 1) : (c >= count - 1 ? 0 : c + 1);
    if (files)
        ClickFile(game, index);
    else
        ClickSearchResult(game, index);
}

void SelectRandomMode(Game& game, int mode) {
    if (mode < 0 || mode >= kRandomModes) return;
    game.form.RandomScout.selected = mode;
    RefreshEntryButtons(game);
}

void RefreshEntryButtons(Game& game) {
    Form& form = game.form;
    PlaceEntryButtons(game);
    const int mode = std::max(form.RandomScout.selected, 0);
    Button& front = FrontButton(game);
    if (mode != 0) {
        const int entries = form.File1.count() + (mode == kFolderRandomMode ? 0 : form.Dir1.count());
        front.visible = entries > 0;
    } else {
        const ListBox& shown = form.File1.visible ? form.File1 : form.TFiles;
        front.visible = shown.selectedEntry() != nullptr;
    }
    form.LetsOpen[kBackRow].visible = front.visible && mode == 0;
}

void ClearPreview(Game& game) {
    Form& form = game.form;
    form.ViewUnder[kPreviewSlot].visible = false;
    form.ViewFrame[kPreviewSlot].borderStyle = 1;
    form.ViewFrame[kPreviewSlot].borderColour = kButtonFace;
    game.f.filePath[kPreviewSlot].clear();
    for (Button& button : form.LetsOpen) button.visible = false;
    form.StatusPrev.text.clear();
    form.StatusPrev2.text.clear();
    form.Command[kPreviewSlot].clear();
    form.ItemPrev.clear();
    ShowChart(game);
}

void ChooseRecentFile(Game& game, int index) {
    ListBox& recent = game.form.LastUsed;
    if (index < 0 || index >= recent.count()) return;
    recent.selected = index;
    const std::string path = recent.entries[static_cast<std::size_t>(index)].text;
    if (ChooseCandidate(game, path).empty()) return;
    recent.entries.erase(recent.entries.begin() + index);
    recent.selected = -1;
}

void EnterRecentFile(Game& game) {
    if (game.form.LastUsed.selectedEntry() != nullptr) EnterChosenCandidate(game);
}

void PanelKey(Game& game, int keyCode, bool inRecentFiles) {
    Form& form = game.form;
    const int key = ReduceKey(keyCode);
    if (key == kKey0) {
        CancelEntry(game);
    } else if (key == kKey1) {
        GiveFocus(game, form.NoField.visible ? FocusControl::NoField : FocusControl::LetsClose);
    } else if (key == kKey3) {
        form.dropDownDrives = true;
        GiveFocus(game, FocusControl::Drive1);
    } else if (key == kKeyPeriod) {
        SelectRandomMode(game, (std::max(form.RandomScout.selected, 0) + 1) % kRandomModes);
    } else if (inRecentFiles && key == kKey2) {
        ChooseRecentFile(game, form.LastUsed.selected + 1);
    } else if (inRecentFiles && key == kKey5) {
        ChooseRecentFile(game, form.LastUsed.selected - 1);
    } else if (inRecentFiles && key == kKeyEnter) {
        if (ReturnToEntryLayout(game)) {
            GiveFocus(game, FocusControl::LetsClose);
        } else if (form.RandomScout.selected > 0) {
            EnterFighter(game, AutoRow(game));
        } else {
            const SlotIndex s = EnteringSlot(game.phase);
            const bool backRow =
                FrontButton(game).rect.width == kRowButtonWidth && s >= 0 && game.f.position[s] % 3 == 0;
            GiveFocus(game, backRow ? FocusControl::LetsOpenBack : FocusControl::LetsOpenFront);
        }
    }
}

} // namespace vk2
