/*
 * Tests the curse techniques through ExecuteTechnique, driving each outcome with scripted dice.
 * CurseTest puts four slots on the field at level 5, spirit 40 and 1000 HP, and colours their
 * marks so the multi-target curses know whom to try. Use queues the technique's own roll and any
 * further rolls, runs the command from slot 0 at slot 3, and returns the target variable
 * afterwards, because a backfire redirects it to the actor. Reset clears a slot's box, HP text and
 * every counter between table cases. Results are read from boxes, HP text, counters, control
 * visibility and the last sound played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/recovery.h"
#include "battle/techniques/curses.h"
#include "battle/techniques/execute_technique.h"
#include "core/colour.h"
#include "form/menus.h"
#include "game/game.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slot 0 uses the technique on slot 3. Slots 3 and 4 carry white marks, slot 5 a grey one.
// Everyone is level 5 with spirit 40 and 1000 HP.
constexpr SlotIndex kActor = 0;
constexpr SlotIndex kFoe = 3;
constexpr SlotIndex kSecondFoe = 4;
constexpr SlotIndex kGreyFoe = 5;

class CurseTest : public test::BattleTest {
  protected:
    CurseTest() {
        // One member on slot 0's side and three on the other side, matching the slots placed on
        // the field below.
        game.partySize = {1, 3};
        for (SlotIndex s : {kActor, kFoe, kSecondFoe, kGreyFoe}) {
            f.level[s] = 5;
            f.spirit[s] = 40;
            game.form.HP[s].text = "1000";
            // Border 0 and hidden cursors give every slot the same starting state; the tests below
            // read a border of 1 as fallen or removed.
            game.form.ViewFrame[s].borderStyle = 0;
            game.form.Cursor[s].visible = false;
        }
        test::PutOnField(game, {kActor, kFoe, kSecondFoe, kGreyFoe});
        // Only the white marks are treated as targets by the curses that try several fighters; the
        // grey slot is expected to be skipped and to draw no roll.
        Mark(kFoe, kWhite);
        Mark(kSecondFoe, kWhite);
        Mark(kGreyFoe, Rgb(96, 96, 96));
    }

    // The technique's own roll r first, then the further rolls it draws; returns the final target.
    SlotIndex Use(const std::string& command, int r, std::vector<int> more = {}, int sides = 16) {
        RollOf(r);
        for (int roll : more) RollOf(roll, sides);
        // key and target are local variables passed into ExecuteTechnique; target is read back
        // because a backfire changes it to the actor.
        std::string key = command;
        SlotIndex target = kFoe;
        ExecuteTechnique(game, kActor, target, key);
        return target;
    }

    void Reset(SlotIndex s) {
        game.form.Message[s].text.clear();
        game.form.HP[s].text = "1000";
        // Every counter is zeroed, so a contract, proposition or sleep count left by one case
        // cannot affect the next.
        for (int k = 0; k < kCounters; ++k) f.counter(s, k) = 0;
    }
};

// --- The contract and the proposition -----------------------------------------------------------

TEST_F(CurseTest, ContractProclaimsTheOutcomeItStores) {
    struct Case {
        int r;
        int contract;
        const char* box;
    };
    const std::vector<Case> cases{
        {0, 1, "汝死せり時、その仲間に\r\n堕天使の羽根を与える…\r\n"},
        {5, 2, "汝死せり時、その仲間に\r\nデスサイズを与える…\r\n"},
        {11, 4, "汝死せり時、その仲間に\r\n悪魔の角笛を与える…\r\n"},
        {12, 5, "汝死せり時、\r\nその仇を道連れに…\r\n"},
        {15, 6, "汝死せり時、\r\n仇なす者達に呪いを…\r\n"},
    };
    // On the technique's roll, 0 stores contract 1, 5 stores 2, 11 stores 4, 12 stores 5 and 15
    // stores 6. Each message matches the stored contract.
    for (const Case& c : cases) {
        SCOPED_TRACE("r=" + std::to_string(c.r));
        Reset(kFoe);
        f.counter(kFoe, kDeathContractCounter) = 3; // a new contract replaces the old
        Use("死神", c.r);
        EXPECT_EQ(f.counter(kFoe, kDeathContractCounter), c.contract);
        EXPECT_EQ(Box(kFoe), c.box);
    }
    // Checked once after the loop, so only the last use's sound is compared.
    EXPECT_EQ(t.platform.sounds.back(), 181);
}

TEST_F(CurseTest, PropositionSetsTaskAndTurnsByTheRoll) {
    struct Case {
        int r;
        int proposition;
        const char* box;
    };
    const std::vector<Case> cases{
        {1, 13, " 3ターン以内に\r\n会心の一撃を出さなければ\r\n即死亡！\r\n"},
        {7, 25, " 5ターンの間、\r\n一度でもアイテムを使ったら\r\n即死亡！\r\n"},
        {10, 34, " 4ターンの間、\r\n一度でも眠ったら\r\n即死亡！\r\n"},
        {12, 42, " 2ターン以内に\r\n敵に薬草を使わなければ\r\n即死亡！\r\n"},
    };
    // Rolls 1, 7, 10 and 12 store propositions 13, 25, 34 and 42. In each case the value's last
    // digit equals the turn count shown in the message.
    for (const Case& c : cases) {
        SCOPED_TRACE("r=" + std::to_string(c.r));
        Reset(kFoe);
        Use("世の", c.r);
        EXPECT_EQ(f.counter(kFoe, kPropositionCounter), c.proposition);
        EXPECT_EQ(Box(kFoe), c.box);
    }
    EXPECT_EQ(t.platform.sounds.back(), 22);
}

// --- Birth, age, sickness and death -------------------------------------------------------------

TEST_F(CurseTest, WheelLandsOnBirthAgeOrDeathUnlessGuardedOrProtected) {
    struct Case {
        int r;
        int level;
        int guard;
        const char* accessory;
        const char* box;
        int levelAfter;
        int ageing;
        const char* hp;
    };
    const std::vector<Case> cases{
        {3, 5, 1, "", "「生」！\r\nレベル０まで若返った。\r\n", 0, 0, "1000"},
        {3, 10, 0, "", "ミス！\r\n", 10, 0, "1000"},
        {5, 5, 2, "", "ミス！\r\n", 5, 0, "1000"},
        {1, 5, 0, "", "ミス！\r\n", 5, 0, "1000"}, // below the first spoke
        {6, 5, 1, "", "「老」！\r\n急速に老化が始まる…\r\n", 5, 1, "1000"},
        {9, 5, 2, "", "ミス！\r\n", 5, 0, "1000"},
        {14, 9, 2, "", "「死」！\r\n…………\r\n", 9, 0, "0"}, // the guard does not stop death
        {15, 10, 0, "", "ミス！\r\n", 10, 0, "1000"},
        {15, 5, 0, "お守り", "ミス！\r\n", 5, 0, "1000"},
        {14, 5, 0, "アリスのハンカチ", "ミス！\r\n", 5, 0, "1000"},
    };
    // Roll 3 gives birth, which sets level 0. Roll 6 gives age, which sets the ageing counter to
    // 1. Roll 14 gives death, which shows HP 0. Roll 1 misses. Guard 1 does not stop birth or age,
    // and guard 2 turns rolls 5 and 9 into misses, yet at roll 14 death still lands on a guarded
    // level 9. Level 10 misses at rolls 3 and 15, and either accessory makes rolls 15 and 14 miss.
    for (const Case& c : cases) {
        SCOPED_TRACE("r=" + std::to_string(c.r) + " level=" + std::to_string(c.level));
        Reset(kFoe);
        f.level[kFoe] = static_cast<std::uint8_t>(c.level);
        f.counter(kFoe, kStatusGuardCounter) = static_cast<std::uint8_t>(c.guard);
        f.accessory[kFoe] = c.accessory;
        Use("生老", c.r);
        EXPECT_EQ(Box(kFoe), c.box);
        EXPECT_EQ(f.level[kFoe], c.levelAfter);
        EXPECT_EQ(f.counter(kFoe, kAgeingCounter), c.ageing);
        EXPECT_EQ(game.form.HP[kFoe].text, c.hp);
    }
    // Only the last use's sound is compared.
    EXPECT_EQ(t.platform.sounds.back(), 190);
}

// Five draws of 0-7 pick among counters 18-25: madness, oil twice, sleep and confusion here. Oil,
// confusion and ageing only ever read 0 or 1 afterwards.
TEST_F(CurseTest, SicknessHeapsAfflictionsAndCondemnsASleeperUnderTheProposition) {
    f.counter(kFoe, kConfusionCounter) = 2;
    // 34 is the proposition that roll 10 set in the proposition test. Being put to sleep here
    // changes it to 10 and shows the status icon.
    f.counter(kFoe, kPropositionCounter) = 34;
    // Roll 10 lands on sickness. The five further draws use 8 sides to pick the counters. A single
    // hit leaves madness and sleep at 3, and the preset confusion of 2 ends at 1.
    Use("生老", 10, {0, 4, 4, 5, 6}, 8);
    EXPECT_EQ(f.counter(kFoe, kMadnessCounter), 3);
    EXPECT_EQ(f.counter(kFoe, kOilCounter), 1);
    EXPECT_EQ(f.counter(kFoe, kSleepCounter), 3);
    EXPECT_EQ(f.counter(kFoe, kConfusionCounter), 1);
    EXPECT_EQ(f.counter(kFoe, kAgeingCounter), 0);
    EXPECT_EQ(f.counter(kFoe, kPropositionCounter), 10);
    EXPECT_TRUE(game.form.StPic[kFoe].visible);
    EXPECT_EQ(Box(kFoe), "「病」！\r\n数々の病魔に襲われた。\r\n");
}

TEST_F(CurseTest, SicknessLetsAPartlyGuardedSleeperWakeAndKeepItsProposition) {
    // Guard 1 leaves sleep at 0 despite five sleep draws, so the proposition stays 34 and nothing
    // is condemned.
    f.counter(kFoe, kStatusGuardCounter) = 1;
    f.counter(kFoe, kPropositionCounter) = 34;
    Use("生老", 13, {5, 5, 5, 5, 5}, 8);
    EXPECT_EQ(f.counter(kFoe, kSleepCounter), 0);
    EXPECT_EQ(f.counter(kFoe, kPropositionCounter), 34);
}

// --- Spiriting away -----------------------------------------------------------------------------

TEST_F(CurseTest, SpiritingAwayEmptiesTheTargetsSlotWithoutStoppingTheBattle) {
    // The phase is set to the running clock to check that removing a foe leaves the battle
    // running. The poison counter, time gauge, file path and caption are seeded so each can be
    // seen cleared. Roll 5 removes the target: its under view, HP and tension bar are hidden, its
    // border becomes 1, and the slot's close menu item is disabled.
    game.phase = kPhaseClockRuns;
    f.counter(kFoe, kPoisonCounter) = 4;
    f.timeGauge[kFoe] = 700;
    f.filePath[kFoe] = "foe.png";
    game.form.Chara[kFoe].caption = "foe";
    const SlotIndex target = Use("神隠", 5);
    EXPECT_EQ(target, kFoe);
    EXPECT_EQ(Box(kFoe), "消滅した…\r\n");
    EXPECT_FALSE(game.form.ViewUnder[kFoe].visible);
    EXPECT_EQ(game.form.ViewFrame[kFoe].borderStyle, 1);
    EXPECT_FALSE(game.form.HP[kFoe].visible);
    EXPECT_FALSE(game.form.TGage[kFoe].visible);
    EXPECT_EQ(f.counter(kFoe, kPoisonCounter), 0);
    EXPECT_EQ(f.timeGauge[kFoe], 0);
    EXPECT_EQ(f.filePath[kFoe], "");
    EXPECT_EQ(game.form.Chara[kFoe].caption, "");
    EXPECT_FALSE(game.form.menus.find("mnuClose", MenuIndexOfSlot(kFoe))->enabled);
    EXPECT_EQ(game.phase, kPhaseClockRuns);
    EXPECT_EQ(game.form.ReadyGo.caption, "戦闘開始！");
    EXPECT_EQ(t.platform.sounds.back(), 15);
}

TEST_F(CurseTest, SpiritingAwayMissesOnAMiddleRollOrAProtectedTargetAndBackfiresOnAHighOne) {
    struct Case {
        int r;
        int level;
        const char* accessory;
        SlotIndex target;
    };
    const std::vector<Case> cases{
        {6, 5, "", kFoe},
        {12, 5, "", kFoe},
        {0, 10, "", kFoe},
        {0, 5, "お守り", kFoe},
        {0, 5, "アリスのハンカチ", kFoe},
        {13, 5, "", kActor}, // the actor's own box shows the miss
    };
    // Rolls 6 and 12 miss, and so do level 10 and either accessory even at roll 0. Roll 13 turns
    // the technique on the actor, which then also misses. Neither slot is removed in any case.
    for (const Case& c : cases) {
        SCOPED_TRACE("r=" + std::to_string(c.r));
        Reset(kFoe);
        // The actor is reset too, because the backfire case writes its miss into the actor's box.
        Reset(kActor);
        f.level[kFoe] = static_cast<std::uint8_t>(c.level);
        f.accessory[kFoe] = c.accessory;
        EXPECT_EQ(Use("神隠", c.r), c.target);
        EXPECT_EQ(Box(c.target), "ミス！\r\n");
        EXPECT_TRUE(game.form.ViewUnder[kFoe].visible);
        EXPECT_TRUE(game.form.ViewUnder[kActor].visible);
    }
}

// A side whose other members a technique had hidden gets them back when one of it leaves; a
// fallen member (single border) stays hidden.
TEST_F(CurseTest, WithdrawalBringsHiddenMembersBack) {
    // Index 1 of separatedMember starts at 0, and the withdrawal records the leaving slot 3 there.
    // The grey slot's border of 1 marks it fallen, so it stays hidden while slot 4 returns. The
    // withdrawal text ends without a line break.
    game.separatedMember[1] = 0;
    game.form.ViewUnder[kSecondFoe].visible = false;
    game.form.ViewUnder[kGreyFoe].visible = false;
    game.form.ViewFrame[kGreyFoe].borderStyle = 1;
    game.form.Exi.visible = true;
    WithdrawDuringAction(game, kFoe);
    EXPECT_TRUE(game.form.ViewUnder[kSecondFoe].visible);
    EXPECT_FALSE(game.form.ViewUnder[kGreyFoe].visible);
    EXPECT_EQ(game.separatedMember[1], 3);
    EXPECT_EQ(Box(kFoe), "退場！");
}

// --- The killing techniques ---------------------------------------------------------------------

// Spirit 40 against 60: a roll of 1 wins (62.4), a roll of 2 loses (58.4). The grey-marked slot
// is left alone and draws no roll.
TEST_F(CurseTest, StrangleTriesEachWhiteMarkedFighterOnItsOwnRoll) {
    f.spirit[kFoe] = f.spirit[kSecondFoe] = f.spirit[kGreyFoe] = 60;
    // The technique's own roll is 15; the further rolls 1 and 2 go to slots 3 and 4 in that order.
    Use("死の", 15, {1, 2});
    EXPECT_EQ(game.form.HP[kFoe].text, "0");
    EXPECT_EQ(Box(kFoe), "息の根を止めた。\r\n");
    EXPECT_EQ(game.form.HP[kSecondFoe].text, "1000");
    EXPECT_EQ(Box(kSecondFoe), "ミス！\r\n");
    // The grey-marked slot gets no message at all, not even a miss.
    EXPECT_EQ(Box(kGreyFoe), "");
    EXPECT_EQ(t.platform.sounds.back(), 191);
}

TEST_F(CurseTest, StrangleNeverKillsTheProtected) {
    // Level 10 and the charm each block the kill even though every roll is 0.
    f.level[kFoe] = 10;
    f.accessory[kSecondFoe] = "お守り";
    Use("死の", 0, {0, 0});
    EXPECT_EQ(Box(kFoe), "ミス！\r\n");
    EXPECT_EQ(Box(kSecondFoe), "ミス！\r\n");
    EXPECT_EQ(game.form.HP[kFoe].text, "1000");
    EXPECT_EQ(game.form.HP[kSecondFoe].text, "1000");
}

TEST_F(CurseTest, BurialKillsOnALowRollAndBuriesAliveOtherwise) {
    struct Case {
        int r;
        int guard;
        int level;
        const char* accessory;
        int sleepBefore;
        const char* hp;
        int sleepAfter;
        const char* box;
    };
    const std::vector<Case> cases{
        {4, 0, 5, "", 0, "0", 0, "息の根を止めた。\r\n"},
        {10, 0, 5, "", 0, "0", 0, "息の根を止めた。\r\n"},
        {11, 0, 5, "", 0, "1000", 5, "眠りに落ちた。\r\n"},
        {11, 1, 5, "", 0, "1000", 0, "ミス！\r\n"}, // a guarded target is not buried alive
        {4, 0, 10, "", 0, "1000", 0, "ミス！\r\n"},
        {4, 0, 5, "お守り", 0, "1000", 0, "ミス！\r\n"},
        {4, 2, 5, "アリスのハンカチ", 0, "1000", 5, "眠りに落ちた。\r\n"},
        {15, 0, 5, "", 2, "1000", 2, "眠っている…\r\n"},
    };
    // Rolls 4 and 10 kill, and 11 and up bury alive with sleep 5. Guard 1 blocks burial alive.
    // Level 10 and the charm block the kill at roll 4, while the handkerchief with guard 2 ends in
    // sleep 5 instead of death. A target already asleep at 2 keeps its count and gets a different
    // message.
    for (const Case& c : cases) {
        SCOPED_TRACE("r=" + std::to_string(c.r) + " guard=" + std::to_string(c.guard));
        Reset(kFoe);
        f.counter(kFoe, kStatusGuardCounter) = static_cast<std::uint8_t>(c.guard);
        f.level[kFoe] = static_cast<std::uint8_t>(c.level);
        f.accessory[kFoe] = c.accessory;
        f.counter(kFoe, kSleepCounter) = static_cast<std::uint8_t>(c.sleepBefore);
        Use("土葬", c.r);
        EXPECT_EQ(game.form.HP[kFoe].text, c.hp);
        EXPECT_EQ(f.counter(kFoe, kSleepCounter), c.sleepAfter);
        EXPECT_EQ(Box(kFoe), c.box);
    }
}

TEST_F(CurseTest, BurialAliveCondemnsASleeperUnderTheProposition) {
    // Roll 12 buries alive, and the sleep it causes changes proposition 32 to 10 and shows the
    // status icon.
    f.counter(kFoe, kPropositionCounter) = 32;
    Use("土葬", 12);
    EXPECT_EQ(f.counter(kFoe, kPropositionCounter), 10);
    EXPECT_TRUE(game.form.StPic[kFoe].visible);
}

} // namespace
} // namespace vk2
