// What the entry panel does beyond choosing a candidate: the background picture, files dropped
// onto the window, re-entering every fighter, and the party size.
#include <filesystem>
#include <system_error>

#include "battle/clock.h"
#include "battle/music.h"
#include "battle/recovery.h"
#include "core/file_paths.h"
#include "core/folders.h"
#include "files/browser.h"
#include "files/entry.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"
#include "game/status_sheet.h"
#include "play/manual_input.h"

namespace vk2 {
namespace {

constexpr std::string_view kBackgroundTooLarge = "画像が大きすぎます。";
constexpr int kLargestParty = 3;

bool EntryMenuEnabled(const Game& game) {
    const Menu* open = game.form.menus.findMenu("mnuOpens");
    return open == nullptr || open->enabled;
}

// A picture or a fighter file: what the file list shows. A folder never is one, whatever its name.
bool IsCandidateFile(const std::string& path) {
    std::error_code error;
    return HasExtension(path, kBrowserExtensions) && !std::filesystem::is_directory(path, error);
}

// The browser moves to the file's folder and selects it there, as a click would; a name the
// list does not hold leaves the selection as it was.
void SelectFileAt(Game& game, const std::string& path) {
    if (!ChangeFolder(game, ParentFolder(path))) return;
    const int index = game.form.File1.find(FileNameOf(path));
    if (index >= 0) ClickFile(game, index);
}

void BeginBackgroundChoice(Game& game) {
    Form& form = game.form;
    form.Scouting.rect.left = 0;
    form.Scouting.rect.top = 0;
    form.Scouting.rect.height = kBackgroundChoiceHeight;
    form.NoField.visible = true;
    for (Button& button : form.LetsOpen) button.visible = false;
    form.Scouting.caption = "背景";
    RefreshFileList(game);
}

// The side's "退場" and "オート" items serve exactly its occupied slots within the party.
void EnableMemberMenus(Game& game, int side) {
    const int size = game.partySize[static_cast<std::size_t>(side)];
    for (int k = 0; k < kLargestParty; ++k) {
        const SlotIndex s = 3 * side + k;
        const bool occupied = k < size && HoldsFighter(game, s);
        if (MenuItem* close = game.form.menus.find("mnuClose", MenuIndexOfSlot(s))) close->enabled = occupied;
        if (MenuItem* automatic = AutoMenuItem(game, s)) automatic->enabled = occupied;
    }
}

} // namespace

std::string SetBackgroundPicture(Game& game, const std::string& path) {
    const std::string previous = game.backgroundPath;
    game.backgroundPath = path;
    const BackgroundLoad load = LoadBackground(game);
    if (load == BackgroundLoad::Shown) return {};
    if (load == BackgroundLoad::TooLarge) return std::string(kBackgroundTooLarge);
    // A picture that cannot be read leaves the background as it was; one that vanished only
    // leaves the list.
    game.backgroundPath = previous;
    if (!previous.empty()) LoadBackground(game);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        RefreshFileList(game);
    else
        ShowPictureError(game, path, game.platform.loadPicture(path).error);
    return std::string(kErrorOccurred);
}

void ChooseBackground(Game& game) {
    PauseRunningBattle(game);
    if (EnteringSlot(game.phase) >= 0) CancelEntry(game);
    BeginBackgroundChoice(game);
}

void RemoveBackground(Game& game) {
    game.backgroundPath.clear();
    game.form.Field.visible = false;
    game.form.Field.source = {};
    PlaceEntryPanel(game);
}

void DropOnWindow(Game& game, const std::string& path) {
    if (AddMusicFile(game, path) != 0 || !IsCandidateFile(path)) return;
    BeginBackgroundChoice(game);
    SelectFileAt(game, path);
    PlaceEntryPanel(game);
}

void DropOnSlot(Game& game, SlotIndex slot, const std::string& path) {
    const SlotIndex target = slot == kPreviewSlot ? EnteringSlot(game.phase) : slot;
    if (!IsBattleSlot(target)) return;
    // A slot's frame takes files only while entries can be opened; the panel while it is open.
    if (slot != kPreviewSlot && !EntryMenuEnabled(game)) return;
    if (IsCandidateFile(path)) {
        OpenEntry(game, MenuIndexOfSlot(target));
        SelectFileAt(game, path);
    }
    game.form.Message[target].visible = false;
}

void ReenterAll(Game& game) {
    if (EnteringSlot(game.phase) >= 0) return;
    Form& form = game.form;
    const std::string folder = form.browserFolder;
    const int mode = form.RandomScout.selected;
    const bool searchShown = form.TFiles.visible;
    form.RandomScout.selected = 0;
    form.TFiles.visible = false;
    form.File1.visible = true;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const std::string path = game.f.filePath[s];
        if (path.empty()) continue;
        OpenEntry(game, MenuIndexOfSlot(s));
        SelectFileAt(game, path);
        if (!game.f.filePath[kPreviewSlot].empty()) DoubleClickFile(game);
        // A file that is gone, or cannot be read any more, leaves the fighter as it was.
        if (EnteringSlot(game.phase) >= 0) CancelEntry(game);
    }
    MoveToFolder(game, folder);
    form.RandomScout.selected = mode;
    form.TFiles.visible = searchShown;
    form.File1.visible = !searchShown;
    form.backColour = kButtonFace;
    game.fieldEffectTurns = 0;
}

void SelectPartySize(Game& game, int item) {
    MenuItem* chosen = game.form.menus.find("mnuNinzu", item);
    if (chosen == nullptr || chosen->checked || chosen->isSeparator()) return;
    const int side = item / 4;
    const int size = item % 4 + 1;
    std::uint8_t& partySize = game.partySize[static_cast<std::size_t>(side)];
    if (MenuItem* old = game.form.menus.find("mnuNinzu", side * 4 + partySize - 1)) old->checked = false;
    chosen->checked = true;
    partySize = static_cast<std::uint8_t>(size);
    LayoutWindow(game);
    EnableMemberMenus(game, side);
    const SlotIndex entering = EnteringSlot(game.phase);
    if (entering >= 0 && SideOf(entering) == side && entering % 3 >= size) CancelEntry(game);
    if (game.form.ViewFrame[kPreviewSlot].borderStyle == 0) ShowPreviewSheets(game);
    for (int k = size; k < kLargestParty; ++k)
        if (HoldsFighter(game, 3 * side + k)) WithdrawFighters(game, MenuIndexOfSlot(3 * side + k));
    for (TextBox& box : game.form.Message) box.visible = false;
    GiveFocus(game, FocusControl::LetsClose);
}

} // namespace vk2
