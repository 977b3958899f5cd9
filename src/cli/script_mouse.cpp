// Script commands for the mouse: clicks, moves and releases over the window's controls, each
// running the handler the window calls for that event.
#include <array>

#include "battle/choice.h"
#include "battle/targeting.h"
#include "cli/script_context.h"
#include "game/command_catalogue.h"
#include "game/equipment.h"
#include "game/item_descriptions.h"
#include "game/panel.h"
#include "play/manual_input.h"

namespace vk2::cli {
namespace {

// One row of the table: the script command and control word it answers, and the handler it runs.
struct MouseEvent {
    std::string_view event;
    std::string_view control;
    bool slotted; // a control of each battle slot, named with its slot
    // Takes the game and the parsed slot, which is -1 for a control that is not slotted.
    void (*run)(Game&, SlotIndex);
};

// Adapts ClearTargetMarks to the handler signature; the slot is ignored.
void ClearMarks(Game& game, SlotIndex) {
    ClearTargetMarks(game);
}

// event, control, slotted, handler
constexpr auto kMouseEvents = std::to_array<MouseEvent>({
    {"click", "background", false, [](Game& g, SlotIndex) { DiscardSelectedItem(g); }},
    {"click", "picture", true, ClickTarget},
    {"click", "cursor", true, ClickTarget},
    {"click", "cursortail", true, ClickTarget},
    {"click", "winch", true, ToggleStatusView},
    {"click", "mode", true, ToggleMode},
    {"click", "command", true, ShowCommandDescription},
    {"click", "item", true, ShowItemDescription},
    {"move", "background", false, ClearMarks},
    {"move", "field", false, ClearMarks},
    {"move", "panel", true, ClearMarks},
    {"move", "command", true, ClearMarks},
    {"move", "item", true, ClearMarks},
    {"move", "status", true, ClearMarks},
    {"move", "message", true, ReturnToPanel},
    {"move", "picture", true, HoverSlot},
    {"mouseup", "command", true, OpenItemList},
    {"mouseup", "item", true, ClickItemEntry},
    {"mouseup", "status", true, CollapseStatusSheet},
});

// Joins, in table order, the control words that take `event`, for the usage line: for "mouseup" it
// gives "command|item|status".
std::string Controls(std::string_view event) {
    std::string names;
    for (const MouseEvent& row : kMouseEvents) {
        if (row.event != event) continue;
        if (!names.empty()) names += "|";
        names += row.control;
    }
    return names;
}

// The first row matching both event and word runs; the word count is then checked strictly, two
// for a slotted control and one otherwise, so "click background 2" is a usage error.
void RunMouseEvent(Script& script, std::string_view event, const Words& words) {
    const std::string usage = std::string(event) + " " + Controls(event) + " [SLOT]";
    RequireWords(words, 1, 2, usage);
    for (const MouseEvent& row : kMouseEvents) {
        if (row.event != event || row.control != words[0]) continue;
        RequireWords(words, row.slotted ? 2 : 1, row.slotted ? 2 : 1, usage);
        // Slots are read with kLastBattleSlot as their upper bound.
        const SlotIndex slot = row.slotted ? ParseSlot(words[1], kLastBattleSlot) : -1;
        return row.run(script.game, slot);
    }
    throw ScriptError{"usage: " + usage};
}

// A word starting with a digit or a minus sign is read as a slot, so "-1" reaches ParseSlot and
// its range error instead of the control lookup.
bool IsSlotWord(const std::string& word) {
    return !word.empty() && (word[0] == '-' || (word[0] >= '0' && word[0] <= '9'));
}

} // namespace

void ClickCommand(Script& script, const Words& words) {
    // "click SLOT" is the click on the slot's picture.
    if (words.size() == 1 && IsSlotWord(words[0]))
        return ClickTarget(script.game, ParseSlot(words[0], kLastBattleSlot));
    RunMouseEvent(script, "click", words);
}

void HoverCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "hover SLOT");
    // Runs HoverSlot directly, the same handler as "move picture SLOT".
    HoverSlot(script.game, ParseSlot(words[0], kLastBattleSlot));
}

void MoveCommand(Script& script, const Words& words) {
    RunMouseEvent(script, "move", words);
}

void MouseUpCommand(Script& script, const Words& words) {
    RunMouseEvent(script, "mouseup", words);
}

} // namespace vk2::cli
