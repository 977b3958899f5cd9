// The list command: a slot's command and item lists entry by entry, for scenes that need a command
// or an item the fighter would not have of itself.
#include <limits>

#include "battle/techniques/technique_rules.h"
#include "cli/script_context.h"
#include "game/equipment.h"

namespace vk2::cli {
namespace {

constexpr std::string_view kListUsage =
    "list SLOT command|item add TEXT NUMBER [AT] | remove INDEX|TEXT | clear";

ListBox& ParseList(Game& game, SlotIndex slot, const std::string& word) {
    if (word == "command") return game.form.Command[slot];
    if (word == "item") return ItemList(game, slot);
    throw ScriptError{"list must be command or item, not \"" + word + "\""};
}

// An entry put in before the chosen one leaves the same entry chosen.
void AddEntry(ListBox& list, const Words& words) {
    RequireWords(words, 5, 6, kListUsage);
    const auto number =
        static_cast<std::int32_t>(ParseInteger(words[4], std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), "number"));
    const int at = words.size() == 6 ? static_cast<int>(ParseInteger(words[5], 0, list.count(), "position"))
                                     : list.count();
    list.insert(static_cast<std::size_t>(at), words[3], number);
    if (list.selected >= at) ++list.selected;
}

} // namespace

void ListCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 6, kListUsage);
    const SlotIndex slot = ParseSlot(words[0], kPreviewSlot);
    ListBox& list = ParseList(script.game, slot, words[1]);
    const std::string& action = words[2];
    if (action == "add") return AddEntry(list, words);
    if (action == "remove") {
        RequireWords(words, 4, 4, kListUsage);
        return RemoveEntry(list, ParseEntry(list, words[3]));
    }
    if (action == "clear") {
        RequireWords(words, 3, 3, kListUsage);
        return list.clear();
    }
    throw ScriptError{"a list takes add, remove or clear, not \"" + action + "\""};
}

} // namespace vk2::cli
