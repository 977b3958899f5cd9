/*
 * Looks up a command's handler among dispatch tables, by walking them in order or through an index
 * built once from all their rows.
 */
#include "battle/action.h"

namespace vk2 {

ActionHandler FindHandler(std::span<const std::span<const KeyHandler>> families, std::string_view key) {
    // The first row with the key wins, in family order and then table order; a key that no row
    // lists gives nullptr.
    for (const auto& family : families)
        for (const KeyHandler& row : family)
            if (row.key == key) return row.handler;
    return nullptr;
}

namespace {

// Rows are flattened in the same order FindHandler walks them, and duplicate keys are kept.
std::vector<KeyIndex<ActionHandler>::Entry> AllRows(std::span<const std::span<const KeyHandler>> families) {
    std::vector<KeyIndex<ActionHandler>::Entry> rows;
    for (const auto& family : families)
        for (const KeyHandler& row : family) rows.emplace_back(row.key, row.handler);
    return rows;
}

} // namespace

HandlerIndex::HandlerIndex(std::span<const std::span<const KeyHandler>> families)
    : rows_(AllRows(families)) {}

ActionHandler HandlerIndex::find(std::string_view key) const {
    // An unknown key gives nullptr here, as in FindHandler.
    const ActionHandler* handler = rows_.find(key);
    return handler != nullptr ? *handler : nullptr;
}

} // namespace vk2
