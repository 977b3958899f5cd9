/*
 * Checks the battle clock and the start of a turn. BattleClockTick runs passes that add to time
 * gauges until one passes 1000, then gives the turn to the largest gauge, and the mad and
 * hand-over tests show it carrying the action out too. StartOfTurnUpkeep counts down timed
 * effects, applies the chosen command and reports whether the turn is skipped. StartBattle and
 * CheckSidesReady open a battle. ClockTest starts each test with an empty field and the clock
 * running, and FinishAction ends the current action so ticks can be chained.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/clock.h"
#include "battle/counters.h"
#include "play/manual_input.h"
#include "play/turns.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// A running battle with an empty field; Enter puts fighters on it.
class ClockTest : public test::BattleTest {
  protected:
    ClockTest() { ClearField(); }

    // A fighter is on the field when its ViewUnder frame is visible, so hiding them all empties
    // it.
    void ClearField() {
        for (Frame& picture : game.form.ViewUnder) picture.visible = false;
        f.timeGauge.fill(0);
        game.phase = kPhaseClockRuns;
    }

    // Base and current stats are set equal, and the HP and MP boxes show the maxima.
    void Enter(SlotIndex s, int speed, int gauge = 0, int tension = 0) {
        const auto i = static_cast<std::size_t>(s);
        game.form.ViewUnder[i].visible = true;
        f.baseSpeed[i] = f.speed[i] = static_cast<std::int16_t>(speed);
        f.baseAttack[i] = f.attack[i] = 100;
        f.baseSpirit[i] = f.spirit[i] = 80;
        f.baseMaxHp[i] = f.maxHp[i] = 300;
        f.baseMaxMp[i] = f.maxMp[i] = 50;
        game.form.HP[i].text = "300";
        game.form.MP[i].text = "50";
        game.form.ViewFrame[i].borderStyle = 0;
        f.timeGauge[i] = static_cast<std::int16_t>(gauge);
        f.tension[i] = static_cast<std::uint8_t>(tension);
        f.weapon[i] = "木の棒";
        game.form.Command[i].clear();
        // Tests pick commands by position in this list: 1 for charge, 2 for concentration, 3 for
        // meditation and 0 for the basic attack.
        for (const char* command : {"たたかう", "気合ため", "精神統一", "瞑想", "アイテム使用",
                                    "アイテムをわたす", "後退", "ぼうぎょ"})
            game.form.Command[i].add(command, 0);
    }

    // What the end of an action does to the clock.
    void FinishAction() {
        // The acting slot pays kTurnCost off its gauge and the clock runs again, so the next tick
        // can be taken.
        f.timeGauge[static_cast<std::size_t>(ActingSlot(game.phase))] -= kTurnCost;
        game.phase = kPhaseClockRuns;
    }
};

TEST_F(ClockTest, TheLargestCounterPast1000ActsAndTheLowestSlotBreaksTies) {
    struct Fighter {
        SlotIndex slot;
        int gauge;
        bool onField = true;
    };
    struct Case {
        const char* name;
        std::vector<Fighter> fighters;
        int phase;
    };
    // Fighters enter with speed 0, so a pass adds 10. Slot 1 at 1050 beats slot 4 at 1020, and
    // with 1001 each, slot 2 beats slot 5. One pass takes slot 0 from 995 to 1005, while slot 3
    // reaches only 1000, which is not past. An off-field 1500 stops the on-field 1100 from acting.
    const std::vector<Case> cases = {
        {"largest first", {{4, 1020}, {1, 1050}}, TurnPhase(1)},
        {"equal counters", {{5, 1001}, {2, 1001}}, TurnPhase(2)},
        {"1000 is not past", {{0, 995}, {3, 990}}, TurnPhase(0)},
        {"a larger counter off the field holds everyone back",
         {{0, 1500, false}, {3, 1100}},
         kPhaseClockRuns},
    };
    for (const Case& c : cases) {
        ClearField();
        for (const Fighter& fighter : c.fighters) {
            Enter(fighter.slot, 0, fighter.gauge);
            // Visibility is set after Enter so a fighter can keep its gauge while off the field.
            game.form.ViewUnder[static_cast<std::size_t>(fighter.slot)].visible = fighter.onField;
        }
        BattleClockTick(game);
        EXPECT_EQ(game.phase, c.phase) << c.name;
    }
}

TEST_F(ClockTest, TimePassesInJumpsAndTensionAddsHalfToEveryStep) {
    Enter(0, 100, 0, 50);
    Enter(3, 60, 0, 50);
    struct Turn {
        int phase;
        int gauge0;
        int gauge3;
    };
    // Each pass adds speed + 10 + tension / 2, which is 135 for slot 0 and 95 for slot 3. Eight
    // passes give 1080 and 760. Slot 0 pays down to 80, and three passes give 485 and 1045. Slot 3
    // pays down to 45, and four passes give 1025 and 425.
    for (const Turn& turn :
         {Turn{TurnPhase(0), 1080, 760}, Turn{TurnPhase(3), 485, 1045}, Turn{TurnPhase(0), 1025, 425}}) {
        BattleClockTick(game);
        EXPECT_EQ(game.phase, turn.phase);
        EXPECT_EQ(f.timeGauge[0], turn.gauge0);
        EXPECT_EQ(f.timeGauge[3], turn.gauge3);
        FinishAction();
    }
}

TEST_F(ClockTest, PassesRepeatUntilACounterPasses1000In16BitArithmetic) {
    struct Case {
        int speed;
        int tension;
        std::uint8_t step;
        int start;
        int end;
    };
    for (const Case& c : {
             Case{0, 51, 5, 961, 1001},     // 25 + 10 + 5 per pass
             Case{0, 51, 5, 960, 1040},     // reaching 1000 is not enough
             Case{32000, 0, 0, 900, 31394}, // 32910 wraps to -32626, then -616, then 31394
         }) {
        game.phase = kPhaseClockRuns;
        Enter(0, c.speed, c.start, c.tension);
        // The step counter's value is added to each pass, the 5 in the first two cases.
        Counter(0, kStepCounter) = c.step;
        BattleClockTick(game);
        EXPECT_EQ(f.timeGauge[0], c.end) << c.start;
        // However many passes it takes, the tick ends with slot 0 acting.
        EXPECT_EQ(game.phase, TurnPhase(0));
    }
}

TEST_F(ClockTest, OnlyTheWindowWidePartsRunWithoutABattle) {
    game.phase = kPhaseNoBattle;
    Enter(0, 50, 990);
    // With the window inactive a space is appended to the caption; it goes again once the window
    // is active.
    t.platform.ownWindowActive = false;
    Counter(0, kMadnessCounter) = 1;
    Counter(0, kSleepCounter) = 1;
    f.statusIconIndex[0] = 3;
    game.form.StPic[1].visible = false;

    BattleClockTick(game);

    EXPECT_EQ(game.form.caption, "Vellumark2 ");
    // The picture shows the stored index 3, after which the stored index becomes 8. The hidden
    // picture of slot 1 shows -1.
    EXPECT_EQ(game.form.StPic[0].picture, 3);
    EXPECT_EQ(f.statusIconIndex[0], 8);
    EXPECT_EQ(game.form.StPic[1].picture, -1);
    // Without a battle the gauge and the phase stay as they were.
    EXPECT_EQ(f.timeGauge[0], 990);
    EXPECT_EQ(game.phase, kPhaseNoBattle);

    t.platform.ownWindowActive = true;
    BattleClockTick(game);
    EXPECT_EQ(game.form.caption, "Vellumark2");
}

TEST_F(ClockTest, StoppedMusicStartsAgain) {
    struct Case {
        std::uint8_t playing;
        const char* answer;
        std::vector<std::string> commands;
    };
    // While music is marked as playing, the tick asks for its status and restarts it from 0 only
    // on the answer stopped. When it is not marked, nothing is sent.
    for (const Case& c : {
             Case{1, "stopped", {"Status bgm mode", "play bgm from 0"}},
             Case{1, "playing", {"Status bgm mode"}},
             Case{0, "stopped", {}},
         }) {
        t.platform.musicCommands.clear();
        game.musicPlaying = c.playing;
        t.platform.musicAnswers["Status bgm mode"] = c.answer;
        game.phase = kPhaseNoBattle;
        BattleClockTick(game);
        EXPECT_EQ(t.platform.musicCommands, c.commands) << int{c.playing} << ' ' << c.answer;
    }
}

TEST_F(ClockTest, TurnStartCountsDownTimedEffects) {
    struct Case {
        int k;
        std::uint8_t start;
        std::uint8_t left;
        const char* message;
    };
    // Madness at 100 does not count down. Stat lock drops by one from 32, ends at once from 31 and
    // stays put at 30. The wet counter is cleared silently and poison is left alone. The rest drop
    // by one and print their line on reaching 0.
    for (const Case& c : {
             Case{kMadnessCounter, 100, 100, ""},
             Case{kMadnessCounter, 5, 4, ""},
             Case{kMadnessCounter, 1, 0, "理性を取り戻した。\r\n"},
             Case{kHiddenCounter, 1, 0, "姿を現した。\r\n"},
             Case{kElectrifiedCounter, 1, 0, "帯電の効力が切れた。\r\n"},
             Case{kBlindnessCounter, 1, 0, "視界を取り戻した。\r\n"},
             Case{kSleepCounter, 1, 0, "目を覚ました。\r\n"},
             Case{kPropositionCounter, 23, 22, ""},
             Case{kHolyVoidCounter, 10, 9, ""},
             Case{kHolyVoidCounter, 1, 0, "ホーリーヴォイドの\r\n効力が切れた。\r\n"},
             Case{kStatLockCounter, 32, 31, ""},
             Case{kStatLockCounter, 31, 0, "クラムボンの\r\n効力が切れた。\r\n"},
             Case{kStatLockCounter, 30, 30, ""},
             Case{kWetCounter, 7, 0, ""},
             Case{kPoisonCounter, 5, 5, ""},
             Case{kMirrorCounter, 1, 0, "鏡の効力が切れた。\r\n"},
         }) {
        Enter(2, 50, 1100);
        // All counters are zeroed and the box cleared for each case, so only the effect under test
        // can act or print.
        f.statusCounters.fill(0);
        Box(2).clear();
        Counter(2, c.k) = c.start;

        // False means the fighter still takes the turn.
        EXPECT_FALSE(StartOfTurnUpkeep(game, 2)) << c.k << '=' << int{c.start};
        EXPECT_EQ(Counter(2, c.k), c.left) << c.k << '=' << int{c.start};
        EXPECT_EQ(Box(2), c.message) << c.k << '=' << int{c.start};
    }
}

TEST_F(ClockTest, ParalysisAndSleepSkipTurnsUntilTheyEnd) {
    struct Case {
        int k;
        std::uint8_t start;
        const char* skipLine;
        const char* endLine;
    };
    for (const Case& c : {
             Case{kParalysisCounter, 2, "身体が動かない…\r\n", ""},
             Case{kParalysisCounter, 3, "身体が動かない…\r\n", "麻痺が解けた。\r\n"},
             Case{kSleepCounter, 2, "眠っている…\r\n", ""},
             Case{kSleepCounter, 3, "眠っている…\r\n", "目を覚ました。\r\n"},
         }) {
        Enter(1, 50, 1100);
        t.platform.pauses.clear();
        Box(1).clear();
        Counter(1, c.k) = c.start;

        // True means the turn is skipped: one line, the gauge cut from 1100 to 100, one 400 pause
        // and the counter lowered by 2.
        EXPECT_TRUE(StartOfTurnUpkeep(game, 1)) << c.k << '=' << int{c.start};
        EXPECT_EQ(Box(1), c.skipLine);
        EXPECT_EQ(f.timeGauge[1], 100);
        EXPECT_EQ(t.platform.pauses, std::vector<int>{400});
        EXPECT_EQ(Counter(1, c.k), c.start - 2);

        Box(1).clear();
        // From 2 the effect already ended silently on the skipped turn. From 3 it stands at 1,
        // ends now with its line, and the turn is taken.
        EXPECT_FALSE(StartOfTurnUpkeep(game, 1)) << c.k << '=' << int{c.start};
        EXPECT_EQ(Box(1), c.endLine);
        EXPECT_EQ(Counter(1, c.k), 0);
    }
}

TEST_F(ClockTest, ASkippedTurnPassesTheTickToTheNextCandidate) {
    // Slot 0 is asleep with the larger gauge, so the tick skips it, lowering its counter from 5 to
    // 3 and leaving it at 110, and the same tick hands the turn to slot 3.
    Enter(0, 0, 1100);
    Enter(3, 0, 1050);
    Counter(0, kSleepCounter) = 5;

    BattleClockTick(game);

    EXPECT_EQ(game.phase, TurnPhase(3));
    EXPECT_EQ(f.timeGauge[0], 110);
    EXPECT_EQ(Counter(0, kSleepCounter), 3);
}

TEST_F(ClockTest, ChargeAndConcentrationHoldForExactlyOneTurn) {
    struct Case {
        int entry;
        int k;
        std::uint8_t amount;
        // A pointer to the stat each case checks, so one body serves both charge and
        // concentration.
        const PerSlot<std::int16_t> FighterTable::*ability;
        int boosted;
        int plain;
    };
    for (const Case& c : {
             // Charge adds 10 x 14 to attack 100, and concentration adds 8 x 15 to spirit 80.
             Case{1, kChargeCounter, 10, &FighterTable::attack, 100 + 10 * 14, 100},
             Case{2, kConcentrationCounter, 8, &FighterTable::spirit, 80 + 8 * 15, 80},
         }) {
        Enter(4, 50);
        game.form.Command[4].selected = c.entry;
        StartOfTurnUpkeep(game, 4);
        EXPECT_EQ(Counter(4, c.k), c.amount);
        EXPECT_EQ((f.*c.ability)[4], c.boosted);

        StartOfTurnUpkeep(game, 4); // chosen again: renewed from the plain value
        EXPECT_EQ(Counter(4, c.k), c.amount);
        EXPECT_EQ((f.*c.ability)[4], c.boosted);

        // Choosing the basic attack clears the counter and returns the stat to its plain value
        // with no modifier left.
        game.form.Command[4].selected = 0;
        StartOfTurnUpkeep(game, 4);
        EXPECT_EQ(Counter(4, c.k), 0);
        EXPECT_EQ((f.*c.ability)[4], c.plain);
        EXPECT_EQ(f.attackMod[4], 0);
        EXPECT_EQ(f.spiritMod[4], 0);
    }
}

TEST_F(ClockTest, MeditationRestoresMpUpToTheMaximum) {
    Enter(4, 50);
    game.form.Command[4].selected = 3;
    // Meditation adds 12 MP, 10 to 22, but from 45 it stops at the maximum of 50.
    for (const auto& [before, after] : {std::pair{"10", "22"}, std::pair{"45", "50"}}) {
        game.form.MP[4].text = before;
        StartOfTurnUpkeep(game, 4);
        EXPECT_EQ(game.form.MP[4].text, after) << before;
    }
}

TEST_F(ClockTest, TheFieldEffectRunsOutAtTurnStarts) {
    constexpr Colour kDarkness = Rgb(0, 32, 32);
    Enter(0, 50);
    Enter(3, 50);
    game.fieldEffectTurns = 2;
    game.form.backColour = kDarkness;

    // The effect counts down once at each fighter's turn start, and at 0 the form's colour goes
    // back to kButtonFace.
    StartOfTurnUpkeep(game, 0);
    EXPECT_EQ(game.fieldEffectTurns, 1);
    EXPECT_EQ(game.form.backColour, kDarkness);

    StartOfTurnUpkeep(game, 3);
    EXPECT_EQ(game.fieldEffectTurns, 0);
    EXPECT_EQ(game.form.backColour, kButtonFace);
}

TEST_F(ClockTest, TheActingFighterGetsItsPanelBack) {
    // At speed 0, slot 4 at 1001 is the only gauge past 1000, so it acts on this tick.
    Enter(4, 0, 1001);
    Enter(0, 0);
    game.form.Chara[4].visible = false;
    game.form.Chara[4].rect.left = 500;
    f.position[4] = 2;
    game.form.WinCh[4].caption = "ｺﾏﾝﾄﾞ選択";
    game.form.Command[4].visible = false;
    Counter(4, kTimeBombCounter) = 3;
    game.form.StPic[4].visible = false;
    game.actionCode = 7;

    BattleClockTick(game);

    // The turn start resets the action code to 255 and shows the character and status pictures. It
    // puts the message box 184 left of the character, sets the message offset to 1, switches the
    // caption, and shows and focuses the command list.
    EXPECT_EQ(game.phase, TurnPhase(4));
    EXPECT_EQ(game.actionCode, 255);
    EXPECT_TRUE(game.form.Chara[4].visible);
    EXPECT_EQ(game.form.Message[4].rect.left, 500 - 184);
    EXPECT_EQ(f.messageOffset[4], 1);
    EXPECT_TRUE(game.form.StPic[4].visible);
    EXPECT_EQ(game.form.WinCh[4].caption, "ｽﾃｰﾀｽ参照");
    EXPECT_TRUE(game.form.Command[4].visible);
    EXPECT_EQ(game.form.focus, (Focus{FocusControl::Command, 4}));
}

TEST_F(ClockTest, AMadFighterIsMadeToUseItsBasicAttack) {
    Enter(2, 0, 1001);
    Enter(3, 0);
    // Madness makes the tick replace the chosen entry 5 with the basic attack 0 and carry the blow
    // out within the same tick.
    Counter(2, kMadnessCounter) = 100;
    game.form.Command[2].selected = 5;
    // The mad fighter strikes a random fighter at once: the choice of target and the blow's rolls.
    MidRolls(13);

    BattleClockTick(game);

    EXPECT_EQ(game.form.Command[2].selected, 0);
    EXPECT_FALSE(IsTurnPhase(game.phase)) << "the blow was carried out and the turn passed";
}

TEST_F(ClockTest, AnOrderToHandOverNothingIsBroken) {
    struct Case {
        const char* name;
        const char* weapon;
        int receiverItems;
    };
    for (const Case& c :
         {Case{"bare hands, no accessory", "素手", 0}, Case{"receiver's list full", "木の棒", 10}}) {
        Enter(1, 0, 1001);
        f.weapon[1] = c.weapon;
        game.form.Item[3].clear();
        for (int i = 0; i < c.receiverItems; ++i) game.form.Item[3].add("薬草", 0);
        // The bond counter holds 2 + the receiving slot, here slot 3.
        Counter(1, kBondCounter) = 2 + 3;
        t.platform.pauses.clear();
        game.phase = kPhaseClockRuns;

        BattleClockTick(game);

        // A broken order clears the bond, hides the giver's box and picture, pauses 800 once and
        // leaves the clock running with no turn.
        EXPECT_EQ(Counter(1, kBondCounter), 0) << c.name;
        EXPECT_EQ(Box(1), "捧げることができません…\r\n洗脳が解けた。\r\n") << c.name;
        EXPECT_FALSE(game.form.Message[1].visible) << c.name;
        EXPECT_FALSE(game.form.Chara[1].visible) << c.name;
        EXPECT_EQ(t.platform.pauses, std::vector<int>{800}) << c.name;
        EXPECT_EQ(game.phase, kPhaseClockRuns) << c.name;
    }
}

TEST_F(ClockTest, AnOrderToHandOverGivesTheAccessoryBeforeTheWeapon) {
    struct Case {
        const char* accessory;
        const char* handed; // the entry that leaves the giver's bag
        const char* kept;   // the equipment that stays
    };
    // With an accessory worn, it is handed over and the weapon stays. With none, the weapon goes
    // and the ring's entry stays in the bag.
    for (const Case& c : {Case{"銀の指輪", "★銀の指輪", "◆木の棒"}, Case{"", "◆木の棒", "★銀の指輪"}}) {
        Enter(1, 0, 1001);
        Enter(3, 0);
        f.accessory[1] = c.accessory;
        game.form.Item[1].clear();
        game.form.Item[1].add("薬草", 0);
        game.form.Item[1].add("◆木の棒", 10);
        game.form.Item[1].add("★銀の指輪", 3);
        game.form.Item[3].clear();
        Counter(1, kBondCounter) = 2 + 3;
        game.phase = kPhaseClockRuns;
        // The hand-over is clicked at once; it draws no roll.

        BattleClockTick(game);

        EXPECT_FALSE(IsTurnPhase(game.phase)) << c.accessory;
        // The receiver is slot 3, from the bond counter 2 + 3, and it ends with the one handed
        // entry.
        EXPECT_EQ(game.targetSlot, 3) << c.accessory;
        EXPECT_EQ(game.form.Item[1].find(c.handed), -1) << c.accessory;
        EXPECT_GE(game.form.Item[1].find(c.kept), 0) << c.accessory;
        EXPECT_EQ(game.form.Item[3].count(), 1) << c.accessory;
    }
}

// An automatic fighter ordered to hand its equipment to a fighter that is no longer on the field
// cannot make the click; nobody waits at the screen for it, so the automatic player takes the turn.
TEST_F(ClockTest, AnAutomaticFighterWhoseOrderCannotBeCarriedOutIsPlayedAutomatically) {
    Enter(1, 0, 1001);
    Enter(3, 0);
    ToggleMode(game, 1); // "Auto"
    game.form.Item[1].clear();
    game.form.Item[1].add("◆木の棒", 10);
    Counter(1, kBondCounter) = 2 + 4; // to slot 4, which stands empty
    game.phase = kPhaseClockRuns;
    MidRolls(1);

    BattleClockTick(game);

    EXPECT_FALSE(IsTurnPhase(game.phase)) << "the turn was played and passed";
}

TEST_F(ClockTest, StartingABattlePlaysTheChosenMusic) {
    struct Case {
        int checkedItem;
        std::vector<std::string> commands;
        std::uint8_t playing;
    };
    for (const Case& c : {Case{0, {}, 0}, Case{3, {"Play  bgm from 0 notify"}, 1}}) {
        // One mnuBGM item is checked. Item 0 starts no music, and item 3 sends one play command
        // and marks the music as playing.
        for (int i = 0; i <= 10; ++i) game.form.menus.find("mnuBGM", i)->checked = i == c.checkedItem;
        t.platform.musicCommands.clear();
        game.musicPlaying = 0;
        game.phase = kPhaseNoBattle;

        StartBattle(game);

        EXPECT_EQ(t.platform.musicCommands, c.commands) << c.checkedItem;
        EXPECT_EQ(game.musicPlaying, c.playing) << c.checkedItem;
        EXPECT_EQ(game.phase, kPhaseClockRuns);
    }
}

TEST_F(ClockTest, StartingABattleShowsTheTensionBarsOfTheFieldAndKeepsTheCounters) {
    Enter(0, 50, 640, 15);
    Enter(5, 50, 80, 50);
    game.form.ReadyGo.visible = true;
    Counter(0, kMadnessCounter) = 4;
    game.form.TGage[0].rect.left = 0;
    game.form.Mode[0].rect.left = 100;
    for (TextBox& box : game.form.Message) box.text = "前の戦闘\r\n";
    for (Label& bar : game.form.TGage) bar.visible = false;
    for (TextBox& box : game.form.Message) box.visible = false; // as an entry leaves them

    StartBattle(game);

    EXPECT_FALSE(game.form.ReadyGo.visible);
    // Madness 4 is ended at the start with its line written. The old text is cleared from every
    // box, even that of slot 1, which was never entered.
    EXPECT_EQ(Box(0), "理性を取り戻した。\r\n");
    EXPECT_EQ(Box(1), "");
    // The tension bar's width equals the tension, 15.
    EXPECT_EQ(game.form.TGage[0].rect.width, 15);
    EXPECT_TRUE(game.form.TGage[0].visible);
    EXPECT_TRUE(game.form.TGage[5].visible);
    EXPECT_FALSE(game.form.TGage[1].visible);
    // The fighters' message boxes show the battle's text; an empty slot's stays hidden.
    EXPECT_TRUE(game.form.Message[0].visible);
    EXPECT_TRUE(game.form.Message[5].visible);
    EXPECT_FALSE(game.form.Message[1].visible);
    // Gauges and tension carry into the battle unchanged.
    EXPECT_EQ(f.timeGauge[0], 640);
    EXPECT_EQ(f.tension[5], 50);
}

TEST_F(ClockTest, TheBattleCanStartOnceBothSidesAreOnTheField) {
    struct Case {
        const char* name;
        std::vector<SlotIndex> onField;
        bool ready;
    };
    for (const Case& c : {
             // Slot 2 does not count, so slots 2 and 4 together are not ready.
             Case{"both sides", {1, 3}, true},
             Case{"left side only", {0, 1}, false},
             Case{"a slot beyond the party size does not count", {2, 4}, false},
         }) {
        ClearField();
        for (const SlotIndex s : c.onField) game.form.ViewUnder[static_cast<std::size_t>(s)].visible = true;
        game.musicPlaying = 1;
        game.form.ATB.enabled = false;
        game.form.menus.findMenu("mnuPause")->caption = "再開";
        t.platform.musicCommands.clear();

        CheckSidesReady(game, 0);
        CheckSidesReady(game, 1);

        EXPECT_EQ(game.form.ReadyGo.visible, c.ready) << c.name;
        if (c.ready) {
            EXPECT_EQ(t.platform.musicCommands, std::vector<std::string>{"Stop bgm"}) << c.name;
            EXPECT_EQ(game.musicPlaying, 0) << c.name;
            EXPECT_TRUE(game.form.ATB.enabled) << c.name;
            EXPECT_EQ(game.form.menus.findMenu("mnuPause")->caption, "ポーズ") << c.name;
            EXPECT_EQ(game.form.focus.control, FocusControl::ReadyGo) << c.name;
        } else {
            // When not ready, the check puts the phase back to no battle, though ClearField left
            // the clock running.
            EXPECT_EQ(game.phase, kPhaseNoBattle) << c.name;
        }
    }
}

} // namespace
} // namespace vk2
