// The window's menu bar as data: every item with its caption, shortcut, check mark and enabled
// state. Per-slot menus share one numbering of eleven items: 0-2 left members, 3 the whole left
// side, 5-7 right members, 8 the whole right side, 10 both sides (4 and 9 are separators).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items; // empty for a top-level item that acts itself ("ポーズ")
    bool enabled = true;
};

struct MenuBar {
    std::vector<Menu> menus;

    // The item `name`(`index`), or nullptr when there is none.
    MenuItem* find(const std::string& name, int index = -1);
    const MenuItem* find(const std::string& name, int index = -1) const;
    Menu* findMenu(const std::string& name);
    const Menu* findMenu(const std::string& name) const;
    // The index of the first checked item of the array `name`, -1 when none is checked.
    int checkedIndex(const std::string& name) const;

    // Where items were found before, sorted by a digest of name and index: the rules ask for the
    // same few items at every step. A place is checked before it is trusted, since the menus are
    // plain data that anyone may change.
    struct Place {
        std::uint64_t digest;
        std::size_t menu;
        std::size_t item;
    };
    std::vector<Place> found{};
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
