// Script commands that use the window's controls as the player does: mouse clicks, moves and
// releases, keys, and choosing a list's entry. Each is sent through the window's one door for control
// events with the control's identity, so a script and the window cannot run different handlers.
#include <array>
#include <variant>

#include "cli/script_context.h"
#include "form/control_walk.h"

namespace vk2::cli {
namespace {

// A control by the short word scripts use for it.
struct Alias {
    std::string_view word;
    std::string_view control;
};

// script's word, control's name
constexpr auto kAliases = std::to_array<Alias>({
    {"background", "MainForm"},
    {"picture", "View"},
    {"cursor", "Cursor"},
    {"cursortail", "CursorTail"},
    {"winch", "WinCh"},
    {"mode", "Mode"},
    {"command", "Command"},
    {"item", "Item"},
    {"field", "Field"},
    {"panel", "Chara"},
    {"status", "Status"},
    {"message", "Message"},
    {"target", "ViewUnder"},
});

constexpr int kEnterKey = 13;

// The control a script's word names when that control has a handler for `event`; null otherwise.
const Alias* FindAlias(std::string_view word, ControlEvent event) {
    for (const Alias& alias : kAliases)
        if (alias.word == word) return TakesEvent(alias.control, event) ? &alias : nullptr;
    return nullptr;
}

// The words of the controls that take `event`, as a usage line lists them: "command|item".
std::string AliasWords(ControlEvent event) {
    std::string words;
    for (const Alias& alias : kAliases) {
        if (!TakesEvent(alias.control, event)) continue;
        if (!words.empty()) words += "|";
        words += alias.word;
    }
    return words;
}

// A control of every slot is named with its slot; one of the window's own is named alone.
bool InSlots(const Game& game, std::string_view control) {
    return FindPlace(game.form, {control, 0}).has_value();
}

void RunMouseEvent(Script& script, std::string_view command, ControlEvent event, const Words& words) {
    const std::string usage = std::string(command) + " " + AliasWords(event) + " [SLOT]";
    RequireWords(words, 1, 2, usage);
    const Alias* alias = FindAlias(words[0], event);
    if (alias == nullptr) throw ScriptError{"usage: " + usage};
    const bool slotted = InSlots(script.game, alias->control);
    RequireWords(words, slotted ? 2 : 1, slotted ? 2 : 1, usage);
    const int index = slotted ? ParseEventSlot(words[1], alias->control, event) : -1;
    HandleControlEvent(script.game, {alias->control, index}, event);
}

bool IsSlotWord(const std::string& word) {
    return !word.empty() && (word[0] == '-' || (word[0] >= '0' && word[0] <= '9'));
}

// A list of a slot's side panel: the command list or the item list.
const Alias* FindList(const std::string& word) {
    return FindAlias(word, ControlEvent::Change);
}

const Alias& RequireList(const Alias* list, const std::string& word) {
    if (list == nullptr) throw ScriptError{"list must be command or item, not \"" + word + "\""};
    return *list;
}

// The slot of a list or a key, read before the control's word is checked, as the line reads.
SlotIndex ParseSlotFor(const std::string& word, const Alias* alias, ControlEvent event) {
    return alias == nullptr ? ParseSlot(word, kLastBattleSlot) : ParseEventSlot(word, alias->control, event);
}

} // namespace

SlotIndex ParseEventSlot(const std::string& word, std::string_view control, ControlEvent event) {
    return ParseSlot(word, TakesEventAt({control, kPreviewSlot}, event) ? kPreviewSlot : kLastBattleSlot);
}

void ClickCommand(Script& script, const Words& words) {
    // "click SLOT" is the click on the slot's picture.
    if (words.size() == 1 && IsSlotWord(words[0])) {
        const SlotIndex slot = ParseEventSlot(words[0], "View", ControlEvent::Click);
        HandleControlEvent(script.game, {"View", slot}, ControlEvent::Click);
        return;
    }
    RunMouseEvent(script, "click", ControlEvent::Click, words);
}

void HoverCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "hover SLOT");
    const SlotIndex slot = ParseEventSlot(words[0], "View", ControlEvent::MouseMove);
    HandleControlEvent(script.game, {"View", slot}, ControlEvent::MouseMove);
}

void MoveCommand(Script& script, const Words& words) {
    RunMouseEvent(script, "move", ControlEvent::MouseMove, words);
}

void MouseUpCommand(Script& script, const Words& words) {
    RunMouseEvent(script, "mouseup", ControlEvent::MouseUp, words);
}

void SelectEntryCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "select SLOT command|item ENTRY");
    const Alias* list = FindList(words[1]);
    const SlotIndex slot = ParseSlotFor(words[0], list, ControlEvent::Change);
    const ControlId id{RequireList(list, words[1]).control, slot};
    const int entry = ParseEntry(*std::get<ListBox*>(FindControl(script.game.form, id)), words[2]);
    HandleControlEvent(script.game, id, ControlEvent::Change, {entry});
}

void ConfirmEntryCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "confirm SLOT command|item");
    const Alias* list = FindList(words[1]);
    const SlotIndex slot = ParseSlotFor(words[0], list, ControlEvent::KeyPress);
    HandleControlEvent(script.game, {RequireList(list, words[1]).control, slot}, ControlEvent::KeyPress,
                       {kEnterKey});
}

void KeyCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "key SLOT command|item|target|mode|status|winch CODE");
    const Alias* alias = FindAlias(words[1], ControlEvent::KeyPress);
    const SlotIndex slot = ParseSlotFor(words[0], alias, ControlEvent::KeyPress);
    const auto code = static_cast<int>(ParseInteger(words[2], 0, 255, "key code"));
    if (alias == nullptr) throw ScriptError{"no key handler for " + words[1]};
    HandleControlEvent(script.game, {alias->control, slot}, ControlEvent::KeyPress, {code});
}

} // namespace vk2::cli
