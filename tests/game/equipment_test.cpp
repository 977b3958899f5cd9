/*
 * Checks the weapon and accessory catalogues, equipping from the item list in battle, proficiency,
 * equipment bonus parts and descriptions. EquipmentTest sets up slot 0 with a digit code and base
 * stats, builds its commands and selects アイテム使用. Click then selects an item entry by text and runs
 * ClickItemEntry. An equipped entry carries a mark, ◆ for a weapon and ★ for an accessory, and
 * clicking the marked entry takes the item off. Equipping changes weapon, kind, attack parts, the
 * basic command and accessory effects on proficiency and counters. ApplyEquipment and
 * ApplyAccessory are also called directly with kEquipRefresh or kEquipDescribe.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "game/commands.h"
#include "game/equipment.h"
#include "model/accessories.h"
#include "model/proficiency.h"
#include "model/starting_equipment.h"
#include "model/weapons.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// --- Catalogues -------------------------------------------------------------------------------

TEST(WeaponCatalogue, RowsAreInRangeAndKeysAreUnique) {
    std::set<std::string> keys;
    for (const WeaponCatalogueRow& row : WeaponCatalogue()) {
        SCOPED_TRACE(std::string(row.name));
        // These limits match the extremes in the bonus and description cases below: 鏖殺大斧 has
        // attack 404 and speed −48, and キャットハンド shows 速+45.
        EXPECT_LT(row.kind, kWeaponKinds);
        EXPECT_GE(row.attack, 0);
        EXPECT_LE(row.attack, 404);
        EXPECT_GE(row.speed, -48);
        EXPECT_LE(row.speed, 45);
        EXPECT_LE(row.element, kHoly);
        EXPECT_FALSE(row.description[0].empty());
        // Spears, bows and guns always reach the back row.
        if (row.kind == kSpear || row.kind == kBowGun) {
            EXPECT_TRUE(row.longReach);
        }
        EXPECT_TRUE(keys.insert(WeaponKey(row.name)).second) << "two weapons share a key";
        // The pointer must be the catalogue row itself, so callers can compare rows by address.
        EXPECT_EQ(FindWeapon(row.name), &row);
    }
    EXPECT_EQ(WeaponCatalogue().size(), 100u);
}

TEST(WeaponCatalogue, RecognisesWeaponsByKey) {
    // A key is the first three characters, with a two-character name padded by a full-width space,
    // as 細雪 shows.
    EXPECT_EQ(WeaponKey("細雪"), "細雪　");
    EXPECT_EQ(WeaponKey("銀のフォーク"), "銀のフ");
    ASSERT_NE(FindWeapon("細雪"), nullptr);
    EXPECT_EQ(FindWeapon("細雪")->attack, 141);
    // A longer name sharing a short weapon's two characters is not that weapon.
    EXPECT_EQ(FindWeapon("細雪丸"), nullptr);
    // A name given with a trailing full-width space is still found.
    ASSERT_NE(FindWeapon("エアガン　"), nullptr);
    EXPECT_EQ(FindWeapon("エアガン　")->attack, 37);
    // 素手 has no catalogue row, and WeaponAttack treats a null row as attack 0.
    EXPECT_EQ(FindWeapon("素手"), nullptr);
    EXPECT_EQ(FindWeapon(""), nullptr);
    EXPECT_EQ(WeaponAttack(nullptr, kWood), 0);
}

// For each kind, every name a table row can give, its otherwise name and the kind's default weapon
// must resolve to a row of that same kind; empty names are skipped.
TEST(WeaponCatalogue, HoldsEveryWeaponAPictureCanGive) {
    for (int kind = 0; kind < kWeaponKinds; ++kind) {
        std::vector<std::string_view> names;
        for (const auto& row : WeaponTable(kind)) names.insert(names.end(), {row.name, row.otherwise});
        names.push_back(DefaultWeapon(kind).name);
        for (std::string_view name : names) {
            if (name.empty()) continue;
            SCOPED_TRACE(std::string(name));
            const WeaponCatalogueRow* row = FindWeapon(name);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->name, name);
            EXPECT_EQ(row->kind, kind);
        }
    }
}

// Accessory names must differ in their first two characters. Every accessory gift in
// AccessoryRows, in either branch, and every name in ElementAccessories must resolve.
TEST(AccessoryCatalogue, HoldsEveryAccessoryAPictureCanGive) {
    std::set<std::string> keys;
    for (const AccessoryCatalogueRow& row : AccessoryCatalogue()) {
        EXPECT_FALSE(row.description[0].empty()) << row.name;
        EXPECT_TRUE(keys.insert(Left(row.name, 2)).second) << row.name;
    }
    std::vector<std::string_view> names;
    for (const auto& row : AccessoryRows())
        for (const Gift& gift : {row.gift, row.otherwise})
            if (gift.kind == Gift::Kind::Accessory) names.push_back(gift.name);
    for (const auto& row : ElementAccessories()) names.push_back(row.name);
    for (std::string_view name : names) {
        const AccessoryCatalogueRow* row = FindAccessory(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->name, name);
    }
}

// --- Equipping in battle ----------------------------------------------------------------------

// A fighter in slot 0 with "アイテム使用" chosen and a few items; proficiency in every kind but 槍・矛.
class EquipmentTest : public ::testing::Test {
  protected:
    static constexpr SlotIndex kSlot = 0;

    // Proficiency index 3 is 0, which is the 槍・矛 gap. AcquireCommands runs before ChooseCommand so
    // that アイテム使用 exists to select, and clicks equip only while that command is selected.
    EquipmentTest() {
        FighterTable& f = game.f;
        f.digitCode[kSlot] = "1020000000005830";
        f.level[kSlot] = 2;
        f.element[kSlot] = kFire;
        f.baseMaxMp[kSlot] = 40;
        f.baseMaxHp[kSlot] = 2000;
        f.baseAttack[kSlot] = 100;
        f.weapon[kSlot] = kBareHands;
        f.equippedKind[kSlot] = kFist;
        f.proficiency[kSlot] = {50, 50, 50, 0, 50, 50, 50};
        game.form.HP[kSlot].text = "2000";
        game.form.MP[kSlot].text = "40";
        AcquireCommands(game, kSlot);
        ChooseCommand(kUseItemCommand);
    }

    // find gives −1 for a missing name, which leaves no command selected.
    void ChooseCommand(const std::string& name) { commands().selected = commands().find(name); }
    ListBox& commands() { return game.form.Command[kSlot]; }
    ListBox& items() { return game.form.Item[kSlot]; }
    void GiveItems(std::initializer_list<ListEntry> entries) { items().entries = entries; }
    // A failed ASSERT here returns only from Click, so the test body goes on to its later steps.
    void Click(const std::string& text) {
        items().selected = items().find(text);
        ASSERT_GE(items().selected, 0) << text;
        ClickItemEntry(game, kSlot);
    }
    // In a battle slot the first entry is the basic command.
    std::string BasicCommandShown() { return commands().entries.front().text; }
    std::vector<std::string> Texts(const ListBox& list) {
        std::vector<std::string> texts;
        for (const auto& e : list.entries) texts.push_back(e.text);
        return texts;
    }

    test::TestGame t;
    Game& game = t.game;
};

// Equipping トンファー removes the ◆ from 木刀 and marks トンファー; its equipAttack of 100 on base attack 100
// gives attack 200. Clicking the marked entry unequips back to 素手, whose kind is still kFist, and
// attack falls back to the base 100.
TEST_F(EquipmentTest, ClickingAWeaponEquipsItAndClickingItAgainTakesItOff) {
    GiveItems({{"薬草", kItemConsumable},
               {"◆木刀", WeaponItemCode(kSword)},
               {"トンファー", WeaponItemCode(kFist)}});
    game.f.weapon[kSlot] = "木刀";
    game.f.equippedKind[kSlot] = kSword;

    Click("トンファー");
    EXPECT_EQ(Texts(items()), (std::vector<std::string>{"薬草", "木刀", "◆トンファー"}));
    EXPECT_EQ(game.f.weapon[kSlot], "トンファー");
    EXPECT_EQ(game.f.equippedKind[kSlot], kFist);
    EXPECT_EQ(game.f.equipAttack[kSlot], 100);
    EXPECT_EQ(game.f.attack[kSlot], 200);

    Click("◆トンファー");
    EXPECT_EQ(Texts(items()), (std::vector<std::string>{"薬草", "木刀", "トンファー"}));
    EXPECT_EQ(game.f.weapon[kSlot], "素手");
    EXPECT_EQ(game.f.equippedKind[kSlot], kFist);
    EXPECT_EQ(game.f.equipAttack[kSlot], 0);
    EXPECT_EQ(game.f.attack[kSlot], 100);
    EXPECT_EQ(game.actionCode, 255);
}

// None of these three clicks equips: a spear with proficiency 0, an entry with item code 0, and a
// weapon while たたかう is selected instead of アイテム使用.
TEST_F(EquipmentTest, ClickDoesNothingWithoutAProficiencyOrOutsideTheItemCommand) {
    GiveItems({{"スティールランス", WeaponItemCode(kSpear)}, {"木刀", WeaponItemCode(kSword)}, {"薬草", 0}});
    Click("スティールランス"); // no proficiency in 槍・矛
    Click("薬草");             // not equipment
    ChooseCommand("たたかう");
    Click("木刀");
    EXPECT_EQ(game.f.weapon[kSlot], "素手");
    EXPECT_EQ(Texts(items()), (std::vector<std::string>{"スティールランス", "木刀", "薬草"}));
}

struct BasicCommandCase {
    std::string weapon;
    std::string otherItem;
    std::string expected;
};

class BasicCommandTest : public EquipmentTest, public ::testing::WithParamInterface<BasicCommandCase> {};

// The other held item is coded as a fist weapon. ドラゴンクロー and 虎咬 give 龍虎乱舞 whichever one is
// equipped while the other is held, but ドラゴンクロー with 鈎爪 gives たたかう. Unequipping always returns to
// たたかう.
TEST_P(BasicCommandTest, FollowsTheWeaponAndReturnsToFightingWhenItIsTakenOff) {
    const BasicCommandCase& c = GetParam();
    // FindWeapon is dereferenced, so every weapon in the cases must be in the catalogue.
    GiveItems({{c.weapon, WeaponItemCode(FindWeapon(c.weapon)->kind)}, {c.otherItem, WeaponItemCode(kFist)}});
    Click(c.weapon);
    EXPECT_EQ(BasicCommandShown(), c.expected);
    Click(kWeaponMark + c.weapon);
    EXPECT_EQ(BasicCommandShown(), "たたかう");
}

INSTANTIATE_TEST_SUITE_P(Weapons, BasicCommandTest,
                         ::testing::Values(BasicCommandCase{"眉間尺", "鈎爪", "アアアアアアアア！！！"},
                                           BasicCommandCase{"平和のためのミトン", "鈎爪", "トリート"},
                                           BasicCommandCase{"ドラゴンクロー", "虎咬", "龍虎乱舞"},
                                           BasicCommandCase{"虎咬", "ドラゴンクロー", "龍虎乱舞"},
                                           BasicCommandCase{"ドラゴンクロー", "鈎爪", "たたかう"},
                                           BasicCommandCase{"木刀", "鈎爪", "たたかう"}));

// The staff lengthens the list, the selection follows アイテム使用 by text to its new index, and the
// staff's description appears in the Message box. Taking the staff off, or swapping straight to
// 木刀, gives back the list from before the staff.
TEST_F(EquipmentTest, TheStaffOpensEveryCommandAndDroppingItRebuildsTheList) {
    const std::vector<std::string> normal = Texts(commands());
    GiveItems({{"エシ・メサの杖", WeaponItemCode(kStaff)}, {"木刀", WeaponItemCode(kSword)}});

    Click("エシ・メサの杖");
    EXPECT_GT(commands().count(), static_cast<int>(normal.size()));
    EXPECT_EQ(game.f.weapon[kSlot], "エシ・メサの杖");
    ASSERT_GE(commands().selected, 0);
    EXPECT_EQ(commands().entries[static_cast<std::size_t>(commands().selected)].text, kUseItemCommand);
    EXPECT_TRUE(game.form.Message[kSlot].visible);
    EXPECT_TRUE(game.form.Message[kSlot].text.starts_with("いかにも怪しげな杖。"));

    Click("◆エシ・メサの杖");
    EXPECT_EQ(Texts(commands()), normal);
    EXPECT_EQ(game.f.weapon[kSlot], "素手");

    // Swapping the staff straight for another weapon also rebuilds the list for that weapon.
    Click("エシ・メサの杖");
    Click("木刀");
    EXPECT_EQ(Texts(commands()), normal);
    EXPECT_EQ(game.f.weapon[kSlot], "木刀");
    EXPECT_EQ(Texts(items()), (std::vector<std::string>{"エシ・メサの杖", "◆木刀"}));
}

// 勲章 sets all seven proficiencies to 99. Taking it off, or swapping to another accessory,
// recomputes them from code and level. The trained 88 at index 0 then becomes 73, matching
// RecomputeProficiency at level 2 below.
TEST_F(EquipmentTest, TheMedalOverridesProficiencyUntilItIsTakenOff) {
    GiveItems({{"勲章", kItemAccessory}, {"お守り", kItemAccessory}});
    game.f.proficiency[kSlot] = {88, 31, 26, 0, 0, 10, 0}; // trained in battle and given a kind bonus

    const Proficiencies medal{99, 99, 99, 99, 99, 99, 99};
    const Proficiencies fromCode{73, 31, 26, 0, 0, 10, 0};
    Click("勲章");
    EXPECT_EQ(game.f.accessory[kSlot], "勲章");
    EXPECT_EQ(items().entries[0].text, "★勲章");
    EXPECT_EQ(game.f.proficiency[kSlot], medal);

    Click("★勲章");
    EXPECT_TRUE(game.f.accessory[kSlot].empty());
    EXPECT_EQ(game.f.proficiency[kSlot], fromCode);

    // Straight to another accessory: the medal's proficiency goes with it.
    Click("勲章");
    EXPECT_EQ(game.f.proficiency[kSlot], medal);
    Click("お守り");
    EXPECT_EQ(game.f.accessory[kSlot], "お守り");
    EXPECT_EQ(Texts(items()), (std::vector<std::string>{"勲章", "★お守り"}));
    EXPECT_EQ(game.f.proficiency[kSlot], fromCode);
}

// アリスのハンカチ sets counter 29 to 2. Taking it off clears the counter, but swapping straight to お守り
// leaves it at 2.
TEST_F(EquipmentTest, TheHandkerchiefDreamEndsOnlyWhenItIsTakenOff) {
    GiveItems({{"アリスのハンカチ", kItemAccessory}, {"お守り", kItemAccessory}});
    Click("アリスのハンカチ");
    EXPECT_EQ(game.f.counter(kSlot, 29), 2);
    Click("★アリスのハンカチ");
    EXPECT_EQ(game.f.counter(kSlot, 29), 0);
    EXPECT_TRUE(game.f.accessory[kSlot].empty());

    Click("アリスのハンカチ");
    Click("お守り");
    EXPECT_EQ(game.f.counter(kSlot, 29), 2);
}

// --- Proficiency ------------------------------------------------------------------------------

// a = d(13, 2) = 58 sits at the sword's centre; d(2, 2) = 2 and d(14, 2) = 83 place the level
// bonuses on 拳・爪 (13 per level) and 杖・鞭 (2 + 3 per level); the knife gets 33 − 4 / 2.
TEST(RecomputeProficiency, FollowsTheCodeAndLevelAndCapsAt90) {
    test::TestGame t;
    FighterTable& f = t.game.f;
    f.digitCode[0] = "1020000000005830";
    for (const auto& [level, expected] : {std::pair{2, Proficiencies{73, 31, 26, 0, 0, 10, 0}},
                                          std::pair{20, Proficiencies{73, 31, 90, 0, 0, 90, 0}}}) {
        // At level 20 the two level-scaled kinds, indices 2 and 5, reach the cap of 90, while the
        // other entries stay as they are at level 2.
        f.level[0] = static_cast<std::uint8_t>(level);
        RecomputeProficiency(t.game, 0);
        EXPECT_EQ(f.proficiency[0], expected) << "level " << level;
    }
    EXPECT_EQ(CodeProficiencies("1020000000005830", 0, 71)[kSword], 71);
}

// --- Equipment parts --------------------------------------------------------------------------

struct BonusCase {
    std::string weapon;
    int element;
    int hp, mp, attack, defense, speed, spirit;
    int longReach;
};

class WeaponBonusTest : public ::testing::TestWithParam<BonusCase> {};

// A refresh on the preview slot overwrites every equip part, the stale equipHp of 999 included. It
// then derives maxHp as 1000 + equipHp and speed as 10 + equipSpeed, and actionCode must move from
// 3 to 255.
TEST_P(WeaponBonusTest, RefreshSetsTheEquipmentPartsAndThePreviewAbilities) {
    const BonusCase& c = GetParam();
    test::TestGame t;
    FighterTable& f = t.game.f;
    const SlotIndex s = kPreviewSlot;
    f.weapon[s] = c.weapon;
    f.element[s] = static_cast<std::uint8_t>(c.element);
    f.baseMaxHp[s] = 1000;
    f.baseSpeed[s] = 10;
    f.equipHp[s] = 999; // left from an earlier weapon
    t.game.actionCode = 3;

    ApplyEquipment(t.game, s, kEquipRefresh);
    EXPECT_EQ(f.equipHp[s], c.hp);
    EXPECT_EQ(f.equipMp[s], c.mp);
    EXPECT_EQ(f.equipAttack[s], c.attack);
    EXPECT_EQ(f.equipDefense[s], c.defense);
    EXPECT_EQ(f.equipSpeed[s], c.speed);
    EXPECT_EQ(f.equipSpirit[s], c.spirit);
    EXPECT_EQ(f.longReach[s], c.longReach);
    EXPECT_EQ(f.maxHp[s], 1000 + c.hp);
    EXPECT_EQ(f.speed[s], 10 + c.speed); // the preview shows a heavy weapon's negative speed as it is
    EXPECT_EQ(t.game.actionCode, 255);
}

// フラボノビュート's attack depends on the fighter's element: 177 for 木 against 107 for 炎. longReach is 1
// only for it and ボウガン, and 素手 leaves every part at 0.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponBonusTest,
                         ::testing::Values(BonusCase{"トゥミテクンペ", kFire, 1800, 19, 79, 26, 11, 11, 0},
                                           BonusCase{"ヒイラギの杖", kFire, 0, 50, 36, 0, -3, 29, 0},
                                           BonusCase{"ファイターグローブ", kFire, 4084, 0, 48, 0, 0, 0, 0},
                                           BonusCase{"フラボノビュート", kWood, 0, 0, 177, 0, 0, 0, 1},
                                           BonusCase{"フラボノビュート", kFire, 0, 0, 107, 0, 0, 0, 1},
                                           BonusCase{"鏖殺大斧", kFire, 0, 0, 404, 0, -48, 0, 0},
                                           BonusCase{"ボウガン", kFire, 0, 0, 82, 0, -14, 0, 1},
                                           BonusCase{"素手", kFire, 0, 0, 0, 0, 0, 0, 0}));

// --- Descriptions -----------------------------------------------------------------------------

TEST_F(EquipmentTest, DescribesTheSelectedWeaponOrAccessory) {
    struct Case {
        ListEntry entry;
        std::string expected;
    };
    // A weapon's text is its description lines, an empty line, then 攻 with the attack and 速 with
    // the signed speed; セルゲンブレイド shows ？ for its attack. The ◆ and ★ marks do not stop the lookup.
    // An unknown weapon gives only the empty line and 攻 +0, and an unknown accessory gives empty
    // text.
    const std::vector<Case> cases = {
        {{"ボウガン", 16}, "別名クロスボウ｡\r\n引鉄で矢を射ち出す｡\r\n\r\n攻 +82　速-14"},
        {{"◆キャットハンド", 12}, "爪と肉球が付いたグローブ。\r\n元はコスプレ用。\r\n\r\n攻 +96　速+45"},
        {{"◆セルゲンブレイド", 10}, "敵の攻撃力がそのまま自分\r\nの攻撃力となる､謎の剣｡\r\n\r\n攻 +？　速-8"},
        {{"鈎爪", 12}, "先端が鈎状に曲がった\r\n長い鉄爪｡\r\n\r\n攻 +111　速-9"},
        {{"謎の棒", 15}, "\r\n攻 +0"},
        {{"★勲章", 3}, "全種類の武器熟練度が\r\n99になる。"},
        {{"お守り", 3}, "即死を防ぐ。"},
        {{"謎の指輪", 3}, ""},
    };
    for (const Case& c : cases) {
        GiveItems({c.entry});
        items().selected = 0;
        // The entry number picks the describer: kItemAccessory goes to ApplyAccessory, and any
        // other number goes to ApplyEquipment.
        if (c.entry.number == kItemAccessory)
            ApplyAccessory(game, kSlot, kEquipDescribe);
        else
            ApplyEquipment(game, kSlot, kEquipDescribe);
        EXPECT_EQ(game.form.Message[kSlot].text, c.expected) << c.entry.text;
    }
    EXPECT_EQ(game.f.weapon[kSlot], "素手"); // describing equips nothing
}

} // namespace
} // namespace vk2
