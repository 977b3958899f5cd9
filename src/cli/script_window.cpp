// Script commands for the window as a whole: its client size and layout, and any control's values
// by the control's identity, printed through one walk over the form.
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "cli/script_context.h"
#include "core/text.h"
#include "form/control_walk.h"
#include "game/layout.h"

namespace vk2::cli {
namespace {

// Largest client width or height accepted; zero is allowed.
constexpr std::int64_t kLargestClientSide = 10000;

using Value = std::optional<std::string>;

// Formats a rectangle as "left,top WxH". For example, left 10, top 20, width 100, height 50 gives
// "10,20 100x50".
std::string RectText(const Rect& r) {
    return Num(r.left) + "," + Num(r.top) + " " + Num(r.width) + "x" + Num(r.height);
}

// Describes the first source that is present, checked in this order: a file path with its size,
// then a loaded image with positive width, then an icon index of 0 or more, else "none".
std::string PictureText(const Frame& frame) {
    const PictureSource& source = frame.source;
    if (!source.path.empty()) return Quoted(source.path) + " " + Num(source.width) + "x" + Num(source.height);
    if (source.image.width > 0) return "image " + Num(source.image.width) + "x" + Num(source.image.height);
    if (frame.picture >= 0) return "icon " + Num(frame.picture);
    return "none";
}

// The value `show` gives for the control, or nothing when the control's kind has no such value.
template <typename Show> Value ShowValue(const ControlPointer& control, Show show) {
    // An empty pointer (monostate) gives nothing. Otherwise the answer depends on whether `show`
    // can take that kind of control. The requires clauses in the table make `show` uncallable for
    // kinds lacking the member, so one row can serve every kind that has it and report nothing for
    // the rest.
    return std::visit(
        [&](const auto& pointer) -> Value {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(pointer)>, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_invocable_v<Show&, decltype(*pointer)>) {
                return show(*pointer);
            } else {
                return std::nullopt;
            }
        },
        control);
}

// Holds references only, so it must not outlive the form, place and control it was built from;
// ControlLines keeps all three as locals for the whole loop.
struct Seen {
    const Form& form;
    const ControlPlace& place;
    const ControlPointer& control;
};

struct ValueRow {
    std::string_view name;
    Value (*show)(const Seen&);
};

// name, what it prints for the kinds that have it
const auto kControlValues = std::to_array<ValueRow>({
    {"rect",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.rect; } { return RectText(c.rect); });
     }},
    {"clientRect",
     [](const Seen& s) -> Value {
         // Read from the form by the control's identity and not from the control itself; when
         // ClientRect finds none, the control has no such value.
         const std::optional<Rect> rect = ClientRect(s.form, s.place.id);
         return rect ? Value(RectText(*rect)) : std::nullopt;
     }},
    {"container", [](const Seen& s) -> Value { return ControlText(s.place.container); }},
    {"visible",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.visible; } { return ShownText(c.visible); });
     }},
    // Whether the player sees it: the control and everything it sits in are visible.
    {"onScreen",
     [](const Seen& s) -> Value {
         // The requires clause only decides which kinds answer. The answer itself comes from
         // ShownOnScreen over the form, not from the control's own visible flag.
         return ShowValue(
             s.control, [&](const auto& c) requires requires { c.visible; } {
                 return ShownText(ShownOnScreen(s.form, s.place.id));
             });
     }},
    {"enabled",
     [](const Seen& s) {
         return ShowValue(s.control,
                          [](const auto& c) { return std::string(c.enabled ? "enabled" : "disabled"); });
     }},
    {"caption",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.caption; } { return Quoted(c.caption); });
     }},
    {"text",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.text; } { return Quoted(c.text); });
     }},
    {"list",
     [](const Seen& s) { return ShowValue(s.control, [](const ListBox& c) { return ListText(c); }); }},
    {"selected",
     [](const Seen& s) { return ShowValue(s.control, [](const ListBox& c) { return Num(c.selected); }); }},
    {"border",
     [](const Seen& s) { return ShowValue(s.control, [](const Frame& c) { return Num(c.borderStyle); }); }},
    {"backColour",
     [](const Seen& s) {
         return ShowValue(
             s.control,
             [](const auto& c) requires requires { c.backColour; } { return ColourText(c.backColour); });
     }},
    {"foreColour",
     [](const Seen& s) {
         return ShowValue(
             s.control,
             [](const auto& c) requires requires { c.foreColour; } { return ColourText(c.foreColour); });
     }},
    {"borderColour",
     [](const Seen& s) {
         return ShowValue(s.control, [](const Frame& c) { return ColourText(c.borderColour); });
     }},
    {"picture",
     [](const Seen& s) { return ShowValue(s.control, [](const Frame& c) { return PictureText(c); }); }},
    {"font",
     [](const Seen& s) { return ShowValue(s.control, [](const Label& c) { return Num(c.fontPoints); }); }},
    {"value",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.value; } { return Num(c.value); });
     }},
    {"min", [](const Seen& s) { return ShowValue(s.control, [](const Slider& c) { return Num(c.min); }); }},
    {"max",
     [](const Seen& s) {
         return ShowValue(
             s.control, [](const auto& c) requires requires { c.max; } { return Num(c.max); });
     }},
    {"largeChange",
     [](const Seen& s) {
         return ShowValue(s.control, [](const ScrollBar& c) { return Num(c.largeChange); });
     }},
    {"interval",
     [](const Seen& s) {
         return ShowValue(s.control, [](const Timer& c) { return Num(c.intervalMs) + " ms"; });
     }},
});

