// The window's menu bar as data: every item with its caption, shortcut, check mark and enabled
// state. Per-slot menus share one numbering of eleven items: 0-2 left members, 3 the whole left
// side, 5-7 right members, 8 the whole right side, 10 both sides (4 and 9 are separators).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vk2 {

struct MenuItem {
    std::string name; // the control array's name, e.g. "mnuOpen"
    int index = -1;   // position within the array, -1 for single items
    std::string caption;
    std::string shortcut{}; // "F1", "Ctrl+Shift+F1", empty for none
    bool checked = false;
    bool enabled = true;
    bool isSeparator() const { return caption == "-"; }
    bool operator==(const MenuItem&) const = default;
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items; // empty for a top-level item that acts itself ("ポーズ")
    bool enabled = true;
    bool operator==(const Menu&) const = default;
};

struct MenuBar {
    std::vector<Menu> menus;

    MenuBar() = default;
    MenuBar(const MenuBar&) = default;
    MenuBar(MenuBar&&) = default;
    MenuBar& operator=(MenuBar&&) = default;
    // A game put back as new gets the menus it started with, of which a battle or a settings file
    // changes a few check marks and captions: only what differs is copied, an item at a time.
    MenuBar& operator=(const MenuBar& other);

    // The item `name`(`index`), or nullptr when there is none. The rules ask by a literal name at
    // every step of a battle, so the digest is worked out inline, where the compiler folds it.
    MenuItem* find(std::string_view name, int index = -1) {
        const std::uint64_t digest = Digest(name, index);
        if (MenuItem* item = remembered(digest, name, index)) return item;
        return find(digest, name, index);
    }
    const MenuItem* find(std::string_view name, int index = -1) const {
        return const_cast<MenuBar*>(this)->find(name, index);
    }
    Menu* findMenu(const std::string& name);
    const Menu* findMenu(const std::string& name) const;
    // The index of the first checked item of the array `name`, -1 when none is checked.
    int checkedIndex(const std::string& name) const;

    // Where items were found before, in an open-addressed table keyed by a digest of name and
    // index: the rules ask for the same few items at every step, and a slot of the table is one
    // read where a search of the bar is a hundred string comparisons. A place is checked before it
    // is trusted, since the menus are plain data that anyone may change.
    struct Place {
        std::uint64_t digest = 0;
        std::uint32_t menu = 0;
        std::uint32_t item = 0;
        bool used = false;
    };
    // Four times the bar's items, so that a probe rarely passes more than one other item.
    static constexpr std::size_t kPlaces = 512;
    // Since every place is checked before it is trusted, a bar given another bar's items keeps
    // the places it found: a game put back as new between battles copies no table of places.
    struct Places {
        std::array<Place, kPlaces> table{};
        Places() = default;
        Places(const Places&) = default;
        Places& operator=(const Places&) { return *this; }
    };
    Places found{};

    // FNV-1a over the name and the index: where an item stood is looked up by this number. The loop
    // is unrolled so that, for a literal name, the compiler folds the whole digest to a constant.
    static constexpr std::uint64_t Digest(std::string_view name, int index) {
        std::uint64_t digest = 0xCBF29CE484222325ull;
#pragma GCC unroll 32
        for (const char c : name) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        return (digest ^ static_cast<std::uint32_t>(index)) * 0x100000001B3ull;
    }

  private:
    MenuItem* find(std::uint64_t digest, std::string_view name, int index);

    // The item remembered in the digest's own place, checked against the name there: inline, so
    // that a literal name is compared without a call.
    MenuItem* remembered(std::uint64_t digest, std::string_view name, int index) {
        const Place& place = found.table[digest % kPlaces];
        if (!place.used || place.digest != digest || place.menu >= menus.size()) return nullptr;
        std::vector<MenuItem>& items = menus[place.menu].items;
        if (place.item >= items.size()) return nullptr;
        MenuItem& item = items[place.item];
        return item.index == index && item.name == name ? &item : nullptr;
    }
};

// The menu bar as the window opens it.
MenuBar InitialMenuBar();

// The slot of a single-slot menu index (0-2 -> 0-2, 5-7 -> 3-5).
inline int SlotOfMenuIndex(int index) {
    return index < 3 ? index : index - 2;
}
// The single-slot menu index of a slot (0-2 -> 0-2, 3-5 -> 5-7).
inline int MenuIndexOfSlot(int slot) {
    return slot + 2 * (slot / 3);
}

} // namespace vk2
