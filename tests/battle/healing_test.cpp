/*
 * Tests the healing skills run through ExecuteSkill from slot 0: group and single heals, fills,
 * refreshments, revivals, cures and dispels. Each test checks HP and MP text, message boxes,
 * counters, tension and sounds. The Ward fixture lays out four fighters with matching base and
 * current stats, and HealingTest runs on a Ward, so Cast, Mark, Counter, Box and Sounds are called
 * on the test directly. Table-driven tests build a fresh Ward per case instead of resetting one,
 * so each case starts from the constructor's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/skills/execute_skill.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/game.h"
#include "model/accessories.h"
#include "model/types.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slot 0 acts; slot 1 is its ally and slots 3 and 4 its foes. Everyone stands on the field with
// 5000 HP of 5000, 100 MP of 100, spirit 40 and tension 50, their totals matching their own parts
// so that a recomputation changes nothing by itself.
constexpr SlotIndex kCaster = 0;
constexpr SlotIndex kAlly = 1;
constexpr SlotIndex kFoe = 3;
constexpr SlotIndex kOtherFoe = 4;

// Building a Ward gives a complete battle setup, so a loop can construct one per case and no case
// sees another's counters, boxes or sounds.
struct Ward : test::Battle {
    Ward() {
        // Every slot is hidden first, so slots 2 and 5, which PutOnField does not list, stay off
        // the field.
        for (SlotIndex s = 0; s < kBattleSlots; ++s) {
            game.form.ViewUnder[s].visible = false;
            game.form.Cursor[s].visible = false;
        }
        game.actionCode = 0;
        test::PutOnField(game, {kCaster, kAlly, kFoe, kOtherFoe});
        for (SlotIndex s : {kCaster, kAlly, kFoe, kOtherFoe}) {
            game.form.ViewFrame[s].borderStyle = 0;
            f.level[s] = f.baseLevel[s] = 1;
            f.element[s] = f.baseElement[s] = kFire;
            f.baseMaxHp[s] = f.maxHp[s] = 5000;
            f.baseMaxMp[s] = f.maxMp[s] = 100;
            f.baseAttack[s] = f.attack[s] = 150;
            f.baseDefense[s] = f.defense[s] = 60;
            f.baseSpeed[s] = f.speed[s] = 50;
            f.baseSpirit[s] = f.spirit[s] = 40;
            f.tension[s] = 50;
            game.form.HP[s].text = "5000";
            game.form.MP[s].text = "100";
        }
        // A command name that no case's rule keys on, so a command-specific tension rule applies
        // only where a case chooses its own command.
        Choose(kCaster, "ＺＺＺ");
    }

    // The key is copied because ExecuteSkill may rewrite it; this helper discards whatever it
    // becomes.
    void Cast(const std::string& key, SlotIndex target) {
        std::string k = key;
        ExecuteSkill(game, kCaster, target, k);
    }
};

// Tests use Ward's members as the fixture, while cases needing fresh state build a local Ward.
class HealingTest : public test::BattleTestOn<Ward> {};

TEST_F(HealingTest, GroupHealsReachEveryMarkedSlotBySpirit) {
    struct Case {
        const char* key;
        Colour colourA;
    };
    // The three keys give the same heal and differ only in the colour of the action effect.
    for (const Case c :
         {Case{"ヒー", 0xAAFFCC}, Case{"癒し", ElementColour(4)}, Case{"森林", ElementColour(7)}}) {
        SCOPED_TRACE(c.key);
        Ward ward;
        ward.f.spirit[kCaster] = 100; // 100 x 9 + 1143 = 2043
        // The caster is left unmarked, so its 1000 HP must stay untouched even though it casts.
        for (SlotIndex s : {kAlly, kFoe, kOtherFoe}) ward.Mark(s);
        SetHp(ward.game, kCaster, 1000);
        SetHp(ward.game, kAlly, 1000);
        ward.f.tension[kAlly] = 30;
        SetHp(ward.game, kFoe, 1000);
        ward.Counter(kFoe, kHealHalvingCounter) = 1;
        ward.Counter(kOtherFoe, kReversedHealingCounter) = 1;

        ward.Cast(c.key, kAlly);

        EXPECT_EQ(ward.Hp(kAlly), "3043");
        EXPECT_EQ(ward.Box(kAlly), " 2043 HP回復。\r\n");
        // One halving gives 2043 / 2 = 1021 with the remainder dropped, so 1000 becomes 2021.
        EXPECT_EQ(ward.Hp(kFoe), "2021");
        EXPECT_EQ(ward.Box(kFoe), " 1021 HP回復。\r\n");
        // Reversed healing takes the full 2043 off 5000, leaving 2957.
        EXPECT_EQ(ward.Hp(kOtherFoe), "2957");
        EXPECT_EQ(ward.Box(kOtherFoe), " 2043 のダメージ！\r\n");
        EXPECT_EQ(ward.Hp(kCaster), "1000") << "not marked";
        // The ally, starting at tension 30, ends at 33, while the foe, starting at 50, ends at 47.
        EXPECT_EQ(ward.f.tension[kAlly], 33);
        EXPECT_EQ(ward.f.tension[kFoe], 47);
        EXPECT_EQ(ward.game.form.actionEffect.colourA, c.colourA);
        EXPECT_TRUE(ward.game.form.actionEffect.animated[kOtherFoe]);
        EXPECT_EQ(ward.Sounds(), std::vector<int>{91});
    }
}

TEST_F(HealingTest, GroupHealHoldsEachAmountAt9999) {
    // 1200 x 9 + 1143 = 11943.
    f.spirit[kCaster] = 1200; // a base of 11943
    for (SlotIndex s : {kAlly, kFoe}) {
        Mark(s);
        // Max HP 30000 keeps the cap from coming from the maximum, so only the 9999 hold shows.
        f.maxHp[s] = 30000;
        SetHp(game, s, 100);
    }
    Counter(kFoe, kHealHalvingCounter) = 1;
    Cast("ヒー", kAlly);
    EXPECT_EQ(Box(kAlly), " 9999 HP回復。\r\n");
    // Halving first gives 11943 / 2 = 5971, under the hold; holding first would have given 9999 /
    // 2 = 4999.
    EXPECT_EQ(Box(kFoe), " 5971 HP回復。\r\n") << "halved first, then held";
}

TEST_F(HealingTest, SingleHealsByTheirBaseWithTheirTensionRule) {
    struct Case {
        std::string command; // the caster's selected command
        std::string key;
        int spirit;
        int halving;
        int reversed;
        int tension;
        std::string hpAfter;
        std::string box;
        int tensionAfter;
    };
    // 救い heals 2640 from spirit 40 and, at spirit 1500, stops at 32767. 大地 heals the same 2640 but
    // leaves tension alone. The herb's 2700 becomes 675 after two halvings, or takes 1000 HP to 0
    // when reversed. The last case heals 6800 and raises tension from 30 to 88.
    const std::vector<Case> cases{
        {"救いの掌", "救い", 40, 0, 0, 30, "3640", " 2640 HP回復。\r\n", 33},
        {"救いの掌", "救い", 1500, 0, 0, 70, "33767", " 32767 HP回復。\r\n", 67}, // the 16-bit base saturates
        {"大地の恵み", "大地", 40, 0, 0, 30, "3640", " 2640 HP回復。\r\n", 30},
        {kUseItemCommand, "薬草", 40, 2, 0, 60, "1675", " 675 HP回復。\r\n", 57},
        {kUseItemCommand, "薬草", 40, 0, 1, 60, "0", " 2700 のダメージ！\r\n", 57},
        {kUseItemCommand, "バイ", 40, 0, 0, 30, "7800", " 6800 HP回復。\r\nテンション上昇。\r\n", 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " " + c.key + " spirit " + std::to_string(c.spirit));
        Ward ward;
        ward.Choose(kCaster, c.command);
        // Spirit is a 16-bit field, and 1500 fits in it, so the cast does not change the value.
        ward.f.spirit[kCaster] = static_cast<std::int16_t>(c.spirit);
        // Max HP 50000 lets the 32767 case land without the maximum cutting the heal short.
        ward.f.maxHp[kAlly] = 50000;
        SetHp(ward.game, kAlly, 1000);
        ward.Counter(kAlly, kHealHalvingCounter) = static_cast<std::uint8_t>(c.halving);
        ward.Counter(kAlly, kReversedHealingCounter) = static_cast<std::uint8_t>(c.reversed);
        ward.f.tension[kAlly] = static_cast<std::uint8_t>(c.tension);

        ward.Cast(c.key, kAlly);

        EXPECT_EQ(ward.Hp(kAlly), c.hpAfter);
        EXPECT_EQ(ward.Box(kAlly), c.box);
        EXPECT_EQ(ward.f.tension[kAlly], c.tensionAfter);
        // The caster's box stays empty: everything is written to the target's box.
        EXPECT_EQ(ward.Box(kCaster), "");
    }
}

TEST_F(HealingTest, HerbGivenToAFoeFulfilsTheHerbProposition) {
    struct Case {
        SlotIndex target;
        int proposition;
        int after;
    };
    // Giving the herb to a foe moves the caster's proposition counter from 43 or 143 to 20; an
    // ally target, or another value such as 33, leaves it as it was.
    for (const Case c : {Case{kFoe, 43, 20}, Case{kFoe, 143, 20}, Case{kAlly, 43, 43}, Case{kFoe, 33, 33}}) {
        SCOPED_TRACE("target " + std::to_string(c.target) + ", proposition " + std::to_string(c.proposition));
        Ward ward;
        ward.Counter(kCaster, kPropositionCounter) = static_cast<std::uint8_t>(c.proposition);
        ward.Cast("薬草", c.target);
        EXPECT_EQ(ward.Counter(kCaster, kPropositionCounter), c.after);
    }
}

TEST_F(HealingTest, PhotosynthesisHealsTheCasterByItsOwnHp) {
    struct Case {
        int hp;
        int halving;
        std::string after;
    };
    const std::vector<Case> cases{
        {1500, 0, "3000"}, {12000, 0, "21999"}, {12000, 1, "18000"}, {30000, 1, "39999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("HP " + std::to_string(c.hp) + ", halving " + std::to_string(c.halving));
        Ward ward;
        // A 50000 maximum lets only the 9999 hold limit the gain.
        ward.f.maxHp[kCaster] = 50000;
        SetHp(ward.game, kCaster, c.hp);
        SetHp(ward.game, kFoe, 1000);
        ward.Counter(kCaster, kHealHalvingCounter) = static_cast<std::uint8_t>(c.halving);

        ward.Cast("光合", kFoe);

        EXPECT_EQ(ward.Hp(kCaster), c.after);
        EXPECT_TRUE(EndsWith(ward.Box(kCaster), " HP回復。\r\n")) << ward.Box(kCaster);
        // The foe is the clicked target yet keeps its HP, and only the caster is animated.
        EXPECT_EQ(ward.Hp(kFoe), "1000");
        EXPECT_TRUE(ward.game.form.actionEffect.animated[kCaster]);
        EXPECT_FALSE(ward.game.form.actionEffect.animated[kFoe]);
    }
}

// Whether the box reads "full" depends on the HP the heal left: a halved heal falls short and says
// how much it gave.
struct FillCase {
    int hp;
    int halving;
    std::string hpAfter;
    std::string healLine;
};
// At full HP, or 500 short with no halving, the box reads full; one halving gives half of the 500
// deficit, so 4500 becomes 4750 and the box names the 250.
const std::vector<FillCase> kFillCases{
    {5000, 0, "5000", ""},
    {4500, 0, "5000", ""},
    {4500, 1, "4750", " 250 HP回復。\r\n"},
};

TEST_F(HealingTest, MiracleSpringFillsHpAndCuresEvenAtFullHp) {
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE("HP " + std::to_string(c.hp) + ", halving " + std::to_string(c.halving));
        Ward ward;
        SetHp(ward.game, kAlly, c.hp);
        ward.Counter(kAlly, kHealHalvingCounter) = static_cast<std::uint8_t>(c.halving);
        // Poison is set so the cure can be seen to run even when HP was already full.
        ward.Counter(kAlly, kPoisonCounter) = 5;
        ward.Cast("奇跡", kAlly);
        EXPECT_EQ(ward.Hp(kAlly), c.hpAfter);
        const std::string hpLine = c.healLine.empty() ? "HP全快。\r\n" : c.healLine;
        EXPECT_EQ(ward.Box(kAlly), hpLine + "ステータス回復。\r\n");
        EXPECT_EQ(ward.Counter(kAlly, kPoisonCounter), 0);
        EXPECT_EQ(ward.Sounds(), std::vector<int>{94}) << "the cure that follows plays nothing";
    }
}

TEST_F(HealingTest, PeachesRestoreHpAndMp) {
    for (const char* key : {"仙人", "ピー"}) {
        for (const FillCase& c : kFillCases) {
            SCOPED_TRACE(std::string(key) + " at HP " + std::to_string(c.hp) + ", halving " +
                         std::to_string(c.halving));
            Ward ward;
            SetHp(ward.game, kAlly, c.hp);
            // MP starts at 10 and must end at the 100 maximum, whichever HP line the box shows.
            SetMp(ward.game, kAlly, 10);
            ward.Counter(kAlly, kHealHalvingCounter) = static_cast<std::uint8_t>(c.halving);
            ward.Cast(key, kAlly);
            EXPECT_EQ(ward.Hp(kAlly), c.hpAfter);
            EXPECT_EQ(ward.Mp(kAlly), "100");
            EXPECT_EQ(ward.Box(kAlly), c.healLine.empty() ? "HP、MP全快。\r\n" : c.healLine + "MP全快。\r\n");
        }
    }
}

TEST_F(HealingTest, RefreshmentsRestoreHpAndMpAndFinishTheirOwnWay) {
    struct Case {
        const char* key;
        std::string hpAfter;
        std::string mpAfter;
        std::string box;
        int tensionAfter; // from 60; the cure first moves it by -5 for an excited giver
        bool curesPoison;
        bool dispels;
    };
    // 高麗 and キャ heal 2500 HP and 50 MP and cure, but leave tension at 8 and 57; マド heals 2000 HP
    // and 50 MP without a cure; 八ツ heals 2000 HP and 40 MP and dispels instead of curing.
    const std::vector<Case> cases{
        {"高麗", "3500", "50", " 2500 HP回復。\r\n 50 MP回復。\r\nステータス回復。\r\n", 8, true, false},
        {"キャ", "3500", "50", " 2500 HP回復。\r\n 50 MP回復。\r\nステータス回復。\r\n", 57, true, false},
        {"マド", "3000", "50", " 2000 HP回復。\r\n 50 MP回復。\r\n", 60, false, false},
        {"八ツ", "3000", "40", " 2000 HP回復。\r\n 40 MP回復\r\n魔法効果消去。\r\n", 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Ward ward;
        SetHp(ward.game, kAlly, 1000);
        SetMp(ward.game, kAlly, 0);
        // The giver's tension is set as well, since the existing comment ties the cure's -5
        // tension step to an excited giver.
        ward.f.tension[kCaster] = 60;
        ward.f.tension[kAlly] = 60;
        ward.Counter(kAlly, kPoisonCounter) = 5;
        // The ice wall counter stands in as a magic effect, so only the dispelling case clears it.
        ward.Counter(kAlly, kIceWallCounter) = 5;
        ward.f.level[kAlly] = 10; // keeps the dispel from taking the fighter back to its own level

        ward.Cast(c.key, kAlly);

        EXPECT_EQ(ward.Hp(kAlly), c.hpAfter);
        EXPECT_EQ(ward.Mp(kAlly), c.mpAfter);
        EXPECT_EQ(ward.Box(kAlly), c.box);
        EXPECT_EQ(ward.f.tension[kAlly], c.tensionAfter);
        EXPECT_EQ(ward.Counter(kAlly, kPoisonCounter), c.curesPoison ? 0 : 5);
        EXPECT_EQ(ward.Counter(kAlly, kIceWallCounter), c.dispels ? 0 : 5);
    }
}

TEST_F(HealingTest, SoyPuddingHealsWithinTheOldMaximumThenRaisesIt) {
    // The heal is 4000, but it is held to the old 5000 maximum, so 4500 rises only to 5000 before
    // the maximum grows to 9000; the box still names 4000.
    SetHp(game, kAlly, 4500);
    Cast("豆乳", kAlly);
    EXPECT_EQ(f.hpMod[kAlly], 4000);
    EXPECT_EQ(f.maxHp[kAlly], 9000);
    EXPECT_EQ(Hp(kAlly), "5000");
    EXPECT_EQ(Box(kAlly), "最大HP 4000 アップ、\r\n 4000 HP回復。\r\n");
}

TEST_F(HealingTest, MandrakeFillsMpAndPoisonsUnlessGuarded) {
    for (const int guard : {0, 1, 2}) {
        SCOPED_TRACE("guard " + std::to_string(guard));
        Ward ward;
        SetMp(ward.game, kFoe, 3);
        ward.Counter(kFoe, kStatusGuardCounter) = static_cast<std::uint8_t>(guard);
        ward.Cast("マン", kFoe);
        EXPECT_EQ(ward.Mp(kFoe), "100");
        // Guard 0 or 1 lets 2 turns of poison in; guard 2 blocks it and drops the poison line.
        EXPECT_EQ(ward.Counter(kFoe, kPoisonCounter), guard < 2 ? 2 : 0);
        EXPECT_EQ(ward.Box(kFoe), guard < 2 ? "MP全快。\r\n毒に冒された。\r\n" : "MP全快。\r\n");
    }
}

TEST_F(HealingTest, RevivalsRaiseTheFallenAndFillTheStanding) {
    struct Case {
        const char* key;
        bool fallen;
        int sound;
        bool undead;
    };
    const std::vector<Case> cases{
        {"フェ", true, 93, false}, {"フェ", false, 93, false}, {"生命", true, 93, false},
        {"ゴー", true, 93, false}, {"罪の", true, 183, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.fallen ? " on the fallen" : " on the standing"));
        Ward ward;
        Form& form = ward.game.form;
        // Every slot starts as fire, so water makes the restored frame colour show it came from
        // the ally's own element.
        ward.f.element[kAlly] = kWater;
        if (c.fallen) {
            form.ViewUnder[kAlly].visible = false;
            form.ViewFrame[kAlly].borderStyle = 1;
            form.ViewFrame[kAlly].borderColour = kButtonFace;
            form.TGage[kAlly].visible = false;
            SetHp(ward.game, kAlly, 0);
        } else {
            // The standing case checks that フェ also fills HP from 1200 to 5000 and still reports a
            // revival.
            SetHp(ward.game, kAlly, 1200);
        }

        ward.Cast(c.key, kAlly);

        EXPECT_EQ(ward.Hp(kAlly), "5000");
        EXPECT_TRUE(EndsWith(ward.Box(kAlly), "生き返った！\r\n")) << ward.Box(kAlly);
        EXPECT_TRUE(form.ViewUnder[kAlly].visible);
        EXPECT_EQ(form.ViewFrame[kAlly].borderStyle, 0);
        EXPECT_EQ(form.ViewFrame[kAlly].borderColour, ElementColour(kWater));
        EXPECT_TRUE(form.TGage[kAlly].visible);
        // Only 罪の sets the undead mark, and it plays 183 where the others play 93.
        EXPECT_EQ(ward.Counter(kAlly, kUndeadMarkCounter), c.undead ? 1 : 0);
        EXPECT_EQ(ward.Sounds(), std::vector<int>{c.sound});
    }
}

TEST_F(HealingTest, TestamentPromisesRevivalBySpiritHeldToAByte) {
    for (const int spirit : {120, 255, 256, 900}) {
        SCOPED_TRACE("spirit " + std::to_string(spirit));
        Ward ward;
        ward.f.spirit[kCaster] = static_cast<std::int16_t>(spirit);
        ward.Cast("ラザ", kAlly);
        // The counter is a byte: 120 and 255 are stored as given, while 256 and 900 are held to
        // 255.
        EXPECT_EQ(ward.Counter(kAlly, kTestamentCounter), spirit < 256 ? spirit : 255);
        EXPECT_EQ(ward.Box(kAlly), "死後の復活が約束された。");
    }
}

TEST_F(HealingTest, StatusCureEndsAfflictionsAndTheBombButNoMagic) {
    struct Case {
        const char* key;
        int giverTension;
        int tensionAfter;
        std::vector<int> sounds;
    };
    // The ally starts at tension 50: 清流 from a giver at 40 ends it at 51, while アロ from 60 and あろ
    // from 50 both end it at 45; あろ plays no sound.
    const std::vector<Case> cases{
        {"清流", 40, 51, {94}},
        {"アロ", 60, 45, {94}},
        {"あろ", 50, 45, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Ward ward;
        // Every counter but the tension boost starts at 3, so the check below can tell which
        // counters the cure clears.
        for (int k = 0; k < kCounters; ++k)
            if (k != kTensionBoostCounter) ward.Counter(kAlly, k) = 3;
        ward.f.tension[kCaster] = static_cast<std::uint8_t>(c.giverTension);

        ward.Cast(c.key, kAlly);

        for (int k = 0; k < kCounters; ++k) {
            // Cured are the stat lock, wet and time bomb counters and the range from madness to
            // ageing; all others keep their 3.
            const bool cured = k == kStatLockCounter || k == kWetCounter || k == kTimeBombCounter ||
                               (k >= kMadnessCounter && k <= kAgeingCounter);
            const int before = k == kTensionBoostCounter ? 0 : 3;
            EXPECT_EQ(ward.Counter(kAlly, k), cured ? 0 : before) << "counter " << k;
        }
        EXPECT_EQ(ward.Box(kAlly), "ステータス回復。\r\n");
        EXPECT_EQ(ward.f.tension[kAlly], c.tensionAfter);
        EXPECT_EQ(ward.Sounds(), c.sounds);
    }
}

TEST_F(HealingTest, EyeDropsRestoreSightAndSayNothingToTheSighted) {
    for (const int blindness : {4, 0}) {
        SCOPED_TRACE("blindness " + std::to_string(blindness));
        Ward ward;
        ward.Counter(kAlly, kBlindnessCounter) = static_cast<std::uint8_t>(blindness);
        // The status picture is shown only when blind, but both cases expect it hidden and sound
        // 120 played.
        ward.game.form.StPic[kAlly].visible = blindness != 0;
        ward.Cast("目薬", kAlly);
        EXPECT_EQ(ward.Counter(kAlly, kBlindnessCounter), 0);
        EXPECT_EQ(ward.Box(kAlly), blindness != 0 ? "視界を取り戻した。\r\n" : "");
        EXPECT_FALSE(ward.game.form.StPic[kAlly].visible);
        EXPECT_EQ(ward.Sounds(), std::vector<int>{120});
    }
}

TEST_F(HealingTest, AntidoteEndsThePoison) {
    Counter(kAlly, kPoisonCounter) = 9;
    game.form.StPic[kAlly].visible = true;
    Cast("毒消", kAlly);
    EXPECT_EQ(Counter(kAlly, kPoisonCounter), 0);
    // This box line has no line break, so the comparison is exact on that.
    EXPECT_EQ(Box(kAlly), "毒が治った。");
    EXPECT_FALSE(game.form.StPic[kAlly].visible);
    EXPECT_EQ(Sounds(), std::vector<int>{120});
}

TEST_F(HealingTest, MintWakesTheSleeperAndLeavesItAtLeastPartlyGuarded) {
    struct Case {
        int guard;
        int after;
    };
    // Guard ends at 1 from 0, 1 or 3, and stays 2 only when it was 2.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 1}}) {
        SCOPED_TRACE("guard " + std::to_string(c.guard));
        Ward ward;
        ward.Counter(kAlly, kSleepCounter) = 6;
        ward.Counter(kAlly, kStatusGuardCounter) = static_cast<std::uint8_t>(c.guard);
        ward.Cast("ミン", kAlly);
        EXPECT_EQ(ward.Counter(kAlly, kSleepCounter), 0);
        EXPECT_EQ(ward.Counter(kAlly, kStatusGuardCounter), c.after);
        EXPECT_EQ(ward.Box(kAlly), "目覚める清涼感！\r\n");
    }
}

TEST_F(HealingTest, DispelWipesMagicButLeavesAfflictionsAndTheFightersOwnNature) {
    struct Case {
        const char* key;
        bool handkerchief;
        int level;
        int levelAfter;
        std::vector<int> sounds;
    };
    const std::vector<Case> cases{
        {"光の", false, 7, 3, {19}},
        {"禊ぎ", true, 12, 12, {163}},
        {"ハリ", false, 9, 3, {4}},
        {"はり", true, 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Ward ward;
        Form& form = ward.game.form;
        FighterTable& f = ward.f;
        // All foe counters start at 3, so the check can sort kept, cleared and guard counters
        // apart.
        for (int k = 0; k < kCounters; ++k) ward.Counter(kFoe, k) = 3;
        if (c.handkerchief) f.accessory[kFoe] = std::string(kAliceHandkerchief);
        ward.Counter(kOtherFoe, kBondCounter) = 10 + kFoe; // protects the target
        ward.Counter(kCaster, kBondCounter) = 10 + kOtherFoe;
        f.level[kFoe] = static_cast<std::uint8_t>(c.level);
        // A base level of 3 gives the non-handkerchief cases something to fall back to: 7 and 9
        // both become 3.
        f.baseLevel[kFoe] = 3;
        f.element[kFoe] = kDark;
        f.hpMod[kFoe] = 500;
        f.mpMod[kFoe] = 20;
        f.attackMod[kFoe] = 30;
        f.defenseMod[kFoe] = -20;
        f.speedMod[kFoe] = 10;
        f.spiritMod[kFoe] = -5;
        form.HPMP[kFoe].backColour = kBlack;
        form.HP[kFoe].visible = false;
        form.MP[kFoe].visible = false;

        ward.Cast(c.key, kFoe);

        for (int k = 0; k < kCounters; ++k) {
            // The dispel keeps the ward, time bomb, madness to ageing, step, undead mark and karma
            // counters; the status guard becomes 2 under the handkerchief and 0 without it, and
            // every other counter becomes 0.
            const bool kept = k == kWardCounter || k == kTimeBombCounter ||
                              (k >= kMadnessCounter && k <= kAgeingCounter) || k == kStepCounter ||
                              k == kUndeadMarkCounter || k == kKarmaCounter;
            const int guard = c.handkerchief ? 2 : 0;
            EXPECT_EQ(ward.Counter(kFoe, k), kept                       ? 3
                                             : k == kStatusGuardCounter ? guard
                                                                        : 0)
                << "counter " << k;
        }
        // The bond that pointed at the target is cleared, while the caster's bond pointing at the
        // other foe stays.
        EXPECT_EQ(ward.Counter(kOtherFoe, kBondCounter), 0);
        EXPECT_EQ(ward.Counter(kCaster, kBondCounter), 10 + kOtherFoe);
        // HP and MP modifiers survive, while the four stat modifiers return to 0.
        EXPECT_EQ(f.hpMod[kFoe], 500);
        EXPECT_EQ(f.mpMod[kFoe], 20);
        EXPECT_EQ(f.attackMod[kFoe], 0);
        EXPECT_EQ(f.defenseMod[kFoe], 0);
        EXPECT_EQ(f.speedMod[kFoe], 0);
        EXPECT_EQ(f.spiritMod[kFoe], 0);
        // The dark element gives way to the base fire set by Ward, and the frame takes the fire
        // colour.
        EXPECT_EQ(f.element[kFoe], kFire);
        EXPECT_EQ(form.ViewFrame[kFoe].borderColour, ElementColour(kFire));
        EXPECT_EQ(form.HPMP[kFoe].backColour, kWhite);
        EXPECT_TRUE(form.HP[kFoe].visible);
        EXPECT_TRUE(form.MP[kFoe].visible);
        EXPECT_EQ(f.level[kFoe], c.levelAfter);
        EXPECT_TRUE(EndsWith(ward.Box(kFoe), "魔法効果消去。\r\n")) << ward.Box(kFoe);
        EXPECT_EQ(ward.Sounds(), c.sounds);
    }
}

TEST_F(HealingTest, DispelBringsBackTheStandingMembersOfASeparatedSide) {
    struct Case {
        int separated; // 3: no separation in force
        bool shown;
    };
    for (const Case c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE("separated member " + std::to_string(c.separated));
        Ward ward;
        Form& form = ward.game.form;
        // Member 1 of the foe side, which starts at slot 3, is slot 4, so a separation of 1 marks
        // kOtherFoe as set apart.
        ward.game.partySize = {2, 3};
        ward.game.separatedMember[1] = static_cast<std::uint8_t>(c.separated);
        form.ViewUnder[kOtherFoe].visible = false; // set apart
        form.ViewFrame[5].borderStyle = 1;         // fallen
        ward.Cast("はり", kFoe);
        EXPECT_EQ(form.ViewUnder[kOtherFoe].visible, c.shown);
        // Slot 5 has frame style 1, so it counts as fallen and stays hidden even though the dispel
        // brings the side back.
        EXPECT_FALSE(form.ViewUnder[5].visible);
        // The separation record itself is left as it was; only the display changes.
        EXPECT_EQ(ward.game.separatedMember[1], c.separated);
    }
}

} // namespace
} // namespace vk2
