#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace vk2
