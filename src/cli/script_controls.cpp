// The window's controls by the names the rules give them, for scripts that check what is shown:
// which controls are visible, and where the keyboard focus is. The controls are those the form's
// walk knows.
#include <optional>
#include <type_traits>

#include "cli/script_context.h"
#include "core/text.h"
#include "form/control_walk.h"

namespace vk2::cli {
namespace {

// The control's own visibility, as the rules set it (its containers aside); nothing when the form
// has no placed control that `matches`.
template <typename Matches> std::optional<bool> OwnVisibility(const Form& form, Matches matches) {
    std::optional<bool> visible;
    ForEachControl(form, [&](const ControlPlace& place, const auto& control) {
        if constexpr (PlacedControl<std::remove_cvref_t<decltype(control)>>)
            if (!visible && matches(place.id)) visible = control.visible;
    });
    return visible;
}

// Whether every battle slot has a control of this name.
bool IsSlotControl(const Form& form, std::string_view name) {
    bool found = false;
    const auto visit = [&](const ControlPlace& place, const auto&) {
        found = found || place.id.name == name;
    };
    control_walk::VisitSlot(form, 0, visit);
    return found;
}

// The preview slot's item list is the entry panel's own.
ControlId SlotControl(SlotIndex slot, std::string_view name) {
    if (name == "Item" && slot == kPreviewSlot) return {"ItemPrev"};
    return {name, slot};
}

} // namespace

bool SlotControlVisible(const Game& game, SlotIndex slot, const std::string& name) {
    if (!IsSlotControl(game.form, name)) throw ScriptError{"no control " + name + " in a slot"};
    const ControlId wanted = SlotControl(slot, name);
    const std::optional<bool> visible =
        OwnVisibility(game.form, [&](const ControlId& id) { return id == wanted; });
    if (!visible) throw ScriptError{name + " exists for slots 0 to " + Num(kLastBattleSlot) + " only"};
    return *visible;
}

bool WindowControlVisible(const Game& game, const std::string& name) {
    const std::optional<bool> visible =
        OwnVisibility(game.form, [&](const ControlId& id) { return ControlText(id) == name; });
    if (!visible) throw ScriptError{"no control " + name + " in the window"};
    return *visible;
}

std::string FocusText(const Game& game) {
    const ControlId focused = FocusedControl(game.form);
    return focused == kMainForm ? "none" : ControlText(focused);
}

} // namespace vk2::cli
