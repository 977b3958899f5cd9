/*
 * Finds a form's controls by identity through ForEachControl, whose walk puts every container
 * before what it holds. PlaceUpTo turns each placed control's container-relative rect into client
 * coordinates and its visibility into on-screen visibility, stopping at the wanted control;
 * ClientRect and ShownOnScreen read its last entry.
 */
#include "form/control_walk.h"

#include <type_traits>
#include <vector>

namespace vk2 {
namespace {

struct Placed {
    ControlId id;
    Rect rect;  // in client coordinates
    bool shown; // it and all its containers are visible
};

// Every placed control in client coordinates, up to and including `id`; containers come first, so
// each control finds its container among those already placed.
std::vector<Placed> PlaceUpTo(const Form& form, const ControlId& id) {
    std::vector<Placed> placed;
    bool done = false;
    ForEachControl(form, [&](const ControlPlace& place, const auto& control) {
        if constexpr (PlacedControl<std::remove_cvref_t<decltype(control)>>) {
            if (done) return;
            Rect rect = control.rect;
            bool shown = control.visible;
            // A container's entry already holds client coordinates and inherited visibility, so
            // one offset suffices: View(3) at {0, 0} inside ViewUnder(3) at {381, 5} lands at
            // {381, 5}. The main form has no entry, so top-level rects stay unmoved.
            for (const Placed& outer : placed) {
                if (outer.id != place.container) continue;
                rect.left += outer.rect.left;
                rect.top += outer.rect.top;
                shown = shown && outer.shown;
            }
            placed.push_back({place.id, rect, shown});
            done = place.id == id;
        }
    });
    // An unknown identity or a timer leaves done false, so callers get an empty list.
    if (!done) placed.clear();
    return placed;
}

} // namespace

std::string ControlText(const ControlId& id) {
    std::string text(id.name);
    if (id.index >= 0) text += "(" + std::to_string(id.index) + ")";
    return text;
}

ControlPointer FindControl(Form& form, const ControlId& id) {
    ControlPointer found;
    ForEachControl(form, [&](const ControlPlace& place, auto& control) {
        // The walk does not stop on a match; the last match stands.
        if (place.id == id) found = &control;
    });
    return found;
}

std::optional<ControlPlace> FindPlace(const Form& form, const ControlId& id) {
    std::optional<ControlPlace> found;
    ForEachControl(form, [&](const ControlPlace& place, const auto&) {
        if (place.id == id) found = place;
    });
    return found;
}

std::optional<Rect> ClientRect(const Form& form, const ControlId& id) {
    const std::vector<Placed> placed = PlaceUpTo(form, id);
    if (placed.empty()) return std::nullopt;
    return placed.back().rect;
}

bool ShownOnScreen(const Form& form, const ControlId& id) {
    const std::vector<Placed> placed = PlaceUpTo(form, id);
    return !placed.empty() && placed.back().shown;
}

} // namespace vk2
