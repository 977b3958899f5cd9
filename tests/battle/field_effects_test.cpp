/*
 * Casts field-wide skills through ExecuteSkill and checks what each leaves on every slot: four
 * field effects, HP and MP averaging, and the horn's curse. The Field fixture sets up four
 * standing fighters, one fallen slot and one empty slot, with the same stats and one starting line
 * in each box. It also records the caster's box at every sound. After a single Cast, the checks
 * read boxes, HP and MP texts, sounds, the form's background colour, the field-effect turn count
 * and stat modifiers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/skills/execute_skill.h"
#include "game/boxes.h"
#include "game/game.h"
#include "game/mp_cost.h"
#include "game/stats.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slot 0 acts. Slots 0, 1, 3 and 4 stand on the field, slot 2 has fallen and slot 5 is empty; every
// box starts with one line. What the caster's box showed at each sound is noted, so the order of
// sound and messages shows.
constexpr SlotIndex kCaster = 0;
constexpr SlotIndex kAlly = 1;
constexpr SlotIndex kFallen = 2;
constexpr SlotIndex kFoe = 3;
constexpr SlotIndex kOtherFoe = 4;
// A known first line lets the checks tell a message added below it from one that replaces the
// whole box.
constexpr const char* kFirstLine = "前の行\r\n";

struct Field : test::Battle {
    Field() {
        // Taking the caster's box at each sound records whether the sound played before or after
        // the messages were written.
        t.platform.onSound = [this] { casterBoxAtSound.push_back(Box(kCaster)); };
        game.partySize = {3, 2};
        for (SlotIndex s = 0; s < kBattleSlots; ++s) {
            // Every slot first leaves the field; PutOnField then brings back only the four
            // standing slots.
            game.form.ViewUnder[s].visible = false;
            game.form.Message[s].text = kFirstLine;
        }
        test::PutOnField(game, {kCaster, kAlly, kFoe, kOtherFoe});
        for (SlotIndex s : {kCaster, kAlly, kFallen, kFoe, kOtherFoe}) {
            f.maxHp[s] = 9000;
            f.maxMp[s] = 500;
            f.spirit[s] = 40;
            f.tension[s] = 50;
            game.form.HP[s].text = "1000";
            game.form.MP[s].text = "100";
        }
        // The fallen slot has the same stats as the rest but zero HP.
        game.form.HP[kFallen].text = "0";
    }

    void Cast(const std::string& key) {
        SlotIndex target = kCaster;
        std::string k = key;
        ExecuteSkill(game, kCaster, target, k);
    }

    // What the caster's box showed at each sound.
    std::vector<std::string> casterBoxAtSound;
};

class FieldEffectsTest : public test::BattleTestOn<Field> {};

TEST_F(FieldEffectsTest, FieldEffectsTakeHoldWithTheirMessagesAndSound) {
    struct Case {
        const char* key;
        int sound;
        bool soundFirst;
        std::string line;
        bool replaces;
        Colour colour;
        int casterTension;
    };
    // Only 静寂 costs the caster tension, 50 down to 43. Only 磁気 replaces the boxes, and it sounds
    // after its message is written.
    const std::vector<Case> cases{
        {"静寂", 10, true, "…………", false, kSilentSnowField, 43},
        {"カリ", 182, true, "暗黒時代に突入！", false, kKaliYugaField, 50},
        {"磁気", 2, false, "MP消費３倍！", true, kMagneticAnomalyField, 50},
        {"灰色", 15, true, "MP消費ゼロ！", false, kGreyCrescentField, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Field field;
        field.game.form.backColour = kKaliYugaField; // a field effect already in force gives way
        field.game.fieldEffectTurns = 3;
        field.f.spirit[kCaster] = 100;
        field.game.partySize = {2, 2};

        field.Cast(c.key);

        // A replacing effect leaves only its own line; the others add theirs below kFirstLine.
        const std::string expected = (c.replaces ? "" : kFirstLine) + c.line + "\r\n";
        for (SlotIndex s : {kCaster, kAlly, kFoe, kOtherFoe})
            EXPECT_EQ(field.Box(s), expected) << "slot " << s;
        // The fallen slot is passed over, so its box keeps the first line.
        EXPECT_EQ(field.Box(kFallen), kFirstLine);
        EXPECT_EQ(field.Sounds(), std::vector<int>{c.sound});
        EXPECT_EQ(field.casterBoxAtSound, std::vector<std::string>{c.soundFirst ? kFirstLine : expected});
        EXPECT_EQ(field.game.form.backColour, c.colour);
        EXPECT_EQ(field.game.fieldEffectTurns, 16); // Int(100 / 49 + 2) x 4 fighters
        EXPECT_EQ(field.f.tension[kCaster], c.casterTension);
    }
}

TEST_F(FieldEffectsTest, AveragingGivesEveryoneOnTheFieldTheMeanHpAndMp) {
    struct Case {
        std::vector<int> hp; // of the caster, a foe and maybe the ally; the others stand aside
        std::vector<int> mp;
        std::string hpAfter;
        std::string mpAfter;
    };
    // Worked: HP 1000 and 500 average to 750, and MP 100 and 51 to 75.5, which shows as 75. With
    // the ally, HP 2100 / 3 = 700 and MP 151 / 3 shows as 50.
    const std::vector<Case> cases{
        {{1000, 500}, {100, 51}, "750", "75"},
        {{1234, 567}, {0, 0}, "900", "0"},
        {{1364, 274}, {3, 3}, "818", "3"}, // tenths summed at single precision: a point short of 819
        {{1000, 500, 600}, {100, 51, 0}, "700", "50"},
    };
    // present takes the first hp.size() slots of this order, so the two-value cases leave the ally
    // aside.
    const std::vector<SlotIndex> order{kCaster, kFoe, kAlly};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpAfter);
        Field field;
        // The other foe is off the field in every case, so it must keep its HP and its box.
        field.game.form.ViewUnder[kOtherFoe].visible = false;
        // The ally is on the field only in the three-value case.
        field.game.form.ViewUnder[kAlly].visible = c.hp.size() > 2;
        const std::vector<SlotIndex> present(order.begin(), order.begin() + static_cast<long>(c.hp.size()));
        for (std::size_t i = 0; i < present.size(); ++i) {
            SetHp(field.game, present[i], c.hp[i]);
            SetMp(field.game, present[i], c.mp[i]);
        }

        field.Cast("神の");

        for (SlotIndex s : present) {
            EXPECT_EQ(field.Hp(s), c.hpAfter) << "slot " << s;
            EXPECT_EQ(field.Mp(s), c.mpAfter) << "slot " << s;
            EXPECT_EQ(field.Box(s), "HP、MP平均化。\r\n") << "slot " << s;
        }
        EXPECT_EQ(field.Hp(kOtherFoe), "1000");
        EXPECT_EQ(field.Box(kOtherFoe), kFirstLine);
        EXPECT_EQ(field.Sounds(), std::vector<int>{16});
    }
}

// Worked: the curse's numbers take the place of base plus equipment. So hpMod is 6666 − (4000 +
// 300), mpMod is 666 − (80 + 20), and attack, defense, speed and spirit are 66 minus 160, 75, 80
// and 33.
TEST_F(FieldEffectsTest, HornCursesEveryUnguardedFighterToFixedNumbersForGood) {
    for (SlotIndex s : {kCaster, kAlly, kFoe, kOtherFoe}) {
        f.baseMaxHp[s] = 4000;
        f.equipHp[s] = 300;
        f.baseMaxMp[s] = 80;
        f.equipMp[s] = 20;
        f.baseAttack[s] = 120;
        f.equipAttack[s] = 40;
        f.baseDefense[s] = 70;
        f.equipDefense[s] = 5;
        f.baseSpeed[s] = 90;
        f.equipSpeed[s] = -10;
        f.baseSpirit[s] = 30;
        f.equipSpirit[s] = 3;
        // Charge and concentration start at 4 so that clearing them on the cursed shows, while the
        // spared foe keeps its 4.
        f.counter(s, kChargeCounter) = 4;
        f.counter(s, kConcentrationCounter) = 4;
    }
    // A guard counter of 1 does not stop the curse; a guard of 2 on the other foe does.
    f.counter(kFoe, kStatusGuardCounter) = 1;
    f.counter(kOtherFoe, kStatusGuardCounter) = 2;
    f.maxHp[kOtherFoe] = 4300;

    Cast("悪魔");

    for (SlotIndex s : {kCaster, kAlly, kFoe}) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(f.hpMod[s], 6666 - 4300);
        EXPECT_EQ(f.mpMod[s], 666 - 100);
        EXPECT_EQ(f.attackMod[s], 66 - 160);
        EXPECT_EQ(f.defenseMod[s], 66 - 75);
        EXPECT_EQ(f.speedMod[s], 66 - 80);
        EXPECT_EQ(f.spiritMod[s], 66 - 33);
        EXPECT_EQ(Hp(s), "6666");
        EXPECT_EQ(Mp(s), "666");
        EXPECT_EQ(f.counter(s, kChargeCounter), 0);
        EXPECT_EQ(f.counter(s, kConcentrationCounter), 0);
        EXPECT_EQ(Box(s), std::string(kFirstLine) + "不吉がもたらされた。\r\n");
        f.attackMod[s] = 500; // what later modifiers do to a cursed fighter
        // Recomputing after that attack modifier of 500 still gives 66 for every stat, so the
        // curse outlasts later changes.
        RecomputeStats(game, s);
        for (const std::int16_t total : {f.attack[s], f.defense[s], f.speed[s], f.spirit[s]})
            EXPECT_EQ(total, 66);
        EXPECT_EQ(f.maxHp[s], 6666);
        EXPECT_EQ(f.maxMp[s], 666);
    }
    EXPECT_EQ(Hp(kOtherFoe), "1000");
    EXPECT_EQ(f.maxHp[kOtherFoe], 4300);
    EXPECT_EQ(f.hpMod[kOtherFoe], 0);
    EXPECT_EQ(f.counter(kOtherFoe, kChargeCounter), 4);
    EXPECT_EQ(Box(kOtherFoe), kFirstLine);
    EXPECT_EQ(Hp(kFallen), "0");
    EXPECT_EQ(Sounds(), std::vector<int>{184});
}

} // namespace
} // namespace vk2
