#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "form/menus.h"

namespace vk2 {
namespace {

// Items found once are found again quickly, but the menus are plain data: an item that moved or
// went away must not be answered from where it stood.
TEST(MenuBar, FindsItemsAfterTheMenusChanged) {
    MenuBar bar = InitialMenuBar();
    MenuItem* booty = bar.find("mnuBooty");
    ASSERT_NE(booty, nullptr);
    EXPECT_EQ(bar.find("mnuBooty"), booty);

    Menu& holder = *std::find_if(bar.menus.begin(), bar.menus.end(), [](const Menu& m) {
        return std::any_of(m.items.begin(), m.items.end(),
                           [](const MenuItem& i) { return i.name == "mnuBooty"; });
    });
    holder.items.insert(holder.items.begin(), MenuItem{"mnuNew", -1, "新しい項目"});
    MenuItem* moved = bar.find("mnuBooty");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->name, "mnuBooty");

    std::erase_if(holder.items, [](const MenuItem& i) { return i.name == "mnuBooty"; });
    EXPECT_EQ(bar.find("mnuBooty"), nullptr);
    ASSERT_NE(bar.find("mnuAuto", 4), nullptr);
    EXPECT_EQ(bar.find("mnuAuto", 4)->index, 4);
    EXPECT_EQ(bar.find("mnuAuto", 99), nullptr);
}

// A game put back as new gets the initial menus whatever was changed in them: any field of a menu
// or an item, items and menus added or taken away. Items are still found where they stand.
TEST(MenuBar, GivenAnotherBarItHoldsThatBarsMenus) {
    const MenuBar initial = InitialMenuBar();
    const std::vector<std::function<void(MenuBar&)>> changes{
        [](MenuBar& bar) { bar.find("mnuNinzu", 2)->checked = true; },
        [](MenuBar& bar) { bar.find("mnuSave", 1)->enabled = true; },
        [](MenuBar& bar) { bar.find("mnuBGM", 3)->caption = "戦い.mid"; },
        [](MenuBar& bar) { bar.find("mnuBooty")->name = "mnuOther"; },
        [](MenuBar& bar) { bar.find("mnuAuto", 0)->index = 9; },
        [](MenuBar& bar) { bar.find("mnuQuit")->shortcut = "F3"; },
        [](MenuBar& bar) { bar.menus[1].name = "mnuOther"; },
        [](MenuBar& bar) { bar.menus[2].caption = "保存"; },
        [](MenuBar& bar) { bar.menus[3].enabled = false; },
        [](MenuBar& bar) {
            bar.menus[4].items.push_back({"mnuNew", -1, "新しい項目"});
        },
        [](MenuBar& bar) { bar.menus[5].items.clear(); },
        [](MenuBar& bar) { bar.menus.pop_back(); },
        [](MenuBar& bar) {
            bar.menus.push_back({"mnuNew", "新", {}});
        },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        MenuBar bar = initial;
        bar.find("mnuBGM", 3);
        changes[c](bar);
        bar = initial;
        EXPECT_EQ(bar.menus, initial.menus) << c;
        ASSERT_NE(bar.find("mnuBGM", 3), nullptr) << c;
        EXPECT_EQ(bar.find("mnuBGM", 3)->caption, "") << c;
        EXPECT_EQ(bar.find("mnuBooty")->name, "mnuBooty") << c;
    }
}

} // namespace
} // namespace vk2