std::string ControlValue(const Seen& seen, const std::string& name) {
    for (const ValueRow& row : kControlValues) {
        if (row.name != name) continue;
        // The first row with the name decides: a value is returned, or the control is reported as
        // lacking it. Only a name matching no row is reported as unknown.
        if (const Value value = row.show(seen)) return *value;
        throw ScriptError{ControlText(seen.place.id) + " has no " + name};
    }
    throw ScriptError{"unknown control value " + name};
}

// True for any non-empty run of decimal digits, including "007".
bool IsIndex(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::string ControlLines(Script& script, const Words& words) {
    RequireWords(words, 3, SIZE_MAX, "print control NAME [INDEX] WHAT...");
    // A third word made only of digits is always taken as the index, so a value name can never be
    // all digits. An indexed request then needs at least one value name after the index.
    const bool indexed = IsIndex(words[2]);
    if (indexed) RequireWords(words, 4, SIZE_MAX, "print control NAME [INDEX] WHAT...");
    // -1 marks a control without an index.
    const int index = indexed ? static_cast<int>(ParseInteger(words[2], 0, INT32_MAX, "control index")) : -1;
    const ControlId id{words[1], index};
    Form& form = script.game.form;
    const ControlPointer control = FindControl(form, id);
    const std::optional<ControlPlace> place = FindPlace(form, id);
    // Only a missing place is an error here. A found place with an empty control pointer still
    // goes ahead, and each value then reports that the control has none.
    if (!place) throw ScriptError{"no control " + Escaped(ControlText(id))};
    const Seen seen{form, *place, control};
    const std::string prefix = "control " + ControlText(id) + " ";
    std::string lines;
    // Value names start after the index when there is one. Each prints on its own line as the
    // prefix, the name, " = " and the value; the first failing name throws.
    for (std::size_t i = indexed ? 3 : 2; i < words.size(); ++i)
        lines += prefix + words[i] + " = " + ControlValue(seen, words[i]) + "\n";
    return lines;
}

void WindowCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "window WIDTH HEIGHT");
    Form& form = script.game.form;
    form.clientWidth = static_cast<int>(ParseInteger(words[0], 0, kLargestClientSide, "width"));
    form.clientHeight = static_cast<int>(ParseInteger(words[1], 0, kLargestClientSide, "height"));
    // Layout runs again straight away, so controls follow the new client size.
    LayoutWindow(script.game);
}

void LayoutCommand(Script& script, const Words& words) {
    // Takes no words, and re-runs the layout at the current client size.
    RequireWords(words, 0, 0, "layout");
    LayoutWindow(script.game);
}

} // namespace vk2::cli
