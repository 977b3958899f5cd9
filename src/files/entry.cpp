#include "files/entry.h"

#include <array>

#include "battle/clock.h"
#include "battle/recovery.h"
#include "core/file_paths.h"
#include "core/folders.h"
#include "core/text.h"
#include "files/browser.h"
#include "files/fighter_file.h"
#include "files/settings_file.h"
#include "game/chart.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"
#include "model/accessories.h"
#include "model/command_tables.h"
#include "model/fighter_fields.h"
#include "model/weapons.h"
#include "play/manual_input.h"

namespace vk2 {
namespace {

// Hit points a front-row fighter brings for every magic point.
constexpr double kFrontRowHpPerMp = 81;
constexpr std::uint8_t kEntryTension = 50;

// The dream of the handkerchief starts the moment its wearer enters.
constexpr int kDreamCounter = 29;
constexpr std::uint8_t kDreamOn = 2;

constexpr Colour kWindowBackground = kWhite;
constexpr const char* kEntryLine = "入場！";

// The menus whose slot items become usable once the slot holds a fighter.
constexpr auto kSlotMenus = std::to_array<const char*>({"mnuClose", "mnuSave", "mnuRecover"});

// A random walk descends at most this often; and since a draw that finds the start folder empty
// counts no descent, at most this many such draws are made before the walk gives up.
constexpr int kMaxDescents = 16;
constexpr int kMaxIdleDraws = 16;
// A folder without subfolders and with fewer files than this is never where a walk ends.
constexpr int kFewestWalkFiles = 5;
// Every this many files of a folder weigh as much as one subfolder in a walk's draw.
constexpr int kFilesPerDraw = 25;

constexpr std::string_view kUnreadableFile = "このファイルは読み込めません。";

int SideItem(SlotIndex slot) {
    return WholeSideItem(SideOf(slot));
}

void SetEntryMenuEnabled(Game& game, bool enabled) {
    if (Menu* open = game.form.menus.findMenu("mnuOpens")) open->enabled = enabled;
}

bool SaveMenuEnabled(const Game& game) {
    const Menu* saves = game.form.menus.findMenu("mnuSaves");
    return saves == nullptr || saves->enabled;
}

// Random entry draws the candidate without the player: a mode other than 0 is selected.
bool RandomEntryOn(const Game& game) {
    return game.form.RandomScout.selected > 0;
}

void ShowOnField(Game& game, SlotIndex slot) {
    Form& form = game.form;
    form.ViewUnder[kPreviewSlot].visible = false;
    // The picture takes the preview's place and size: the preview stood over this very slot.
    form.View[slot].source = form.View[kPreviewSlot].source;
    form.ViewUnder[slot].rect = form.ViewUnder[kPreviewSlot].rect;
    form.View[slot].rect = form.View[kPreviewSlot].rect;
    form.ViewFrame[slot].borderStyle = 0;
    form.ViewFrame[slot].borderColour = ElementColour(game.f.element[kPreviewSlot]);
    form.ViewUnder[slot].visible = true;
    form.View[slot].visible = true;
    form.View[slot].source = form.View[kPreviewSlot].source;
    form.HPMP[slot].backColour = kWindowBackground;
}

void CopyProfile(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    for (const FighterField& field : FighterFields())
        if (field.in(kProfileField)) field.copy(f, slot, f, kPreviewSlot);
    // A candidate holds the base level and element it enters with in its level and element.
    for (const FighterField& field : FighterFields())
        if (const FighterField& held = PreviewField(field); &held != &field)
            field.set(f, slot, held.get(f, slot));
    game.form.Chara[slot].caption = FighterName(f.filePath[slot]);
    game.form.HP[slot].text = Num(f.maxHp[slot]);
    game.form.MP[slot].text = Num(f.maxMp[slot]);
}

void ResetBattleState(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    constexpr SlotIndex p = kPreviewSlot;
    for (const FighterField& field : FighterFields())
        if (field.in(kBattleModifier)) field.set(f, slot, 0);
    f.learnedCount[slot] = 0;
    f.tension[slot] = kEntryTension;
    f.weaponElements[slot] = f.weaponElements[p];
    RecomputeAffinities(game, slot);
    f.proficiency[slot] = f.proficiency[p];
    f.equippedKind[slot] = f.equippedKind[p];
    f.weapon[slot] = f.weapon[p];
    f.accessory[slot] = f.accessory[p];
    for (int k = 0; k < kCounters; ++k) f.counter(slot, k) = 0;
}

// A side of one fighter has no back row.
void PlaceInRow(Game& game, SlotIndex slot, int row) {
    const bool front = row == kFrontRow || game.partySize[SideOf(slot)] == 1;
    game.f.position[slot] = front ? static_cast<std::uint8_t>(SideOf(slot) + 1) : SideBase(slot);
    PlaceSlotPanels(game, slot);
    FitPicture(game, slot);
}

void PutOnEquipment(Game& game, SlotIndex slot) {
    // The sheet starts folded at its top; its width and left stay as they are.
    game.form.Status[slot].rect.top = 0;
    game.form.Status[slot].rect.height = kSheetFoldedHeight;
    ApplyEquipment(game, slot, kEquipRefresh);
    ApplyAccessory(game, slot, kEquipRefresh);
    if (Wears(game.f, slot, kDreamDefence)) game.f.counter(slot, kDreamCounter) = kDreamOn;
}

void BuildCommandList(Game& game, SlotIndex slot) {
    ListBox& commands = game.form.Command[slot];
    commands.clear();
    // The staff's list does not follow the picture: it is built whole.
    if (game.f.weapon[slot] == kStaffEshiMesa) return AcquireCommands(game, slot);
    commands.entries = game.form.Command[kPreviewSlot].entries;
    AddBasicAndFixedCommands(game, slot, BattleBasicCommand(game, slot));
}

void ShowPanel(Game& game, SlotIndex slot) {
    Form& form = game.form;
    for (Button& button : form.LetsOpen) button.visible = false;
    const MenuItem* hide = form.menus.find("mnuNHPMP", SideOf(slot));
    const bool numbersShown = hide == nullptr || !hide->checked;
    form.HPMP[slot].visible = numbersShown;
    form.HP[slot].visible = numbersShown;
    form.MP[slot].visible = numbersShown;
    form.Mode[slot].visible = true;
    form.StPic[slot].visible = false;
    PlaceMessageBox(game, slot, 0);
    form.Message[slot].text = FighterName(game.f.filePath[slot]) + std::string(kCrLf) + kEntryLine;
    form.Item[slot].visible = false;
    form.WinCh[slot].caption = "ｽﾃｰﾀｽ参照";
}

void EnableSlotMenus(Game& game, SlotIndex slot) {
    for (const char* menu : kSlotMenus)
        for (int item : {MenuIndexOfSlot(slot), SideItem(slot), kBothSidesItem})
            if (MenuItem* entry = game.form.menus.find(menu, item)) entry->enabled = true;
    // A fighter entering a slot that a larger party opened empty can be handed to the automatic
    // player, as the fighters entered before the party grew can.
    if (MenuItem* automatic = AutoMenuItem(game, slot)) automatic->enabled = true;
    SetEntryMenuEnabled(game, true);
}

// A fighter file is remembered as itself; a picture whose fighter file was just read stands for
// the file beside it.
void RememberEntry(Game& game, SlotIndex slot) {
    const std::string& path = game.f.filePath[slot];
    RememberRecentFile(game, SaveMenuEnabled(game) ? path : WithExtension(path, "vk2"));
}

void SetMessagesShown(Game& game, int side, bool onlyUsed, bool shown) {
    for (SlotIndex s = 3 * side; s < 3 * side + 3; ++s)
        if (!onlyUsed || HoldsFighter(game, s)) game.form.Message[s].visible = shown;
}

// The "全員" item of a side: each member in turn by random entry, in the row it picks itself.
void EnterWholeSide(Game& game, int item) {
    const int side = item / 5;
    SetMessagesShown(game, 1 - side, true, false);
    ListBox& random = game.form.RandomScout;
    const bool switchedOn = random.selected <= 0;
    if (switchedOn) random.selected = 1;
    for (int m = 1; m <= game.partySize[static_cast<std::size_t>(side)]; ++m) {
        OpenEntry(game, item + m - 4);
        EnterFighter(game, kBackRow);
    }
    if (switchedOn) random.selected = 0;
    game.form.ViewUnder[kPreviewSlot].visible = false;
    SetMessagesShown(game, side, true, true);
}

// The panel opens beside slot m; the previous candidate is forgotten.
void OpenPanel(Game& game, int item, SlotIndex m) {
    const int side = SideOf(m);
    if (m % 3 >= game.partySize[static_cast<std::size_t>(side)])
        SelectPartySize(game, side == 0 ? item : item - 1);
    Form& form = game.form;
    SetEntryMenuEnabled(game, false);
    if (MenuItem* close = form.menus.find("mnuClose", item)) close->enabled = true;
    game.phase = static_cast<std::int16_t>(m);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        form.Chara[s].visible = false;
        form.Message[s].visible = false;
    }
    form.ItemPrev.clear();
    form.Command[kPreviewSlot].clear();
    PlaceEntryPanel(game);
    game.f.filePath[kPreviewSlot].clear();
    form.File1.selected = -1;
    form.TFiles.selected = -1;
    form.StatusPrev.text.clear();
    form.StatusPrev2.text.clear();
    form.ReadyGo.visible = false;
    RefreshEntryButtons(game);
    if (form.File1.visible) RefreshFileList(game);
    if (const MenuItem* entry = form.menus.find("mnuOpen", item)) form.Scouting.caption = entry->caption;
    form.LastUsed.selected = -1;
    // The chart of the previous entry's last candidate goes with it.
    ShowChart(game);
}

// The entry of slot s ends without a fighter: the walk found nothing.
void ReportNothingFound(Game& game, SlotIndex s, const std::string& startFolder) {
    Form& form = game.form;
    form.Message[s].text = kNothingFound;
    form.Message[s].visible = true;
    form.ViewFrame[s].borderColour = kButtonFace;
    form.ViewFrame[s].borderStyle = 1;
    form.TGage[s].visible = false;
    form.HPMP[s].visible = false;
    form.HP[s].visible = false;
    form.MP[s].visible = false;
    if (MenuItem* close = form.menus.find("mnuClose", MenuIndexOfSlot(s))) close->enabled = false;
    form.Mode[s].visible = true;
    game.phase = kPhaseNoBattle;
    PlaceEntryPanel(game);
    SetEntryMenuEnabled(game, true);
    MoveToFolder(game, startFolder);
}

// The list the walk draws from: the search results while they are shown, else the file list.
int ShownFiles(const Game& game) {
    return game.form.TFiles.visible ? game.form.TFiles.count() : game.form.File1.count();
}

// The random walk of mode 2 from the start folder: descends into random subfolders until it
// stands in a folder whose files it draws. Returns false when it found nothing.
bool WalkToRandomFolder(Game& game, const std::string& start) {
    const Form& form = game.form;
    const bool searchShown = form.TFiles.visible;
    int descents = 0;
    int idleDraws = 0;
    while (descents < kMaxDescents) {
        const int subfolders = form.Dir1.count();
        const int files = ShownFiles(game);
        if (subfolders == 0 && files < (searchShown ? 1 : kFewestWalkFiles)) {
            // A dead end sends the walk back to the start, unless the start is the dead end: its
            // subfolders have vanished since they were shown.
            if (form.browserFolder == start || !MoveToFolder(game, start)) return false;
            continue;
        }
        const int choices = searchShown ? files + subfolders : files / kFilesPerDraw + 1 + subfolders;
        const int r = RandomIndex(game.random, choices);
        if (r < subfolders) {
            ++descents;
            if (!MoveToFolder(game, JoinPath(form.browserFolder,
                                             form.Dir1.entries[static_cast<std::size_t>(r)].text)) &&
                !MoveToFolder(game, start))
                return false;
            continue;
        }
        if (files > 0) return true;
        if (++idleDraws >= kMaxIdleDraws || !MoveToFolder(game, start)) return false;
    }
    return false;
}

// Random entry: the folder (and in mode 2 its subfolders) gives a random candidate, analysed
// into the preview. Returns false when there was none.
bool PickRandomCandidate(Game& game, const std::string& start) {
    const bool walk = game.form.RandomScout.selected == 2 && game.form.Dir1.count() > 0;
    if (walk ? !WalkToRandomFolder(game, start) : ShownFiles(game) == 0) return false;
    const int index = RandomIndex(game.random, ShownFiles(game));
    if (game.form.TFiles.visible)
        ClickSearchResult(game, index);
    else
        ClickFile(game, index);
    if (game.form.StatusPrev.text == kPictureTooLarge) StepFile(game, 0);
    // The previous file too large as well: there is no candidate to enter.
    return !game.f.filePath[kPreviewSlot].empty();
}

// The fighter file's picture is gone: the player points at it again, or the entry is cancelled.
bool RelinkMissingPicture(Game& game) {
    const std::string path = game.platform.chooseOpenFile(std::string(kPictureFilter));
    if (path.empty()) {
        CancelEntry(game);
        return false;
    }
    const LoadedPicture picture = game.platform.loadPicture(path);
    if (picture.status != LoadedPicture::Status::Ok) {
        // A picture that cannot be read would leave the fighter without one for good.
        ShowPictureError(game, path, picture.error);
        CancelEntry(game);
        return false;
    }
    game.form.ViewFrame[kPreviewSlot].borderStyle = 0;
    RelinkFighterFile(game.f.filePath[kPreviewSlot], path);
    game.previewPicturePath = path;
    game.f.pictureWidth[kPreviewSlot] = static_cast<std::int16_t>(picture.width);
    game.f.pictureHeight[kPreviewSlot] = static_cast<std::int16_t>(picture.height);
    ShowPreview(game);
    return true;
}

} // namespace

