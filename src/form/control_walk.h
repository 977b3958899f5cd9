// Every control of the form with its identity and the control it sits in, so that a window can keep
// one widget per control, sync each with one function per kind of control, and send events back
// by identity. Adding a control to the form means adding one line to ForEachControl below.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "form/form.h"

namespace vk2 {

// A control's identity: the rules' name and, in a control array, its index ("ViewFrame", 3).
struct ControlId {
    std::string_view name;
    int index = -1; // -1 for a control that is not in an array
    friend bool operator==(const ControlId&, const ControlId&) = default;
};

// As the rules write it: "ViewFrame(3)", "Scouting".
std::string ControlText(const ControlId& id);

// The window itself: the container of every control that sits in no other.
inline constexpr ControlId kMainForm{"MainForm"};

// Who a control is and what it sits in; its rect is relative to that container.
struct ControlPlace {
    ControlId id;
    ControlId container;
};

// A control of any kind, or none.
using ControlPointer = std::variant<std::monostate, ListBox*, ComboBox*, TextBox*, Label*, Frame*, Button*,
                                    ScrollBar*, Slider*, Timer*>;

// The kinds that have a place on the screen (all but the timer).
template <typename C>
concept PlacedControl = requires(C& c) {
    c.rect;
    c.visible;
};

namespace control_walk {

constexpr ControlPlace Place(std::string_view name, int index, ControlId container) {
    return {{name, index}, container};
}

// A slot's controls, drawn from the bottom up.
template <typename FormT, typename Visit> void VisitSlot(FormT& form, SlotIndex s, Visit& visit) {
    const ControlId box{"ViewUnder", s};
    visit(Place("ViewFrame", s, kMainForm), form.ViewFrame[s]);
    visit(Place("ViewUnder", s, kMainForm), form.ViewUnder[s]);
    visit(Place("View", s, box), form.View[s]);
    if (!IsBattleSlot(s)) return;
    visit(Place("StPic", s, box), form.StPic[s]);
    visit(Place("Cursor", s, box), form.Cursor[s]);
    visit(Place("TGage", s, kMainForm), form.TGage[s]);
    visit(Place("Mode", s, kMainForm), form.Mode[s]);
    visit(Place("CursorTail", s, kMainForm), form.CursorTail[s]);
    const ControlId panel{"Chara", s};
    visit(Place("Chara", s, kMainForm), form.Chara[s]);
    // The status sheet lies under the lists and shows when they are hidden.
    visit(Place("StatusUnder", s, panel), form.StatusUnder[s]);
    visit(Place("Status", s, {"StatusUnder", s}), form.Status[s]);
    visit(Place("WinCh", s, panel), form.WinCh[s]);
    visit(Place("Command", s, panel), form.Command[s]);
    visit(Place("Item", s, panel), form.Item[s]);
    visit(Place("HPMP", s, kMainForm), form.HPMP[s]);
    visit(Place("HP", s, kMainForm), form.HP[s]);
    visit(Place("MP", s, kMainForm), form.MP[s]);
    visit(Place("Message", s, kMainForm), form.Message[s]);
}

template <typename FormT, typename Visit> void VisitEntryPanel(FormT& form, Visit& visit) {
    constexpr ControlId panel{"Scouting"};
    visit(Place("Scouting", -1, kMainForm), form.Scouting);
    visit(Place("LastUsed", -1, panel), form.LastUsed);
    visit(Place("Drive1", -1, panel), form.Drive1);
    visit(Place("Dir1", -1, panel), form.Dir1);
    visit(Place("File1", -1, panel), form.File1);
    visit(Place("TFiles", -1, panel), form.TFiles);
    visit(Place("NoField", -1, panel), form.NoField);
    for (int k = 0; k < 2; ++k)
        visit(Place("NextFile", k, panel), form.NextFile[static_cast<std::size_t>(k)]);
    visit(Place("Groups", -1, panel), form.Groups);
    visit(Place("Levels", -1, panel), form.Levels);
    visit(Place("ChartLabel", -1, panel), form.ChartLabel);
    visit(Place("Chart", -1, panel), form.Chart);
    visit(Place("PreviewListsLabel", -1, panel), form.PreviewListsLabel);
    visit(Place("Command", kPreviewSlot, panel), form.Command[kPreviewSlot]);
    visit(Place("ItemPrev", -1, panel), form.ItemPrev);
    visit(Place("RandomLabel", -1, panel), form.RandomLabel);
    visit(Place("RandomScout", -1, panel), form.RandomScout);
    visit(Place("LetsClose", -1, panel), form.LetsClose);
    for (int k = 0; k < 2; ++k)
        visit(Place("LetsOpen", k, panel), form.LetsOpen[static_cast<std::size_t>(k)]);
    visit(Place("ATB", -1, panel), form.ATB);
    visit(Place("StatusPrev", -1, kMainForm), form.StatusPrev);
    visit(Place("StatusPrev2", -1, kMainForm), form.StatusPrev2);
}

} // namespace control_walk

// Calls visit(const ControlPlace&, C&) once for every control of the form, C being its kind:
// ListBox, ComboBox, TextBox, Label, Frame, Button, ScrollBar, Slider or Timer (const for a const
// form). Give ComboBox an overload of its own: it is a ListBox too, so a ListBox overload would
// also take it. A container comes before what it holds, and siblings come from the bottom up: a
// later sibling covers an earlier one where they overlap.
template <typename FormT, typename Visit> void ForEachControl(FormT& form, Visit&& visit) {
    using control_walk::Place;
    visit(Place("Field", -1, kMainForm), form.Field);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) control_walk::VisitSlot(form, s, visit);
    visit(Place("HScroll", -1, kMainForm), form.HScroll);
    visit(Place("VScroll", -1, kMainForm), form.VScroll);
    control_walk::VisitEntryPanel(form, visit);
    // The preview stands over the slot being entered.
    control_walk::VisitSlot(form, kPreviewSlot, visit);
    visit(Place("ReadyGo", -1, kMainForm), form.ReadyGo);
    constexpr ControlId speed{"Sokudo"};
    visit(Place("Sokudo", -1, kMainForm), form.Sokudo);
    visit(Place("FastLabel", -1, speed), form.FastLabel);
    visit(Place("Idou", -1, speed), form.Idou);
    visit(Place("SlowLabel", -1, speed), form.SlowLabel);
    visit(Place("Version", -1, kMainForm), form.Version);
    visit(Place("Exi", -1, kMainForm), form.Exi);
    visit(Place("BGMList", -1, kMainForm), form.BGMList);
}

// The control with this identity, as its own kind; monostate when there is none.
ControlPointer FindControl(Form& form, const ControlId& id);

// Where the control with this identity sits; nothing when there is none.
std::optional<ControlPlace> FindPlace(const Form& form, const ControlId& id);

// The control's rect in client coordinates (its own rect moved by those of its containers);
// nothing for an unknown identity or a control without a place (the timer).
std::optional<Rect> ClientRect(const Form& form, const ControlId& id);

// Whether the player can see the control: it and every control it sits in are visible.
bool ShownOnScreen(const Form& form, const ControlId& id);

} // namespace vk2
