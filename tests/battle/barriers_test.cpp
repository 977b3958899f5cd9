/*
 * Casts protective skills through ExecuteSkill on a five-fighter field and checks, for each skill
 * key, the counter it sets, the text it leaves in a message box, the last sound code played and
 * any affinity it rewrites. BarrierTest gives every slot spirit 120, tension 50 and normal
 * affinities, so any turn count derived from spirit is the same whichever slot is targeted. It
 * also seeds each box with kOldLine, so a skill that replaces the box instead of appending to it
 * is caught. Cast defaults to slot 0 acting on slot 1 and hands ExecuteSkill a local copy of the
 * key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/skills/execute_skill.h"
#include "battle/targeting.h"
#include "game/elements.h"
#include "game/game.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slot 0 (spirit 120) protects; slots 0-2 stand on the left, 3 and 4 on the right. Each box
// starts with a line of its own, so a message that should clear it shows.
constexpr SlotIndex kCaster = 0;
constexpr SlotIndex kAlly = 1;
constexpr SlotIndex kOtherAlly = 2;
constexpr SlotIndex kFoe = 3;
constexpr SlotIndex kOtherFoe = 4;
// An expectation that drops this marker means the skill overwrote the box instead of adding to it.
const std::string kOldLine = "前の行\r\n";

class BarrierTest : public test::BattleTest {
  protected:
    BarrierTest() {
        for (auto& cursor : game.form.Cursor) cursor.visible = false;
        test::PutOnField(game, {kCaster, kAlly, kOtherAlly, kFoe, kOtherFoe});
        for (SlotIndex s : {kCaster, kAlly, kOtherAlly, kFoe, kOtherFoe}) {
            f.spirit[s] = 120;
            f.tension[s] = 50;
            f.affinity[s].fill(kNormal);
            game.form.Message[s].text = kOldLine;
        }
    }

    void Cast(const std::string& key, SlotIndex target = kAlly, SlotIndex actor = kCaster) {
        std::string k = key;
        ExecuteSkill(game, actor, target, k);
    }
};

TEST_F(BarrierTest, SingleBarriersLastBySpiritAndSayWhatTheyHalve) {
    struct Case {
        const char* key;
        int counter;
        std::string box;
    };
    const std::string physical = "物理ダメージ半減。\r\n";
    const std::string magic = "魔法ダメージ半減。\r\n";
    // Only the ice wall appends its line; the other four replace the whole box, so their expected
    // text carries no kOldLine.
    const std::vector<Case> cases{
        {"アイ", kIceWallCounter, kOldLine + physical}, // the ice wall keeps what the box said
        {"ウイ", kWindGuardCounter, physical},          {"アー", kEarthProtectCounter, physical},
        {"フレ", kFlameCurtainCounter, magic},          {"マグ", kMagneticShieldCounter, magic},
    };
    game.actionCode = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Box and counter are reset for each case, so one barrier's turns or text cannot carry
        // into the next.
        game.form.Message[kAlly].text = kOldLine;
        f.counter(kAlly, c.counter) = 0;
        Cast(c.key);
        EXPECT_EQ(Counter(kAlly, c.counter), 11); // Int(120 x 0.05) + 5
        EXPECT_EQ(Box(kAlly), c.box);
        EXPECT_EQ(t.platform.sounds.back(), 5);
    }
}

// A white mark gets the barrier; a grey mark or none does not.
TEST_F(BarrierTest, ElementBarriersCoverEveryWhiteMark) {
    struct Case {
        const char* key;
        int counter;
        int turns;
        std::string box;
        int nullified; // an element the barrier makes harmless, 0 for none
    };
    // The first three last 11 turns. The element in nullified is checked at affinity index element
    // - 1, where it must have become kImmune.
    const std::vector<Case> cases{
        {"レモ", kLemonBarrierCounter, 11, "雷・風属性\r\nダメージ無効化。\r\n", kWind},
        {"オレ", kOrangeBarrierCounter, 11, "炎・地属性\r\nダメージ無効化。\r\n", kEarth},
        {"ライ", kLimeBarrierCounter, 11, "冷・水・木属性\r\nダメージ無効化。\r\n", kWood},
        {"カボ", kKabosuBarrierCounter, 7, "無属性ダメージ無効化。\r\n", 0}, // Int(120 x 0.04) + 3
    };
    // Caster and ally get the default white mark and the foe a grey one, so one cast shows both
    // who is covered and who is passed over.
    Mark(kCaster);
    Mark(kAlly);
    Mark(kFoe, kGreyMark);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (SlotIndex s : {kCaster, kAlly, kFoe}) {
            game.form.Message[s].text = kOldLine;
            f.counter(s, c.counter) = 0;
        }
        Cast(c.key);
        for (SlotIndex s : {kCaster, kAlly}) {
            EXPECT_EQ(Counter(s, c.counter), c.turns);
            EXPECT_EQ(Box(s), c.box);
            if (c.nullified != 0) {
                EXPECT_EQ(f.affinity[s][c.nullified - 1], kImmune);
            }
        }
        // The grey-marked foe gains no turns, and its box keeps only the marker line.
        EXPECT_EQ(Counter(kFoe, c.counter), 0);
        EXPECT_EQ(Box(kFoe), kOldLine);
        EXPECT_EQ(t.platform.sounds.back(), 6);
    }
}

TEST_F(BarrierTest, OtherProtectionsSetTheirCounters) {
    struct Case {
        const char* key;
        int counter;
        int value;
        const char* line;
        int lastSound;
    };
    // Each of these appends its line after kOldLine on the target and ends with its own sound
    // code.
    const std::vector<Case> cases{
        {"魔除", kWardCounter, 14, "魔属性ダメージ無効化。", 10},
        {"水鏡", kMirrorCounter, 12, "魔法を反射。", 19}, // Int(120 x 0.06) + 5
        {"天面", kMirrorCounter, 12, "魔法を反射。", 19},
        {"シル", kElementFactorCounter, 100, "全ての属性ダメージ半減。", 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        game.form.Message[kAlly].text = kOldLine;
        f.counter(kAlly, c.counter) = 0;
        Cast(c.key);
        EXPECT_EQ(Counter(kAlly, c.counter), c.value);
        EXPECT_EQ(Box(kAlly), kOldLine + c.line + "\r\n");
        EXPECT_EQ(t.platform.sounds.back(), c.lastSound);
    }
    // These run after the loop, so they see kAlly with all four protections applied.
    EXPECT_EQ(f.affinity[kAlly][kDark - 1], kImmune); // the ward, rebuilt into the affinities
    EXPECT_EQ(f.affinity[kAlly][kFire - 1], kResist); // the crepe resists every element
}

// The fire element (index 0) is absorbed already, so the first draw is thrown back.
TEST_F(BarrierTest, CosmoDropAbsorbsAnElementNotAbsorbedYet) {
    f.affinity[kAlly][kFire - 1] = kAbsorb;
    f.element[kAlly] = 0;
    Rolls({0.05f, 0.4f}); // index 0: 炎, absorbed; then index 3: 風
    Cast("コス");
    // The counter stores the element number itself, one above the affinity index that was set to
    // kAbsorb.
    EXPECT_EQ(Counter(kAlly, kAbsorbedElementsCounter), kWind);
    EXPECT_EQ(Box(kAlly), kOldLine + "風属性ダメージを吸収。\r\n");
    EXPECT_EQ(f.affinity[kAlly][kWind - 1], kAbsorb);
}

TEST_F(BarrierTest, CosmoDropOnAFighterAbsorbingEverythingChangesNothing) {
    // With every element already absorbed there is nothing to add, so the counter stays 0 and no
    // line is appended.
    f.affinity[kAlly].fill(kAbsorb);
    Cast("コス");
    EXPECT_EQ(Counter(kAlly, kAbsorbedElementsCounter), 0);
    EXPECT_EQ(Box(kAlly), kOldLine);
}

TEST_F(BarrierTest, StatusGuardCostsTheActorTension) {
    struct Case {
        const char* key;
        const char* line;
    };
    // Both keys set a two-turn guard on the target and take 15 tension from the caster, 50 to 35.
    // Tension is reset on each pass so the cost is measured from 50 both times.
    for (const Case& c : std::vector<Case>{{"アタ", "魂に真の安寧を…"}, {"よも", "ステータス異常を予防。"}}) {
        SCOPED_TRACE(c.key);
        f.tension[kCaster] = 50;
        game.form.Message[kAlly].text = kOldLine;
        Cast(c.key);
        EXPECT_EQ(Counter(kAlly, kStatusGuardCounter), 2);
        EXPECT_EQ(f.tension[kCaster], 35);
        EXPECT_EQ(Box(kAlly), kOldLine + c.line + "\r\n");
    }
}

// A fighter covers one ally at a time; another protector's cover stays.
TEST_F(BarrierTest, NewCoverEndsTheActorsPreviousCover) {
    // The karma counter holds the protector's slot + 10. kOtherFoe is already covered by kFoe, to
    // show that the caster's second cover leaves another protector's cover alone.
    f.counter(kOtherFoe, kKarmaCounter) = kFoe + 10;
    Cast("かば", kAlly);
    Cast("かば", kOtherAlly);
    // Covering kOtherAlly cleared the caster's earlier cover on kAlly, though the first cast's
    // line stays in that box.
    EXPECT_EQ(Counter(kAlly, kKarmaCounter), 0);
    EXPECT_EQ(Counter(kOtherAlly, kKarmaCounter), kCaster + 10);
    EXPECT_EQ(Counter(kOtherFoe, kKarmaCounter), kFoe + 10);
    EXPECT_EQ(Box(kAlly), kOldLine + "「物理攻撃から守る！」\r\n");
}

TEST_F(BarrierTest, RetributionMarksTheActor) {
    Cast("因果", kFoe);
    // The counter lands on the actor, not on the targeted foe, and the cast costs 4 tension (50 to
    // 46) and plays exactly one sound, code 190.
    EXPECT_EQ(Counter(kCaster, kKarmaCounter), 9);
    EXPECT_EQ(f.tension[kCaster], 46);
    EXPECT_EQ(Box(kCaster), kOldLine + "自因自果の理を知るべし！\r\n");
    EXPECT_EQ(t.platform.sounds, std::vector<int>{190});
}

TEST_F(BarrierTest, HidingTwiceStacksTheTurns) {
    for (const char* key : {"霧が", "木の"}) {
        SCOPED_TRACE(key);
        // Counter and picture are reset for each key but the caster's box is not, so it collects
        // one line per cast.
        f.counter(kCaster, kHiddenCounter) = 0;
        game.form.StPic[kCaster].visible = false;
        Cast(key, kFoe);
        Cast(key, kFoe);
        // Two casts of one key add up to 14 turns, and the caster's status picture is made
        // visible.
        EXPECT_EQ(Counter(kCaster, kHiddenCounter), 14);
        EXPECT_TRUE(game.form.StPic[kCaster].visible);
        EXPECT_EQ(Counter(kFoe, kHiddenCounter), 0);
    }
    // Two keys times two casts give four lines after the marker.
    EXPECT_EQ(Box(kCaster), kOldLine + "身を隠した。\r\n身を隠した。\r\n身を隠した。\r\n身を隠した。\r\n");
}

} // namespace
} // namespace vk2
