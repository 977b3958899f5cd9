/*
 * Checks the effect that ApplyWeaponEffect applies after slot 1's attack lands on slot 4, one test
 * per weapon. The fixture gives both slots 4000 HP and level 5, and the target 100 defense and 40
 * spirit. Each test changes only the state its weapon reads, then calls Hit with a weapon name and
 * a technique roll. It checks the target's message box, counters, stats, command or item lists and
 * the sounds played. Looping tests reset what earlier cases changed, because gtest builds the
 * fixture once per test, not once per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/techniques/weapon_effects.h"
#include "game/boxes.h"
#include "game/game.h"
#include "model/types.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// These slot numbers also appear as counter values below, so the expected bonds kActor + 2 = 3 and
// kTarget + 10 = 14 follow from them.
constexpr SlotIndex kActor = 1;
constexpr SlotIndex kTarget = 4;

// The moment after slot 1's たたかう connected on slot 4: the effect of the actor's weapon follows,
// reading the technique roll r.
class WeaponEffectTest : public test::BattleTest {
  protected:
    WeaponEffectTest() {
        for (SlotIndex s : {kActor, kTarget}) {
            f.baseMaxHp[s] = f.maxHp[s] = 4000;
            f.level[s] = 5;
            // SetHp sets the HP the form shows, which the scythe test reads back as the text
            // "4000" or "0".
            SetHp(game, s, 4000);
        }
        f.baseDefense[kTarget] = f.defense[kTarget] = 100;
        f.baseSpirit[kTarget] = f.spirit[kTarget] = 40;
    }

    // The roll is narrowed to 16 bits to fit game.techniqueRoll; every roll used here fits.
    void Hit(const char* weapon, int r) {
        f.weapon[kActor] = weapon;
        game.techniqueRoll = static_cast<std::int16_t>(r);
        ApplyWeaponEffect(game, kActor, kTarget);
    }

    void Commands(SlotIndex s, int count) {
        // Commands only appends, naming the entries 技0, 技1, … in order, so the deletion message
        // names a removed entry by its index.
        for (int i = 0; i < count; ++i) game.form.Command[s].add("技" + std::to_string(i), 0);
    }
};

TEST_F(WeaponEffectTest, RazorCutsOneCommandBetweenTheFirstAndTheLastFour) {
    Commands(kTarget, 6);
    game.form.Command[kTarget].selected = 5;
    // With indices 0 to 5, keeping the first and the last four leaves only index 1 to cut, so the
    // roll cannot change which entry goes.
    Rolls({0.99f}); // with six commands there is one candidate, whatever the roll
    Hit("オッカムの剃刀", 7);
    EXPECT_EQ(Box(kTarget), "「技1」を\r\n削除。\r\n");
    ASSERT_EQ(game.form.Command[kTarget].count(), 5);
    EXPECT_EQ(game.form.Command[kTarget].entries[1].text, "技2");
    // The selection was 5 and an entry before it was removed, so it moves to 4 and still points at
    // 技5.
    EXPECT_EQ(game.form.Command[kTarget].selected, 4) << "the selection stays on its command";
}

TEST_F(WeaponEffectTest, RazorSparesShortListsGuardsAndFrenzy) {
    struct Case {
        const char* name;
        int commands;
        int r;
        int guard;
        const char* actorCommand;
    };
    // Each case changes one thing from a setup that would cut: only five commands, roll 8 where 7
    // cut above, a guard counter of 2, or the actor choosing the アアアアアアアア！！！ command.
    const std::vector<Case> cases{
        {"five commands", 5, 0, 0, "たたかう"},
        {"r = 8", 7, 8, 0, "たたかう"},
        {"full guard", 7, 0, 2, "たたかう"},
        {"frenzy", 7, 0, 0, "アアアアアアアア！！！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Commands appends and the actor's choice changes per case, so both lists are emptied
        // first.
        game.form.Command[kTarget].clear();
        game.form.Command[kActor].clear();
        Commands(kTarget, c.commands);
        Choose(kActor, c.actorCommand);
        f.counter(kTarget, kStatusGuardCounter) = static_cast<std::uint8_t>(c.guard);
        Hit("オッカムの剃刀", c.r);
        EXPECT_EQ(game.form.Command[kTarget].count(), c.commands);
        EXPECT_EQ(Box(kTarget), "");
    }
}

TEST_F(WeaponEffectTest, ScytheReapsLowLevelsWithoutCharms) {
    struct Case {
        const char* name;
        int level;
        int r;
        const char* accessory;
        bool reaped;
    };
    // Level 9 with r = 3 reaps; raising the level to 10, raising the roll to 4, or wearing either
    // accessory each prevents it.
    const std::vector<Case> cases{
        {"level 9, r = 3", 9, 3, "", true},
        {"level 10", 10, 0, "", false},
        {"r = 4", 9, 4, "", false},
        {"charm", 9, 0, "お守り", false},
        {"handkerchief", 9, 0, "アリスのハンカチ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.form.Message[kTarget].text.clear();
        t.platform.sounds.clear();
        SetHp(game, kTarget, 4000);
        f.level[kTarget] = static_cast<std::uint8_t>(c.level);
        f.accessory[kTarget] = c.accessory;
        Hit("デスサイズ", c.r);
        // A reaped target shows HP 0, gets the message and plays sound 180; otherwise HP, message
        // and sounds stay as they were.
        EXPECT_EQ(game.form.HP[kTarget].text, c.reaped ? "0" : "4000");
        EXPECT_EQ(Box(kTarget), c.reaped ? "魂を摘み取った。\r\n" : "");
        EXPECT_EQ(t.platform.sounds, c.reaped ? std::vector<int>{180} : std::vector<int>{});
    }
}

TEST_F(WeaponEffectTest, SlaveMakerBindsByRollOrByTheSleepingHandkerchief) {
    struct Case {
        const char* name;
        int r;
        int proficiency;
        const char* accessory;
        int sleep;
        int targetBond;
        int actorBond;
        const char* order;
    };
    // The order follows r mod 3 when staff proficiency exceeds r × 10: for r = 3 the value 31
    // passes, and for r = 2 the value 20 fails. A sleeping target wearing アリスのハンカチ takes the
    // hand-over order even with r = 13 (mod 3 = 1) and proficiency 0.
    const std::vector<Case> cases{
        {"r mod 3 = 0: hand over", 3, 31, "", 0, kActor + 2, 0, "「装備品を私に捧げなさい」\r\n"},
        {"r mod 3 = 1: attack allies", 1, 11, "", 0, 1, 0, "「仲間を攻撃しなさい」\r\n"},
        {"r mod 3 = 2: protect me", 2, 21, "", 0, 0, kTarget + 10, "「私を守りなさい」\r\n"},
        {"proficiency not above r × 10", 2, 20, "", 0, 0, 0, ""},
        {"sleeping handkerchief, any roll", 13, 0, "アリスのハンカチ", 2, kActor + 2, 0,
         "「装備品を私に捧げなさい」\r\n"},
        {"awake handkerchief", 13, 0, "アリスのハンカチ", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.form.Message[kTarget].text.clear();
        f.counter(kTarget, kBondCounter) = 0;
        f.counter(kActor, kBondCounter) = 0;
        f.proficiency[kActor][kStaff] = static_cast<std::uint8_t>(c.proficiency);
        f.accessory[kTarget] = c.accessory;
        f.counter(kTarget, kSleepCounter) = static_cast<std::uint8_t>(c.sleep);
        Hit("スレイブメーカー", c.r);
        // Hand-over sets the target's bond to kActor + 2 = 3, and attack-allies sets it to 1.
        // Protect-me sets the actor's bond to kTarget + 10 = 14 instead.
        EXPECT_EQ(f.counter(kTarget, kBondCounter), c.targetBond);
        EXPECT_EQ(f.counter(kActor, kBondCounter), c.actorBond);
        EXPECT_EQ(Box(kTarget), c.order);
    }
}

TEST_F(WeaponEffectTest, NewBondReleasesTheOldProtector) {
    // The actor starts as protector of slot 4. A hand-over from r = 0 (0 mod 3) replaces that bond
    // and clears the actor's counter.
    f.counter(kActor, kBondCounter) = kTarget + 10;
    f.proficiency[kActor][kStaff] = 99;
    Hit("スレイブメーカー", 0);
    EXPECT_EQ(f.counter(kActor, kBondCounter), 0);
    EXPECT_EQ(f.counter(kTarget, kBondCounter), kActor + 2);
}

TEST_F(WeaponEffectTest, KillingSabreHastensOnlyAfterAKill) {
    f.timeGauge[kActor] = 100;
    // The target still shows HP 4000, so there is no kill and the gauge stays at 100.
    Hit("キリングサーベル", 0);
    EXPECT_EQ(f.timeGauge[kActor], 100);

    // The kill is read from the HP text on the form, so setting that text to "0" is enough.
    game.form.HP[kTarget].text = "0";
    Hit("キリングサーベル", 0);
    // After a kill the gauge gains 1000 + 2500 = 3500, going from 100 to 3600.
    EXPECT_EQ(f.timeGauge[kActor], 100 + 1000 + 2500);

    // 32000 + 3500 = 35500 is more than a 16-bit counter holds.
    f.timeGauge[kActor] = 32000;
    Hit("キリングサーベル", 0);
    EXPECT_EQ(f.timeGauge[kActor], 32767) << "the time counter saturates instead of overflowing";
}

TEST_F(WeaponEffectTest, ParadoxBreaksEveryBarrierAtOnce) {
    // With no barrier counters set, the spear writes no message and plays no sound.
    Hit("パラドクス", 0);
    EXPECT_EQ(Box(kTarget), "");
    EXPECT_TRUE(t.platform.sounds.empty());

    f.counter(kTarget, kWardCounter) = 3; // the ward is no barrier the spear breaks
    f.counter(kTarget, kLemonBarrierCounter) = 2;
    f.counter(kTarget, kMirrorCounter) = 5;
    Hit("パラドクス", 0);
    // Each broken barrier gets its own line, lemon barrier before mirror, and both counters drop
    // to 0 however high they were. One sound, 4, plays for the whole break.
    EXPECT_EQ(Box(kTarget), "レモンバリアー\r\n鏡\r\nを打ち破った。\r\n");
    EXPECT_EQ(f.counter(kTarget, kLemonBarrierCounter), 0);
    EXPECT_EQ(f.counter(kTarget, kMirrorCounter), 0);
    EXPECT_EQ(f.counter(kTarget, kWardCounter), 3);
    EXPECT_EQ(t.platform.sounds, std::vector<int>{4});
}

TEST_F(WeaponEffectTest, RabbitPestleTurnsTheTargetIntoACake) {
    struct Case {
        const char* name;
        int items;
        int r;
        bool cake;
    };
    // A cake needs r = 1 and room in the actor's item list: r = 2 fails, and so does a list that
    // already holds ten items.
    const std::vector<Case> cases{
        {"r = 1", 9, 1, true},
        {"r = 2", 0, 2, false},
        {"ten items", 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken by reference, so the checks below see the item the effect appends to the actor's
        // list.
        ListBox& items = game.form.Item[kActor];
        items.clear();
        for (int i = 0; i < c.items; ++i) items.add("薬草", kItemConsumable);
        SetHp(game, kTarget, 4000);
        game.form.Message[kTarget].text.clear();
        Hit("うさぎの杵", c.r);
        // A cake drops the target's HP to 0 and appends うさぎ餅 at the end of the actor's items,
        // taking 9 items to 10.
        EXPECT_EQ(HpOf(game, kTarget) == 0, c.cake);
        EXPECT_EQ(items.count(), c.items + (c.cake ? 1 : 0));
        if (c.cake) {
            EXPECT_EQ(items.entries.back(), (ListEntry{"うさぎ餅", kItemConsumable}));
        }
        EXPECT_EQ(Box(kTarget), c.cake ? "うさぎ餅に変化した。\r\n" : "");
    }
}

TEST_F(WeaponEffectTest, SandBlindsOnLowRolls) {
    // With r = 9 the counter goes from 1 to 4 and the status picture becomes visible; at r = 10
    // nothing changes.
    f.counter(kTarget, kBlindnessCounter) = 1;
    Hit("一握の砂", 9);
    EXPECT_EQ(f.counter(kTarget, kBlindnessCounter), 4);
    EXPECT_TRUE(game.form.StPic[kTarget].visible);
    EXPECT_EQ(Box(kTarget), "砂が目に入った！\r\n");

    Hit("一握の砂", 10);
    EXPECT_EQ(f.counter(kTarget, kBlindnessCounter), 4);
}

TEST_F(WeaponEffectTest, ScalpelMarksOnce) {
    Hit("忘れられたメス", 0);
    // The message box is not cleared between the two hits, so one line after both shows the second
    // hit added nothing. The counter holds the marking slot plus one, here 2.
    Hit("忘れられたメス", 0);
    EXPECT_EQ(f.counter(kTarget, kBloodMarkCounter), kActor + 1);
    EXPECT_EQ(Box(kTarget), "鮮血の痕を刻んだ！\r\n");
}

TEST_F(WeaponEffectTest, KurikaraTradesHalfTheDefenseForAQuarterInSpirit) {
    f.counter(kTarget, kStatusGuardCounter) = 2; // no guard keeps it off
    Hit("倶利伽羅不動", 0);
    EXPECT_EQ(Box(kTarget), "守備力半減！\r\n精神力 25アップ。\r\n");
    // Defense halves from 100 to 50, while spirit rises by 25, from 40 to 65.
    EXPECT_EQ(f.defense[kTarget], 50);
    EXPECT_EQ(f.spirit[kTarget], 65);
}

TEST_F(WeaponEffectTest, OrdinaryWeaponDoesNothing) {
    // A weapon with no special effect leaves the message box and HP as they were.
    Hit("ロングソード", 0);
    EXPECT_EQ(Box(kTarget), "");
    EXPECT_EQ(game.form.HP[kTarget].text, "4000");
}

} // namespace
} // namespace vk2
