// A list box as plain data: entries of text with a number attached (a command's cost code or an
// item's code), and the selected entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rect.h"

namespace vk2 {

struct ListEntry {
    std::string text;
    std::int32_t number = 0;
    bool operator==(const ListEntry&) const = default;
};

struct ListBox {
    std::vector<ListEntry> entries;
    int selected = -1; // -1: nothing selected
    bool visible = true;
    Rect rect{};
    bool enabled = true;

    void clear() {
        entries.clear();
        selected = -1;
    }
    void add(std::string text, std::int32_t number) { entries.push_back({std::move(text), number}); }
    void insert(std::size_t index, std::string text, std::int32_t number) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), {std::move(text), number});
    }
    // Index of the first entry with this text, -1 when none.
    int find(std::string_view text) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text == text) return static_cast<int>(i);
        return -1;
    }
    int count() const { return static_cast<int>(entries.size()); }

    // The selected entry; nullptr when nothing is selected or the selection points past the list.
    const ListEntry* selectedEntry() const {
        return selected >= 0 && selected < count() ? &entries[static_cast<std::size_t>(selected)] : nullptr;
    }
    ListEntry* selectedEntry() {
        return selected >= 0 && selected < count() ? &entries[static_cast<std::size_t>(selected)] : nullptr;
    }
    // The selected entry's text, empty when there is none. It is read at every step of a turn, so
    // it is not copied: a caller that changes the list keeps its own copy.
    const std::string& selectedText() const {
        const ListEntry* entry = selectedEntry();
        return entry != nullptr ? entry->text : kNoText;
    }
    // What selectedText gives when nothing is selected; made before main, so reading it costs no
    // check that it has been made.
    inline static const std::string kNoText{};
};

} // namespace vk2
