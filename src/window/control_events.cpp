/*
 * Routes the game window's control events through one table whose rows name a control, an event
 * kind, the slot indexes served and a handler; the first row that fits runs with the control's
 * index and the event's arguments. Before the table is searched, Enter or Space on a listed button
 * is turned into that button's Click. Key presses on entry-panel controls that match no row fall
 * back to the panel's key handler. The same table also answers whether a control takes an event
 * and which controls have events, and FocusedControl turns the form's focus record into the id
 * that keyboard events go to.
 */
#include "window/control_events.h"

#include <algorithm>
#include <array>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/targeting.h"
#include "core/folders.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/settings_file.h"
#include "game/chart.h"
#include "game/command_catalogue.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/item_descriptions.h"
#include "game/layout.h"
#include "game/panel.h"
#include "play/manual_input.h"
#include "window/menu_handlers.h"
#include "window/session.h"

namespace vk2 {
namespace {

// The keys a focused button answers by pressing itself.
constexpr int kEnterCode = 13;
constexpr int kSpaceCode = 32;

using Handler = void (*)(Game&, int index, const EventArgs&);

// Which indexes of a control array a row serves.
enum class Slots {
    Any,    // every index, and controls that are not in an array
    Battle, // the battle slots 0-5
    Preview // the preview slot 6
};

// Rows are tried in table order, so where two rows could serve the same control, event and index,
// the earlier one wins; the Battle and Preview ranges keep the two Command KeyPress rows apart.
struct EventRow {
    std::string_view control;
    ControlEvent event;
    Slots slots;
    Handler handle;
};

// Slots::Any, the default branch, accepts every index, including that of a control outside an
// array.
bool Serves(Slots slots, int index) {
    switch (slots) {
    case Slots::Battle:
        return IsBattleSlot(index);
    case Slots::Preview:
        return index == kPreviewSlot;
    default:
        return true;
    }
}

// Adapters from the table's shape to the handlers' own: the control's index (a slot, a button of
// a pair) with, for a key, its code; the entry chosen or the value set; nothing.
template <void (*F)(Game&, int)> void OnIndex(Game& game, int index, const EventArgs&) {
    F(game, index);
}
// For KeyPress rows, args.value holds the key code.
template <void (*F)(Game&, int, int)> void OnIndexKey(Game& game, int index, const EventArgs& args) {
    F(game, index, args.value);
}
template <void (*F)(Game&, int)> void OnValue(Game& game, int, const EventArgs& args) {
    F(game, args.value);
}
template <void (*F)(Game&)> void OnGame(Game& game, int, const EventArgs&) {
    F(game);
}

// Serves as the handler on the MouseMove rows of the side panel, the window and the field, while
// moving over a picture goes to HoverSlot instead.
void ClearMarks(Game& game, int, const EventArgs&) {
    ClearTargetMarks(game);
}

// A list's entry chosen by the player becomes its selection, and then the list's Click runs, as it
// does after every change of a list's selection.
void ChooseEntry(Game& game, ListBox& list, const ControlId& id, int index) {
    // An index outside the list changes nothing and runs no Click.
    if (index < 0 || index >= list.count()) return;
    list.selected = index;
    // The Click goes through the table too: for a battle slot's Command it runs
    // ShowCommandDescription, while for the preview slot's Command and for ItemPrev no Click row
    // exists and nothing more happens.
    HandleControlEvent(game, id, ControlEvent::Click);
}

// The Change row serves every index, so the preview slot's Command list is chosen through the same
// path.
void ChooseCommand(Game& game, int slot, const EventArgs& args) {
    ChooseEntry(game, game.form.Command[static_cast<SlotIndex>(slot)], {"Command", slot}, args.value);
}

void ChooseItem(Game& game, int slot, const EventArgs& args) {
    ChooseEntry(game, game.form.Item[static_cast<SlotIndex>(slot)], {"Item", slot}, args.value);
}

void ChoosePreviewItem(Game& game, int, const EventArgs& args) {
    ChooseEntry(game, game.form.ItemPrev, {"ItemPrev"}, args.value);
}

// Dir1: a subfolder of the folder shown, or the folder above it.
void ChooseFolder(Game& game, int, const EventArgs& args) {
    const Form& form = game.form;
    // The parent entry is tested before the range check; every other value must index Dir1's
    // entries.
    if (args.value == kParentFolderEntry) {
        ChangeFolder(game, ParentFolder(form.browserFolder));
        return;
    }
    if (args.value < 0 || args.value >= form.Dir1.count()) return;
    const std::string& name = form.Dir1.entries[static_cast<std::size_t>(args.value)].text;
    const std::string& folder = form.browserFolder;
    // Joined with exactly one slash: "/home" and "pics" give "/home/pics", and "/" and "pics" give
    // "/pics".
    ChangeFolder(game, folder.ends_with('/') ? folder + name : folder + "/" + name);
}

// A click on an empty frame opens the entry for its slot, as its "入場" item does.
void OpenEmptySlot(Game& game, int slot, const EventArgs&) {
    // Only a slot with no fighter on the field, and only while no entry is in progress.
    if (!OnField(game, static_cast<SlotIndex>(slot)) && EnteringSlot(game.phase) < 0)
        ClickMenuItem(game, "mnuOpen", MenuIndexOfSlot(slot));
}

void SetSpeed(Game& game, int, const EventArgs& args) {
    Slider& speed = game.form.Idou;
    // Out-of-range values are pulled into the slider's range: with a range of 1 to 10, 15 becomes
    // 10.
    speed.value = std::clamp(args.value, speed.min, speed.max);
}

void ScrollHorizontally(Game& game, int, const EventArgs& args) {
    // Both scroll bars store their value first and then pan the picture the same way.
    game.form.HScroll.value = args.value;
    PanPicture(game);
}

void ScrollVertically(Game& game, int, const EventArgs& args) {
    game.form.VScroll.value = args.value;
    PanPicture(game);
}

// Clicking the speed frame or either of its labels hides it; the slider's own Change only sets the
// value.
void HideSpeedFrame(Game& game, int, const EventArgs&) {
    game.form.Sokudo.visible = false;
}

void HideVersionBox(Game& game, int, const EventArgs&) {
    game.form.Version.visible = false;
}

void Quit(Game& game, int, const EventArgs&) {
    SaveSettingsAndQuit(game, SettingsPath());
}

void DropOnTheWindow(Game& game, int, const EventArgs& args) {
    DropOnWindow(game, args.path);
}

// A drop on a battle frame or on the picture under it targets that slot; a drop on the panel
// targets the preview slot.
void DropOnFrame(Game& game, int slot, const EventArgs& args) {
    DropOnSlot(game, static_cast<SlotIndex>(slot), args.path);
}

void DropOnPanel(Game& game, int, const EventArgs& args) {
    DropOnSlot(game, kPreviewSlot, args.path);
}

void KeyInPanel(Game& game, int, const EventArgs& args) {
    // The flag is false here and true only for the recent-files box.
    PanelKey(game, args.value, false);
}

void KeyInRecentFiles(Game& game, int, const EventArgs& args) {
    PanelKey(game, args.value, true);
}

// control, event, slots, handler
constexpr std::array kEventRows{
    // The battle slots: pictures and their marks, the side panel, the message box.
    EventRow{"View", ControlEvent::Click, Slots::Battle, OnIndex<ClickTarget>},
    EventRow{"ViewUnder", ControlEvent::Click, Slots::Battle, OnIndex<ClickTarget>},
    EventRow{"Cursor", ControlEvent::Click, Slots::Battle, OnIndex<ClickTarget>},
    EventRow{"CursorTail", ControlEvent::Click, Slots::Battle, OnIndex<ClickTarget>},
    EventRow{"View", ControlEvent::MouseMove, Slots::Any, OnIndex<HoverSlot>},
    EventRow{"ViewUnder", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<TargetKey>},
    EventRow{"ViewFrame", ControlEvent::Click, Slots::Battle, OpenEmptySlot},
    EventRow{"ViewFrame", ControlEvent::Drop, Slots::Battle, DropOnFrame},
    EventRow{"ViewUnder", ControlEvent::Drop, Slots::Battle, DropOnFrame},
    EventRow{"Command", ControlEvent::Change, Slots::Any, ChooseCommand},
    EventRow{"Command", ControlEvent::Click, Slots::Battle, OnIndex<ShowCommandDescription>},
    EventRow{"Command", ControlEvent::MouseUp, Slots::Battle, OnIndex<OpenItemList>},
    EventRow{"Command", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<CommandListKey>},
    EventRow{"Command", ControlEvent::MouseMove, Slots::Battle, ClearMarks},
    EventRow{"Item", ControlEvent::Change, Slots::Battle, ChooseItem},
    EventRow{"Item", ControlEvent::Click, Slots::Battle, OnIndex<ShowItemDescription>},
    EventRow{"Item", ControlEvent::MouseUp, Slots::Battle, OnIndex<ClickItemEntry>},
    EventRow{"Item", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<ItemListKey>},
    EventRow{"Item", ControlEvent::MouseMove, Slots::Battle, ClearMarks},
    EventRow{"Status", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<StatusSheetKey>},
    EventRow{"Status", ControlEvent::MouseUp, Slots::Battle, OnIndex<CollapseStatusSheet>},
    EventRow{"Status", ControlEvent::MouseMove, Slots::Battle, ClearMarks},
    EventRow{"Chara", ControlEvent::MouseMove, Slots::Battle, ClearMarks},
    EventRow{"WinCh", ControlEvent::Click, Slots::Battle, OnIndex<ToggleStatusView>},
    EventRow{"WinCh", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<StatusButtonKey>},
    EventRow{"Mode", ControlEvent::Click, Slots::Battle, OnIndex<ToggleMode>},
    EventRow{"Mode", ControlEvent::KeyPress, Slots::Battle, OnIndexKey<ModeKey>},
    EventRow{"Message", ControlEvent::MouseMove, Slots::Battle, OnIndex<ReturnToPanel>},
    // The window's own surface and its background picture.
    EventRow{"MainForm", ControlEvent::Click, Slots::Any, OnGame<DiscardSelectedItem>},
    EventRow{"MainForm", ControlEvent::MouseMove, Slots::Any, ClearMarks},
    EventRow{"MainForm", ControlEvent::Drop, Slots::Any, DropOnTheWindow},
    EventRow{"Field", ControlEvent::MouseMove, Slots::Any, ClearMarks},
    EventRow{"Field", ControlEvent::Drop, Slots::Any, DropOnTheWindow},
    EventRow{"HScroll", ControlEvent::Change, Slots::Any, ScrollHorizontally},
    EventRow{"VScroll", ControlEvent::Change, Slots::Any, ScrollVertically},
    EventRow{"ReadyGo", ControlEvent::Click, Slots::Any, OnGame<StartBattle>},
    EventRow{"Exi", ControlEvent::Click, Slots::Any, Quit},
    EventRow{"Sokudo", ControlEvent::Click, Slots::Any, HideSpeedFrame},
    EventRow{"FastLabel", ControlEvent::Click, Slots::Any, HideSpeedFrame},
    EventRow{"SlowLabel", ControlEvent::Click, Slots::Any, HideSpeedFrame},
    EventRow{"Idou", ControlEvent::Change, Slots::Any, SetSpeed},
    EventRow{"Version", ControlEvent::Click, Slots::Any, HideVersionBox},
    // The entry panel: the browser, the preview and the entry buttons.
    EventRow{"Scouting", ControlEvent::Drop, Slots::Any, DropOnPanel},
    EventRow{"LastUsed", ControlEvent::Change, Slots::Any, OnValue<ChooseRecentFile>},
    EventRow{"LastUsed", ControlEvent::KeyPress, Slots::Any, KeyInRecentFiles},
    EventRow{"Drive1", ControlEvent::Change, Slots::Any, OnValue<ChangeDrive>},
    EventRow{"Dir1", ControlEvent::Change, Slots::Any, ChooseFolder},
    EventRow{"File1", ControlEvent::Change, Slots::Any, OnValue<ClickFile>},
    EventRow{"File1", ControlEvent::DoubleClick, Slots::Any, OnGame<DoubleClickFile>},
    EventRow{"TFiles", ControlEvent::Change, Slots::Any, OnValue<ClickSearchResult>},
    EventRow{"TFiles", ControlEvent::DoubleClick, Slots::Any, OnGame<DoubleClickFile>},
    EventRow{"NextFile", ControlEvent::Click, Slots::Any, OnIndex<StepFile>},
    EventRow{"Groups", ControlEvent::Change, Slots::Any, OnValue<SelectElementFilter>},
    EventRow{"Levels", ControlEvent::Change, Slots::Any, OnValue<SelectLevelFilter>},
    EventRow{"RandomScout", ControlEvent::Change, Slots::Any, OnValue<SelectRandomMode>},
    EventRow{"ChartLabel", ControlEvent::Click, Slots::Any, OnGame<ShowChart>},
    EventRow{"ItemPrev", ControlEvent::Change, Slots::Any, ChoosePreviewItem},
    EventRow{"LetsOpen", ControlEvent::Click, Slots::Any, OnIndex<EnterFighter>},
    EventRow{"LetsClose", ControlEvent::Click, Slots::Any, OnGame<CancelEntry>},
    EventRow{"NoField", ControlEvent::Click, Slots::Any, OnGame<RemoveBackground>},
    EventRow{"Command", ControlEvent::KeyPress, Slots::Preview, KeyInPanel},
};

// The panel's controls whose keys reach the panel's key handler (the recent-files box has its own).
constexpr auto kPanelKeyControls = std::to_array<std::string_view>(
    {"Scouting", "Drive1", "Dir1", "File1", "TFiles", "NextFile", "Groups", "Levels", "ChartLabel",
     "ItemPrev", "RandomScout", "LetsOpen", "LetsClose", "NoField"});

// The buttons whose Click a focused button's Enter or Space presses; WinCh takes its keys itself.
// Exi, the window's cancel button, answers Esc alone: Enter on it would end the game unasked.
constexpr auto kPressedButtons =
    std::to_array<std::string_view>({"ReadyGo", "LetsOpen", "LetsClose", "NoField", "NextFile", "WinCh"});

// A linear scan: a KeyPress on {"Command", 6} skips the Battle row and reaches the last row,
// KeyInPanel, while on {"Command", 2} it finds CommandListKey.
const EventRow* FindRow(const ControlId& id, ControlEvent event) {
    for (const EventRow& row : kEventRows)
        if (row.control == id.name && row.event == event && Serves(row.slots, id.index)) return &row;
    // nullptr means no row; HandleControlEvent may still take a KeyPress through the panel
    // fallback.
    return nullptr;
}

bool Contains(const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A button with the focus is pressed by Enter, and by Space unless it takes Space as a key.
bool PressesButton(const ControlId& id, int keyCode) {
    // Space on WinCh is not a press, so it reaches StatusButtonKey through its KeyPress row; Enter
    // on WinCh becomes a Click and runs ToggleStatusView.
    if (!Contains(kPressedButtons, id.name)) return false;
    // Any other key on a listed button is not a press and goes on to the table.
    return keyCode == kEnterCode || (keyCode == kSpaceCode && id.name != "WinCh");
}

} // namespace

bool HandleControlEvent(Game& game, const ControlId& id, ControlEvent event, const EventArgs& args) {
    // The Click is dispatched anew with the same args, and being a Click, it cannot be converted
    // again.
    if (event == ControlEvent::KeyPress && PressesButton(id, args.value))
        return HandleControlEvent(game, id, ControlEvent::Click, args);
    if (const EventRow* row = FindRow(id, event)) {
        row->handle(game, id.index, args);
        return true;
    }
    // Panel controls without a KeyPress row of their own, such as File1, fall back to the panel's
    // key handler with the recent-files flag false.
    if (event == ControlEvent::KeyPress && Contains(kPanelKeyControls, id.name)) {
        KeyInPanel(game, id.index, args);
        return true;
    }
    // False tells the caller that no handler took the event.
    return false;
}

// Uses the same row match, slot range included, and the same panel-key fallback as
// HandleControlEvent, but runs nothing.
bool TakesEventAt(const ControlId& id, ControlEvent event) {
    return FindRow(id, event) != nullptr ||
           (event == ControlEvent::KeyPress && Contains(kPanelKeyControls, id.name));
}

// Ignores the index: "Command" with Click counts, although only battle slots serve that row.
bool TakesEvent(std::string_view name, ControlEvent event) {
    for (const EventRow& row : kEventRows)
        if (row.control == name && row.event == event) return true;
    return event == ControlEvent::KeyPress && Contains(kPanelKeyControls, name);
}

// Names repeat as often as they occur in the two lists and the table; LetsOpen, for one, appears
// in all three.
std::vector<std::string_view> ControlsWithEvents() {
    std::vector<std::string_view> names(kPanelKeyControls.begin(), kPanelKeyControls.end());
    names.insert(names.end(), kPressedButtons.begin(), kPressedButtons.end());
    for (const EventRow& row : kEventRows) names.push_back(row.control);
    return names;
}

ControlId FocusedControl(const Form& form) {
    // The slot is read only for the per-slot controls; the two LetsOpen focuses map to indexes 0
    // and 1.
    const int slot = form.focus.slot;
    // Each battle-slot control keeps the focused slot as its index, so keys reach that slot's row.
    switch (form.focus.control) {
    case FocusControl::Command:
        return {"Command", slot};
    case FocusControl::Item:
        return {"Item", slot};
    case FocusControl::Status:
        return {"Status", slot};
    case FocusControl::WinCh:
        return {"WinCh", slot};
    case FocusControl::ViewUnder:
        return {"ViewUnder", slot};
    case FocusControl::Mode:
        return {"Mode", slot};
    case FocusControl::LetsClose:
        return {"LetsClose"};
    case FocusControl::ReadyGo:
        return {"ReadyGo"};
    case FocusControl::NoField:
        return {"NoField"};
    case FocusControl::LetsOpenBack:
        return {"LetsOpen", 0};
    case FocusControl::LetsOpenFront:
        return {"LetsOpen", 1};
    case FocusControl::Drive1:
        return {"Drive1"};
    // Any other focus is sent to the main form.
    default:
        return kMainForm;
    }
}

} // namespace vk2