int AutoRow(const Game& game) {
    const FighterTable& f = game.f;
    const bool sturdy = f.baseMaxHp[kPreviewSlot] / kFrontRowHpPerMp >= f.baseMaxMp[kPreviewSlot];
    return sturdy && f.longReach[kPreviewSlot] != 1 ? kFrontRow : kBackRow;
}

std::string FighterName(const std::string& path) {
    const std::size_t folderEnd = path.find_last_of("\\/");
    const std::string file = folderEnd == std::string::npos ? path : path.substr(folderEnd + 1);
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

void EnterFighter(Game& game, SlotIndex slot, int row) {
    if (!IsBattleSlot(slot)) return;
    ShowOnField(game, slot);
    CopyProfile(game, slot);
    ResetBattleState(game, slot);
    PlaceInRow(game, slot, row);
    PutOnEquipment(game, slot);
    game.form.Item[slot].entries = game.form.ItemPrev.entries;
    game.form.Item[slot].selected = -1;
    BuildCommandList(game, slot);
    RememberEntry(game, slot);
    ShowPanel(game, slot);
    EnableSlotMenus(game, slot);
    CheckSidesReady(game, SideOf(slot));
    game.phase = kPhaseNoBattle;
    PlaceEntryPanel(game);
}

void OpenEntry(Game& game, int item) {
    if (item == kLeftSideItem || item == kRightSideItem) return EnterWholeSide(game, item);
    if (item == kBothSidesItem) {
        OpenEntry(game, kLeftSideItem);
        OpenEntry(game, kRightSideItem);
        SetMessagesShown(game, 0, true, true);
        return;
    }
    const bool single = (item >= 0 && item < 3) || (item >= 5 && item < 8);
    if (!single && item != kPreviewItem) return;
    if (EnteringSlot(game.phase) < 0) {
        // The preview slot has no panel of its own: item 4 only ever analyses a candidate.
        if (single) OpenPanel(game, item, SlotOfMenuIndex(item));
        return;
    }
    if (!game.f.filePath[kPreviewSlot].empty()) AnalyseCandidate(game);
}

std::string AnalyseCandidate(Game& game) {
    const AnalysisMode mode = Len(game.form.Scouting.caption) > 3 ? AnalysisMode::Search : AnalysisMode::Full;
    if (SaveMenuEnabled(game)) {
        const AnalysisOutcome outcome = AnalysePicture(game, mode);
        if (outcome.kind != AnalysisOutcome::Kind::Unreadable) return {};
        return std::string(kUnreadableFile) + std::string(kCrLf) + outcome.reason;
    }
    const FighterFileOutcome outcome = ReadFighterFile(game, mode);
    return outcome.kind == FighterFileOutcome::Kind::Refused ? outcome.message : std::string();
}

void EnterFighter(Game& game, int row) {
    const SlotIndex s = EnteringSlot(game.phase);
    if (s < 0) return;
    const std::string start = game.form.browserFolder;
    if (RandomEntryOn(game)) {
        game.random.reseed();
        if (game.form.LastUsed.selected >= 0) return EnterRecentFile(game);
        if (!PickRandomCandidate(game, start)) return ReportNothingFound(game, s, start);
        row = AutoRow(game);
    }
    // Without a candidate the entry buttons are not shown.
    if (game.f.filePath[kPreviewSlot].empty()) return;
    if (game.form.ViewFrame[kPreviewSlot].borderStyle == 1 && !RelinkMissingPicture(game)) return;
    EnterFighter(game, s, row);
    if (game.form.browserFolder != start) MoveToFolder(game, start);
}

void CancelEntry(Game& game) {
    const SlotIndex s = EnteringSlot(game.phase);
    if (s < 0) return;
    Form& form = game.form;
    WithdrawFighters(game, kPreviewItem);
    if (form.WinCh[s].caption == kShowCommandsCaption) ToggleStatusView(game, s);
    for (Button& button : form.LetsOpen) button.visible = false;
    form.Mode[s].visible = true;
    const int side = SideOf(s);
    // An empty slot must not come back as a standing fighter: its picture box would put the side
    // on the field.
    const bool standing = HoldsFighter(game, s) && form.HP[s].text != "0" && form.HPMP[s].visible &&
                          s % 3 != game.separatedMember[static_cast<std::size_t>(side)];
    if (standing) {
        form.ViewUnder[s].visible = true;
    } else {
        form.ViewUnder[s].visible = false;
        form.ViewFrame[s].borderStyle = 1;
        form.ViewFrame[s].borderColour = kButtonFace;
    }
    form.Chara[s].visible = false;
    PlaceMessageBox(game, s, 0);
    SetEntryMenuEnabled(game, true);
    CheckSidesReady(game, side);
    game.phase = kPhaseNoBattle;
    PlaceEntryPanel(game);
}

} // namespace vk2
