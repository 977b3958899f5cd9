/*
 * Checks that selecting an entry in a battle slot's item list describes it in that slot's message
 * box and sets the game's pending action code, kind, elements and MP cost. It also checks the
 * description table itself. The fixture fills slot 2's list with consumables, tools, a staff and
 * an accessory. Select looks an entry up by its text, marks it selected and calls
 * ShowItemDescription, so each test arranges the game state first and then selects. Several tests
 * show the same item getting different codes from counters, the mode box colour or the chosen
 * command.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/text.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/item_descriptions.h"
#include "model/starting_equipment.h"
#include "model/types.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

constexpr SlotIndex kActor = 2;

class ItemDescriptionTest : public test::BattleTest {
  protected:
    ItemDescriptionTest() {
        ListBox& items = game.form.Item[kActor];
        items.add("薬草", kItemConsumable);
        items.add("雷神太鼓", kItemTool);
        items.add("天狗の葉うちわ", kItemTool);
        items.add("手裏剣", kItemConsumable);
        items.add("バイタルドリンク", kItemConsumable);
        items.add("謎の石", kItemConsumable);
        items.add("◆ヒノキのぼう", WeaponItemCode(kStaff));
        items.add("★お守り", kItemAccessory);
    }

    // The ASSERT stops the test before ShowItemDescription runs when the text is not in the list,
    // so a misspelt name fails loudly.
    void Select(const std::string& text) {
        ListBox& items = game.form.Item[kActor];
        items.selected = items.find(text);
        ASSERT_GE(items.selected, 0) << text;
        ShowItemDescription(game, kActor);
    }
};

TEST_F(ItemDescriptionTest, DescribesTheItemAndShowsTheBox) {
    game.form.Message[kActor].visible = false;
    Select("手裏剣");
    EXPECT_EQ(Box(kActor), "敵一体に\r\n守備力無視ダメージ。");
    EXPECT_TRUE(game.form.Message[kActor].visible);
    EXPECT_EQ(game.actionCode, 100);
    EXPECT_EQ(game.actionKind, 3);
}

// Each selection must reset the elements and kind, so a tool's element does not carry over to the
// next item.
TEST_F(ItemDescriptionTest, EachItemStartsFromAPlainAction) {
    Select("雷神太鼓");
    EXPECT_EQ(game.actionElements, (ElementCodes{0, 0, 1, 0, 0, 0, 0, 0, 0}));
    Select("天狗の葉うちわ");
    EXPECT_EQ(game.actionElements, (ElementCodes{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    Select("手裏剣");
    EXPECT_EQ(game.actionElements, ElementCodes{});
    Select("薬草");
    EXPECT_EQ(game.actionKind, 0);
}

TEST_F(ItemDescriptionTest, ItemCodesThatDependOnTheSituation) {
    game.f.counter(kActor, 12) = 42; // a proposition demands a herb on an enemy
    Select("薬草");
    EXPECT_EQ(game.actionCode, 0);
    // With 39 instead, the same herb selection gives code 95.
    game.f.counter(kActor, 12) = 39;
    Select("薬草");
    EXPECT_EQ(game.actionCode, 95);

    Select("バイタルドリンク");
    EXPECT_EQ(game.actionCode, 0);
    // Only the black mode box turns the drink's code from 0 to 95.
    game.form.Mode[kActor].backColour = kBlack;
    Select("バイタルドリンク");
    EXPECT_EQ(game.actionCode, 95);
}

TEST_F(ItemDescriptionTest, EquipmentDescribesItselfAndCannotBeUsed) {
    Select("★お守り");
    EXPECT_EQ(Box(kActor), "即死を防ぐ。");
    EXPECT_EQ(game.actionCode, kNoAction);
    Select("◆ヒノキのぼう");
    EXPECT_NE(Box(kActor), "即死を防ぐ。");
    EXPECT_EQ(game.actionCode, kNoAction);
}

// An item without a row changes neither the box text nor the MP cost set before it.
TEST_F(ItemDescriptionTest, UnknownItemLeavesTheBoxAndCannotBeUsed) {
    game.form.Message[kActor].text = "前の行";
    game.mpCost = 7;
    Select("謎の石");
    EXPECT_EQ(Box(kActor), "前の行");
    EXPECT_EQ(game.actionCode, kNoAction);
    EXPECT_EQ(game.mpCost, 7);
}

// These commands force their own code for any item, even unknown ones and equipment. Choosing the
// use-item command afterwards gives the shuriken its own code 100 again.
TEST_F(ItemDescriptionTest, CommandsPayingWithAnItemDecideTheTargets) {
    const struct {
        const char* command;
        int code;
    } cases[] = {{kHandItemCommand, 65}, {"ぼったくり", 197}, {"黒ミサ", 198}, {"ゾロアスター", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Choose(kActor, c.command);
        for (const char* item : {"薬草", "謎の石", "★お守り", "◆ヒノキのぼう"}) {
            Select(item);
            EXPECT_EQ(game.actionCode, c.code) << item;
        }
    }
    Choose(kActor, kUseItemCommand);
    Select("手裏剣");
    EXPECT_EQ(game.actionCode, 100);
}

TEST_F(ItemDescriptionTest, EndingTheBackgroundChoiceIsAllTheFirstSelectionDoes) {
    // A Scouting panel 224 high stands for a background choice still open. The first selection
    // only closes it, leaving the box empty and no action. The second call describes the item.
    game.form.Scouting.rect.height = 224;
    Select("手裏剣");
    EXPECT_NE(game.form.Scouting.rect.height, 224);
    EXPECT_EQ(Box(kActor), "");
    EXPECT_EQ(game.actionCode, kNoAction);
    ShowItemDescription(game, kActor);
    EXPECT_EQ(game.actionCode, 100);
}

TEST_F(ItemDescriptionTest, NothingHappensWithoutASelection) {
    game.actionCode = 100;
    ShowItemDescription(game, kActor);
    // The preview slot has no selection either, so neither call touches the action code.
    ShowItemDescription(game, kPreviewSlot);
    EXPECT_EQ(game.actionCode, 100);
}

TEST(ItemDescriptions, KeysAreUniqueAndCodesInRange) {
    std::set<std::string_view> keys;
    for (const ItemDescriptionRow& row : ItemDescriptions()) {
        SCOPED_TRACE(std::string(row.key));
        // Every key must be two characters long as counted by Len.
        EXPECT_EQ(Len(row.key), 2u);
        EXPECT_TRUE(keys.insert(row.key).second);
        EXPECT_FALSE(row.lines[0].empty());
        EXPECT_LE(row.actionCode, 250);
        EXPECT_LE(row.whenCode, 250);
        EXPECT_LE(row.actionKind, 3);
        EXPECT_LE(row.element, kHoly);
    }
}

TEST(ItemDescriptions, DescribesEveryItemAPictureCanGive) {
    // The herb is added by hand, beside the starting items and every item gift of each accessory
    // row.
    std::set<std::string_view> names{"薬草"};
    for (const ItemRow& row : StartingItems()) names.insert(row.name);
    for (const AccessoryRow& row : AccessoryRows())
        for (const Gift& gift : {row.gift, row.otherwise})
            if (gift.kind == Gift::Kind::Item) names.insert(gift.name);
    for (std::string_view name : names) EXPECT_NE(FindItemDescription(name), nullptr) << name;
}

} // namespace
} // namespace vk2
