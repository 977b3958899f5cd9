// Script commands that play a battle: the clock, the start button, the lists of the side panel
// and the keys, each through the same handler the window calls.
#include <array>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/targeting.h"
#include "cli/script_context.h"
#include "core/text.h"
#include "game/command_catalogue.h"
#include "game/item_descriptions.h"
#include "play/manual_input.h"
#include "play/turns.h"

namespace vk2::cli {
namespace {

constexpr int kEnterKey = 13;
constexpr std::int64_t kMostTicks = 100000;

// The two lists of a side panel, and what their Click and KeyPress events run.
struct PanelList {
    std::string_view name;
    ListBox& (*list)(Game&, SlotIndex);
    void (*click)(Game&, SlotIndex);
    void (*key)(Game&, SlotIndex, int);
};

// name, list, Click, KeyPress
constexpr auto kPanelLists = std::to_array<PanelList>({
    {"command", [](Game& g, SlotIndex s) -> ListBox& { return g.form.Command[s]; }, ShowCommandDescription,
     CommandListKey},
    {"item", [](Game& g, SlotIndex s) -> ListBox& { return g.form.Item[s]; }, ShowItemDescription,
     ItemListKey},
});

struct KeyTarget {
    std::string_view name;
    void (*key)(Game&, SlotIndex, int);
};

// control, its KeyPress
constexpr auto kKeyTargets = std::to_array<KeyTarget>({
    {"command", CommandListKey},
    {"item", ItemListKey},
    {"target", TargetKey},
    {"mode", ModeKey},
    {"status", StatusSheetKey},
    {"winch", StatusButtonKey},
});

const PanelList& ParsePanelList(const std::string& word) {
    for (const PanelList& row : kPanelLists)
        if (row.name == word) return row;
    throw ScriptError{"list must be command or item, not \"" + word + "\""};
}

} // namespace

void TickCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 1, "tick [N]");
    const std::int64_t ticks = words.empty() ? 1 : ParseInteger(words[0], 1, kMostTicks, "ticks");
    for (std::int64_t i = 0; i < ticks; ++i) {
        BattleClockTick(script.game);
        // Boxes emptied between two turns are seen empty, so the next turn's lines count as new
        // even when they repeat the last ones word for word.
        script.platform.capture();
    }
}

void StartCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "start");
    StartBattle(script.game);
}

void SelectEntryCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "select SLOT command|item ENTRY");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    const PanelList& panel = ParsePanelList(words[1]);
    ListBox& list = panel.list(script.game, slot);
    list.selected = ParseEntry(list, words[2]);
    panel.click(script.game, slot);
}

void ConfirmEntryCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "confirm SLOT command|item");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    ParsePanelList(words[1]).key(script.game, slot, kEnterKey);
}

void KeyCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "key SLOT command|item|target|mode|status|winch CODE");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    const auto code = static_cast<int>(ParseInteger(words[2], 0, 255, "key code"));
    for (const KeyTarget& row : kKeyTargets)
        if (row.name == words[1]) return row.key(script.game, slot, code);
    throw ScriptError{"no key handler for " + words[1]};
}

} // namespace vk2::cli
