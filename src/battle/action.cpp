#include "battle/action.h"

#include <algorithm>

namespace vk2 {

ActionHandler FindHandler(std::span<const std::span<const KeyHandler>> families, std::string_view key) {
    for (const auto& family : families)
        for (const KeyHandler& row : family)
            if (row.key == key) return row.handler;
    return nullptr;
}

HandlerIndex::HandlerIndex(std::span<const std::span<const KeyHandler>> families) {
    for (const auto& family : families) rows_.insert(rows_.end(), family.begin(), family.end());
    const auto byKey = [](const KeyHandler& a, const KeyHandler& b) { return a.key < b.key; };
    std::stable_sort(rows_.begin(), rows_.end(), byKey);
    const auto sameKey = [](const KeyHandler& a, const KeyHandler& b) { return a.key == b.key; };
    rows_.erase(std::unique(rows_.begin(), rows_.end(), sameKey), rows_.end());
}

ActionHandler HandlerIndex::find(std::string_view key) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), key,
                                     [](const KeyHandler& row, std::string_view k) { return row.key < k; });
    return it != rows_.end() && it->key == key ? it->handler : nullptr;
}

} // namespace vk2
