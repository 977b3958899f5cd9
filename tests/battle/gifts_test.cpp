/*
 * Tests gift techniques, run through ExecuteTechnique from slot 0 onto slot 1: growing and treats
 * that fill the target's bag, a rice cake and bacteria that heal or harm, and a shock that revives
 * a fallen target. The GiftTest fixture puts both slots on the field with spirit 70 and 5000 of
 * 9999 HP, and gives the target one consumable so new entries can be checked as landing after it.
 * Each case queues its roll with RollOf before the call. Reset clears the target's box and bag
 * between cases so each case starts from the constructor's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/techniques/execute_technique.h"
#include "game/boxes.h"
#include "game/game.h"
#include "model/types.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

constexpr SlotIndex kActor = 0;
constexpr SlotIndex kTarget = 1;

class GiftTest : public test::BattleTest {
  protected:
    GiftTest() {
        test::PutOnField(game, {kActor, kTarget});
        for (SlotIndex s : {kActor, kTarget}) {
            f.baseMaxHp[s] = f.maxHp[s] = 9999;
            // The shock's revival is spirit + 30, so this spirit gives the "100" HP the shock test
            // expects.
            f.spirit[s] = 70;
            SetHp(game, s, 5000);
        }
        // The seed entry is why the plant test expects the new entry second and the treat test
        // counts two entries.
        game.form.Item[kTarget].add("ＺＺ石", kItemConsumable);
    }

    // Runs the technique with roll r; returns the key it leaves.
    std::string Use(const std::string& key, int r) {
        // The roll is queued before the call so the technique's own draw reads r.
        RollOf(r);
        SlotIndex target = kTarget;
        // ExecuteTechnique may rewrite the key, as the treat does with the sweet's name, so a copy
        // is passed and then returned for the test to check.
        std::string k = key;
        ExecuteTechnique(game, kActor, target, k);
        return k;
    }

    void Reset() {
        // Without clearing, Box would still hold the previous case's line and the exact-string
        // checks would fail.
        game.form.Message[kTarget].text.clear();
        game.form.Item[kTarget].clear();
        game.form.Item[kTarget].add("ＺＺ石", kItemConsumable);
    }
};

// The plant goes to the end of the bag with its own code: tools and flowers are kept after use.
TEST_F(GiftTest, GrowGivesThePlantOfTheRoll) {
    struct Case {
        int r;
        ListEntry plant;
    };
    const std::vector<Case> cases{
        {0, {"天狗の葉うちわ", kItemTool}},
        {11, {"毒消し草", kItemConsumable}},
        {7, {"ミント", kItemConsumable}},
        {5, {"フラワークラウン", kItemAccessory}},
        {10, {"ゴータミーの芥子粒", kItemConsumable}},
        {15, {"ブルーローズ", kItemAccessory}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        Reset();
        // Growing leaves its key as 栽培, unlike the treat, which swaps in the sweet's name.
        EXPECT_EQ(Use("栽培", c.r), "栽培");
        // The whole bag is compared, so both the order and each plant's item code count: a tool or
        // accessory code must come through as well as a consumable one.
        EXPECT_EQ(Items(kTarget).entries, (std::vector<ListEntry>{{"ＺＺ石", kItemConsumable}, c.plant}));
        EXPECT_EQ(Box(kTarget), c.plant.text + "を獲得。\r\n");
    }
}

// The key comes back as the sweet's name, so the action's repeats hand over the same sweet.
TEST_F(GiftTest, TreatHandsOverTheSweetOfTheRoll) {
    struct Case {
        int r;
        std::string sweet;
    };
    for (const Case& c : {Case{15, "うさぎ餅"}, Case{2, "どんぐりクッキー"}, Case{12, "中華まん"},
                          Case{13, "プチショコラ"}}) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        Reset();
        // Sounds are cleared per case so the count below sees only this treat's plays.
        t.platform.sounds.clear();
        EXPECT_EQ(Use("トリ", c.r), c.sweet);
        EXPECT_EQ(Items(kTarget).entries.back(), (ListEntry{c.sweet, kItemConsumable}));
        // Two entries means the sweet was added after the seed stone, not swapped in for it.
        EXPECT_EQ(Items(kTarget).count(), 2);
        EXPECT_EQ(Box(kTarget), c.sweet + "を\r\n受け取った。\r\n");
        EXPECT_EQ(std::count(t.platform.sounds.begin(), t.platform.sounds.end(), 93), 1);
    }
}

// 4600 halved once per heal-halving count, turned into harm under reversed healing; a roll of 10
// chokes the eater.
TEST_F(GiftTest, RiceCakeHealsHarmsOrChokes) {
    struct Case {
        int r;
        int halving;
        int reversed;
        int hpBefore;
        std::string line;
        std::string hp;
    };
    // Halving 3 turns 4600 into 4600 / 8 = 575, so 1000 rises to 1575; reversed healing takes 4600
    // off 5000 to leave 400; roll 10 drops the eater to 0 whatever the HP.
    const std::vector<Case> cases{
        {0, 0, 0, 1000, " 4600 HP回復。", "5600"},
        {3, 3, 0, 1000, " 575 HP回復。", "1575"},
        {15, 0, 1, 5000, " 4600 のダメージ！", "400"},
        {10, 0, 0, 5000, "のどに詰まらせて窒息！", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("r = " + std::to_string(c.r) + ", " + c.line);
        Reset();
        // The counters are bytes, so the case's int is narrowed before it is stored.
        f.counter(kTarget, kHealHalvingCounter) = static_cast<std::uint8_t>(c.halving);
        f.counter(kTarget, kReversedHealingCounter) = static_cast<std::uint8_t>(c.reversed);
        SetHp(game, kTarget, c.hpBefore);
        Use("うさ", c.r);
        EXPECT_EQ(Box(kTarget), c.line + "\r\n");
        EXPECT_EQ(game.form.HP[kTarget].text, c.hp);
    }
}

TEST_F(GiftTest, BacteriaClearPoisonAndOilAndHeal) {
    // With max HP 5000 and HP 1000, the heal of 2300 lands at 3300, below the cap.
    f.baseMaxHp[kTarget] = f.maxHp[kTarget] = 5000;
    SetHp(game, kTarget, 1000);
    f.counter(kTarget, kPoisonCounter) = 4;
    f.counter(kTarget, kOilCounter) = 2;
    // The status picture starts shown so the test can check that the cure hides it.
    game.form.StPic[kTarget].visible = true;
    Use("バク", 0);
    EXPECT_EQ(Box(kTarget), "毒、油を分解。\r\n 2300 HP回復。\r\n");
    EXPECT_EQ(HpOf(game, kTarget), 3300);
    EXPECT_EQ(f.counter(kTarget, kPoisonCounter), 0);
    EXPECT_EQ(f.counter(kTarget, kOilCounter), 0);
    EXPECT_FALSE(game.form.StPic[kTarget].visible);
}

TEST_F(GiftTest, BacteriaHarmUnderReversedHealing) {
    f.baseMaxHp[kTarget] = f.maxHp[kTarget] = 5000;
    SetHp(game, kTarget, 5000);
    // The 2300 heal is halved once to 1150 before reversal turns it into damage: 5000 - 1150 =
    // 3850.
    f.counter(kTarget, kHealHalvingCounter) = 1;
    f.counter(kTarget, kReversedHealingCounter) = 1;
    Use("バク", 0);
    EXPECT_EQ(Box(kTarget), "毒、油を分解。\r\n 1150 のダメージ！\r\n");
    EXPECT_EQ(HpOf(game, kTarget), 3850);
}

// A roll of 6 or more revives with the actor's spirit + 30 HP; a lower one leaves an empty frame.
TEST_F(GiftTest, ShockRevivesTheFallenOnSixOrMore) {
    struct Case {
        int r;
        bool revived;
    };
    // 6 is the lowest roll that revives and 5 the highest that misses, with 15 checking the top of
    // the range.
    for (const Case& c : {Case{6, true}, Case{15, true}, Case{5, false}}) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        // Each pass rebuilds the fallen display: HP 0, hidden under-view and gauge, frame style 1.
        game.form.Message[kTarget].text.clear();
        SetHp(game, kTarget, 0);
        game.form.ViewUnder[kTarget].visible = false;
        game.form.ViewFrame[kTarget].borderStyle = 1;
        game.form.ViewFrame[kTarget].borderColour = kButtonFace;
        game.form.TGage[kTarget].visible = false;
        Use("通電", c.r);
        EXPECT_EQ(Box(kTarget), c.revived ? "生き返った！\r\n" : "ミス！\r\n");
        EXPECT_EQ(game.form.HP[kTarget].text, c.revived ? "100" : "0");
        EXPECT_EQ(game.form.ViewUnder[kTarget].visible, c.revived);
        EXPECT_EQ(game.form.ViewFrame[kTarget].borderStyle, c.revived ? 0 : 1);
        EXPECT_EQ(game.form.TGage[kTarget].visible, c.revived);
        // Only a miss checks the colour, confirming that the frame keeps its fallen colour as well
        // as its style.
        if (!c.revived) {
            EXPECT_EQ(game.form.ViewFrame[kTarget].borderColour, kButtonFace);
        }
    }
}

} // namespace
} // namespace vk2
