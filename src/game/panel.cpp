/*
 * Keeps a battle slot's side panel and the marks around it: PlaceSheet slides the status sheet
 * between three tops, and SheetPosition reads back which one it is at. ToggleStatusView uses
 * WinCh's caption as the only record of whether the commands or the sheet are in view.
 * LeaveBackgroundChoice recognises the background-choice layout by the entry panel's height alone.
 */
#include "game/panel.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/status_sheet.h"

namespace vk2 {
namespace {

// While WinCh shows this caption the command (or item) list is in view, so the next click opens
// the sheet.
inline constexpr std::string_view kShowStatusCaption = "ｽﾃｰﾀｽ参照";

// The status sheet slides inside its frame between these tops.
inline constexpr auto kSheetTops = std::to_array<int>({0, -77, -152});
inline constexpr int kSheetOpenHeight = 246;
inline constexpr int kSheetOpenLeft = -2;

} // namespace

// A top that matches none of the three counts as folded (0); e.g. a top of -77 gives 1.
int SheetPosition(const TextBox& sheet) {
    for (std::size_t i = 0; i < kSheetTops.size(); ++i)
        if (sheet.rect.top == kSheetTops[i]) return static_cast<int>(i);
    return 0;
}

// position must be 0 to 2, because it indexes kSheetTops unchecked. Folded means 96 high at left 0
// with StatusUnder borderless; positions 1 and 2 mean 246 high at left -2 with a border.
void PlaceSheet(Game& game, SlotIndex slot, int position) {
    TextBox& sheet = game.form.Status[slot];
    sheet.rect.top = kSheetTops[static_cast<std::size_t>(position)];
    const bool folded = position == 0;
    sheet.rect.height = folded ? kSheetFoldedHeight : kSheetOpenHeight;
    sheet.rect.left = folded ? 0 : kSheetOpenLeft;
    game.form.StatusUnder[slot].borderStyle = folded ? 0 : 1;
}

// For example, code 61 reduces to 13, the Enter value.
int ReduceKey(int keyCode) {
    return static_cast<int>(ModPositive(keyCode, 48));
}

bool IsItemCommand(std::string_view command) {
    static constexpr auto kItemCommands = std::to_array<std::string_view>(
        {kUseItemCommand, kHandItemCommand, "ゾロアスター", "黒ミサ", "ぼったくり"});
    return std::find(kItemCommands.begin(), kItemCommands.end(), command) != kItemCommands.end();
}

// A caption other than the status caption means the sheet is showing, so this branch brings the
// commands back. If the item list was open, it gives way to the command list, its description and
// the focus.
void ToggleStatusView(Game& game, SlotIndex slot) {
    Form& form = game.form;
    if (form.WinCh[slot].caption != kShowStatusCaption) {
        form.WinCh[slot].caption = kShowStatusCaption;
        CollapseStatusSheet(game, slot);
        form.Command[slot].visible = true;
        if (form.Item[slot].visible) {
            form.Item[slot].visible = false;
            ShowCommandDescription(game, slot);
            GiveFocus(game, FocusControl::Command, slot);
        }
        return;
    }
    form.Command[slot].visible = false;
    form.Message[slot].visible = false;
    form.WinCh[slot].caption = kShowCommandsCaption;
    form.Status[slot].text =
        BuildStatusSheet(game, kSheetAbilities) + BuildStatusSheet(game, kSheetEquipment);
}

// Only an open sheet (246 high) is folded; a folded one is left as it is.
void CollapseStatusSheet(Game& game, SlotIndex slot) {
    if (game.form.Status[slot].rect.height == kSheetOpenHeight) PlaceSheet(game, slot, 0);
}

// The focus goes to LetsClose only when the entry panel was in its background-choice layout.
void ClearTargetMarks(Game& game) {
    Form& form = game.form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        form.Cursor[s].visible = false;
        form.CursorTail[s].visible = false;
        form.Cursor[s].foreColour = kWhite;
    }
    form.HScroll.visible = false;
    form.VScroll.visible = false;
    if (LeaveBackgroundChoice(game)) GiveFocus(game, FocusControl::LetsClose);
}

bool ChoosingBackground(const Game& game) {
    return game.form.Scouting.rect.height == kBackgroundChoiceHeight;
}

bool LeaveBackgroundChoice(Game& game) {
    if (!ChoosingBackground(game)) return false;
    PlaceEntryPanel(game);
    return true;
}

} // namespace vk2
