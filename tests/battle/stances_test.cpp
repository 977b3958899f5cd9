/*
 * Exercises ExecuteSkill's stance, row-change and stat-item skills on four fighters that start
 * with identical stats. Each test calls Cast with a skill key and, if needed, a target and an
 * actor. It then reads the fighter state f, the form's controls and the platform's recorded
 * pauses, sounds and music commands. ExecuteSkill adds lines to the message boxes, so the
 * table-driven tests clear the boxes, sounds and music commands at the top of each pass. Any
 * change to a base or mod value is followed by RecomputeStats, so the live stats the assertions
 * read match the new inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/counters.h"
#include "battle/skills/execute_skill.h"
#include "battle/targeting.h"
#include "core/text.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// Slots 0 and 1 stand on the left (front and back row), 3 and 4 on the right (front and back).
// Every fighter has 1000 HP of 1000, 100 MP of 200, attack 200, defense 80, speed 100, spirit 120,
// tension 50, and an empty message box.
constexpr SlotIndex kActor = 0;
constexpr SlotIndex kAlly = 1;
constexpr SlotIndex kFoe = 3;
constexpr SlotIndex kBackFoe = 4;

class StanceTest : public test::BattleTest {
  protected:
    // Hides every cursor so that no fighter counts as marked until a test calls Mark. Then gives
    // all four fighters the same base stats, and RecomputeStats turns them into the live attack,
    // defense, speed and so on.
    StanceTest() {
        for (auto& cursor : game.form.Cursor) cursor.visible = false;
        test::PutOnField(game, {kActor, kAlly, kFoe, kBackFoe});
        for (SlotIndex s : {kActor, kAlly, kFoe, kBackFoe}) {
            f.level[s] = 3;
            f.baseMaxHp[s] = 1000;
            f.baseMaxMp[s] = 200;
            f.baseAttack[s] = 200;
            f.baseDefense[s] = 80;
            f.baseSpeed[s] = 100;
            f.baseSpirit[s] = 120;
            f.tension[s] = 50;
            // The bare-hand weapon is the default; the iron fan test swaps it to get a
            // weapon-dependent bonus.
            f.weapon[s] = "素手";
            // Every affinity starts at kNormal, which the element test relies on when it checks
            // that the barrier's effect is gone.
            f.affinity[s].fill(kNormal);
            game.form.HP[s].text = "1000";
            game.form.MP[s].text = "100";
            RecomputeStats(game, s);
        }
        // Slot 0 is at 1 (left front), slot 1 at 0 (left back), slot 3 at 2 (right front) and slot
        // 4 at 3 (right back); the slots not put on the field hold 6.
        f.position = {1, 0, 6, 2, 3, 6, 6};
    }

    // ExecuteSkill takes the key as a modifiable string, so a local copy is passed. Target and
    // actor both default to slot 0 for stances the actor casts on itself.
    void Cast(const std::string& key, SlotIndex target = kActor, SlotIndex actor = kActor) {
        std::string k = key;
        ExecuteSkill(game, actor, target, k);
    }

    // The chosen music entry's caption.
    void ChooseMusic(const std::string& caption) {
        // Sets comboSetting to 1 and writes the caption into the mnuBGM entry at index 1. The
        // dance test reads the tempo source from that caption.
        game.comboSetting = 1;
        game.form.menus.find("mnuBGM", 1)->caption = caption;
    }
};

// The row command sits at index 2 of the command list, and a row change renames it to the opposite
// direction.
TEST_F(StanceTest, TwoRowChangesReturnTheFighterAndItsCommand) {
    game.form.Command[kActor].clear();
    for (const char* command : {"たたかう", "ぼうぎょ", "後退", "アイテム使用"})
        game.form.Command[kActor].add(command, 0);
    // Sets the picture's left edge to 200 and Idou to 5, so the slide distance can be checked.
    game.form.ViewUnder[kActor].rect.left = 200;
    game.form.Idou.value = 5;

    Cast("後退");
    EXPECT_EQ(f.position[kActor], 0);
    EXPECT_EQ(game.form.Command[kActor].entries[2].text, "前進");
    // Stepping back slides the picture left by 8 × 19 = 152, from 200 to 48, in eight steps. Each
    // step pauses for 8, as the next line checks.
    EXPECT_EQ(game.form.ViewUnder[kActor].rect.left, 200 - 8 * 19);
    EXPECT_EQ(t.platform.pauses, std::vector<int>(8, 8));

    Cast("前進");
    EXPECT_EQ(f.position[kActor], 1);
    EXPECT_EQ(game.form.Command[kActor].entries[2].text, "後退");
    EXPECT_EQ(game.form.ViewUnder[kActor].rect.left, 200);
    // Neither row change writes to the actor's box.
    EXPECT_TRUE(Box(kActor).empty());

    // The same key cast by the right back fighter on itself turns its position 3 into 2.
    Cast("後退", kBackFoe, kBackFoe);
    EXPECT_EQ(f.position[kBackFoe], 2);
}

// Cast from the left front row: marked allies step into the left front row, marked foes into the
// right front row; a grey mark stays where it is.
TEST_F(StanceTest, RaisedGroundMovesTheMarkedIntoTheCastersRow) {
    // The ally starts in the left back row, so its row command reads 前進 until the skill moves it.
    game.form.Command[kAlly].clear();
    for (const char* command : {"たたかう", "ぼうぎょ", "前進", "アイテム使用"})
        game.form.Command[kAlly].add(command, 0);
    // The foe is moved to the right back row first, so the cast has to bring it forward to 2.
    f.position[kFoe] = 3;
    Mark(kAlly);
    Mark(kFoe);
    // The grey-marked back foe must keep position 3.
    Mark(kBackFoe, kGreyMark);
    Cast("地盤", kFoe);
    EXPECT_EQ(f.position[kAlly], 1);
    EXPECT_EQ(f.position[kFoe], 2);
    EXPECT_EQ(f.position[kBackFoe], 3);
    // Moving the ally forward also flips its row command, just as a row change the ally chooses
    // itself would.
    EXPECT_EQ(game.form.Command[kAlly].entries[2].text, "後退");
}

TEST_F(StanceTest, AnnouncedStancesSpeakAndMoveTheTension) {
    struct Case {
        const char* key;
        int tension;
        SlotIndex box; // the actor casts on the ally; some stances speak in the actor's box
        std::string text;
        int tensionAfter;
        std::vector<int> sounds;
    };
    // Each entry gives the actor's starting tension, the box the line appears in, the tension
    // afterwards and the sounds played. With 精神, a tension of 49 rises to 52 while 50 drops to 47.
    const std::vector<Case> cases{
        {"ぼう", 50, kAlly, "身を守っている…\r\n", 50, {}},
        {"修羅", 50, kAlly, "刺し違える覚悟で\r\n敵の懐を狙う…\r\n", 50, {15}},
        {"気合", 50, kAlly, "力をみなぎらせている…\r\n", 55, {20}},
        {"精神", 49, kAlly, "心を研ぎ澄ませている…\r\n", 52, {11}},
        {"精神", 50, kAlly, "心を研ぎ澄ませている…\r\n", 47, {11}},
        {"瞑想", 50, kActor, "MP回復中…\r\n", 40, {11}},
        {"ラー", 50, kActor, "敵の動きを観察…\r\n", 50, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at tension " + std::to_string(c.tension));
        Box(kActor).clear();
        Box(kAlly).clear();
        t.platform.sounds.clear();
        // Tension is stored as an 8-bit value, hence the cast.
        f.tension[kActor] = static_cast<std::uint8_t>(c.tension);
        Cast(c.key, kAlly);
        EXPECT_EQ(Box(c.box), c.text);
        EXPECT_EQ(f.tension[kActor], c.tensionAfter);
        EXPECT_EQ(t.platform.sounds, c.sounds);
    }
}

TEST_F(StanceTest, StancesSetTheirCounters) {
    // Cast on the foe, 確実 sets the foe's counter and shows its status picture, while the actor's
    // tension falls from 50 to 46.
    Cast("スネ", kFoe);
    EXPECT_EQ(f.counter(kFoe, kSureHitCounter), 1);
    EXPECT_TRUE(game.form.StPic[kFoe].visible);
    EXPECT_EQ(f.tension[kActor], 46);
    Cast("夾竹");
    EXPECT_EQ(f.counter(kActor, kOleanderCounter), 5);
    Cast("カオ");
    EXPECT_EQ(f.counter(kActor, kWeaknessSeekerCounter), 1);
    // The box was never cleared, so it holds the three casts' lines in order.
    EXPECT_EQ(Box(kActor), "確実に標的を狙う…\r\n美しい花を咲かせた。\r\n混沌の源泉を垣間見た！\r\n");
}

TEST_F(StanceTest, CastingOffTheElementLeavesOnlyTheTable) {
    f.element[kActor] = kFire;
    // The barrier counter is set and RecomputeAffinities is called, so the barrier is already in
    // the affinity table before the cast. That makes the later kNormal check meaningful.
    f.counter(kActor, kLemonBarrierCounter) = 5;
    RecomputeAffinities(game, kActor);
    Cast("無の");
    EXPECT_EQ(f.element[kActor], 0);
    // The frame's border takes the colour of element 0 once the element is cast off.
    EXPECT_EQ(game.form.ViewFrame[kActor].borderColour, ElementColour(0));
    EXPECT_EQ(f.counter(kActor, kNoElementStanceCounter), 1);
    EXPECT_EQ(f.affinity[kActor][kWind - 1], kNormal); // the barrier no longer counts
    EXPECT_EQ(Box(kActor), "属性を捨てた。\r\n");
}

// The pineapple's boost makes its own +25 four times as large.
TEST_F(StanceTest, TensionItemsFillTheBar) {
    // Starting from 0, the boosted +25 (100) fills the bar exactly to 100.
    f.tension[kAlly] = 0;
    Cast("パイ", kAlly);
    EXPECT_EQ(f.counter(kAlly, kTensionBoostCounter), 3);
    EXPECT_EQ(f.tension[kAlly], 100);
    EXPECT_EQ(Box(kAlly), "「テンション上がって\r\n　きたぜーーーーッ！！！」\r\n");
    // The second item fills the foe's bar to 100 without any boost counter.
    Cast("ハー", kFoe);
    EXPECT_EQ(f.tension[kFoe], 100);
    EXPECT_EQ(Box(kFoe), "テンションMAX！\r\n");
}

TEST_F(StanceTest, DashRaisesSpeedAtOnceAndAdvancesTheClock) {
    f.blueSum[kActor] = 47;
    f.timeGauge[kActor] = 100;
    Cast("ダッ");
    EXPECT_EQ(f.counter(kActor, kDashCounter), 1);
    // The speed gain applies at once: 50 on top of 17 over the base 100, with blueSum set to 47
    // beforehand.
    EXPECT_EQ(f.speed[kActor], 100 + 17 + 50);
    // The time gauge jumps from 100 to 699, and the tension rises from 50 to 56.
    EXPECT_EQ(f.timeGauge[kActor], 699);
    EXPECT_EQ(f.tension[kActor], 56);
    EXPECT_EQ(Box(kActor), "体力消耗を惜しまず速攻！\r\n");
}

TEST_F(StanceTest, DanceStepFollowsTheMusic) {
    struct Case {
        const char* caption;
        std::string answer;
        int step;
        const char* line;
    };
    const std::vector<Case> cases{
        {"なし", "", 50, "サイレントダンス\r\n"},          // level 3 x 5 + 35
        {"battle.mid", "121", 95, "ステップ開始♪\r\n"},    // 60.5 rounds to 60, + 35
        {"battle.MID", "123", 97, "ステップ開始♪\r\n"},    // 61.5 rounds to 62
        {"battle.mid", "tempo?", 35, "ステップ開始♪\r\n"}, // no number: a tempo of 0
        {"battle.wav", "", 57, "ステップ開始♪\r\n"},       // "12" of 123456, + 45
    };
    // The .wav case takes its step from this length, as its case comment shows.
    game.musicLength = 123456;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + (" answering " + c.answer));
        ChooseMusic(c.caption);
        // The tempo answer is served for the "Status bgm tempo" query. It is only consulted for
        // captions ending in d or D.
        t.platform.musicAnswers["Status bgm tempo"] = c.answer;
        t.platform.musicCommands.clear();
        Box(kActor).clear();
        // The gauge is reset each pass, so the 388 checked below comes from the cast alone.
        f.timeGauge[kActor] = 0;
        Cast("おど");
        EXPECT_EQ(f.counter(kActor, kStepCounter), c.step);
        EXPECT_EQ(Box(kActor), c.line);
        EXPECT_EQ(f.timeGauge[kActor], 388);
        // Only MIDI-style captions, ending in d or D, send the tempo query. Every other caption
        // must leave the command list empty.
        const bool asksTempo = Right(c.caption, 1) == "d" || Right(c.caption, 1) == "D";
        EXPECT_EQ(t.platform.musicCommands,
                  asksTempo ? std::vector<std::string>{"Status bgm tempo"} : std::vector<std::string>{});
    }
}

// The iron fan's bonus is the step; a second dance replaces the first bonus.
TEST_F(StanceTest, IronFanAttackFollowsTheLatestDance) {
    f.weapon[kActor] = "鉄扇";
    // With no music, the step is level 3 × 5 + 35 = 50, so the iron fan gives attack 200 + 50.
    ChooseMusic("なし");
    Cast("おど");
    EXPECT_EQ(f.attack[kActor], 250);
    // At level 5 the step is 5 × 5 + 35 = 60. It replaces the earlier 50 in attackMod rather than
    // adding to it.
    f.level[kActor] = 5;
    Cast("おど");
    EXPECT_EQ(f.attackMod[kActor], 60);
    EXPECT_EQ(f.attack[kActor], 260);
}

TEST_F(StanceTest, AdrenalineGrowsWithDistanceFromTheCentre) {
    for (int spirit : {120, 300}) {
        SCOPED_TRACE(spirit);
        // attackMod is reset so that the first pass's rush does not stack onto the second.
        f.attackMod[kActor] = 0;
        // spiritMod is chosen so that, after RecomputeStats, the live spirit equals the loop
        // value. 120 gives a rush of 104 and 300 gives 76.
        f.spiritMod[kActor] = static_cast<std::int16_t>(spirit - 120);
        RecomputeStats(game, kActor);
        Box(kActor).clear();
        Cast("アド");
        const int rush = spirit == 120 ? 104 : 76;
        EXPECT_EQ(f.counter(kActor, kAdrenalineCounter), rush);
        EXPECT_EQ(f.attack[kActor], 200 + rush);
        EXPECT_EQ(Box(kActor), "攻撃力 " + std::to_string(rush) + " アップ。\r\n");
    }
}

TEST_F(StanceTest, NoGuardTradesDefenseForAttackAndSpeed) {
    Cast("ノー");
    // Attack rises by 80 and speed by 20, while defense falls all the way to 0.
    EXPECT_EQ(f.attack[kActor], 280);
    EXPECT_EQ(f.speed[kActor], 120);
    EXPECT_EQ(f.defense[kActor], 0);
    EXPECT_EQ(Box(kActor), "捨て身の攻撃体勢！\r\n");
}

TEST_F(StanceTest, MoonlitLamentTradesSpiritForAttackUntilTheLimit) {
    // Spirit falls from 120 to 30 (90 down), attack rises by 162 and tension goes from 50 to 70.
    Cast("月下");
    EXPECT_EQ(f.spirit[kActor], 30);
    EXPECT_EQ(f.attack[kActor], 362);
    EXPECT_EQ(f.tension[kActor], 70);
    EXPECT_EQ(Box(kActor), "精神力 90 ダウン。\r\n攻撃力 162 アップ。\r\n");

    // With attackMod already at 1000, a second cast still takes 22 more spirit (30 to 8) but adds
    // no attack.
    f.attackMod[kActor] = 1000;
    Box(kActor).clear();
    Cast("月下");
    EXPECT_EQ(f.attackMod[kActor], 1000);
    EXPECT_EQ(Box(kActor), "精神力 22 ダウン。\r\n攻撃力 0 アップ。\r\n");
}

TEST_F(StanceTest, ZoroasterConsumesTheOfferingAndDoublesMp) {
    ListBox& items = game.form.Item[kActor];
    items.add("薬草", 1);
    items.add("供物", 1);
    // The offering is selected, and the cast removes it, leaving only the herb.
    items.selected = 1;
    game.form.MP[kActor].text = "600";
    f.baseMaxMp[kActor] = 700;
    RecomputeStats(game, kActor);
    Cast("ゾロ");
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(items.entries[0].text, "薬草");
    // The 700 max MP is doubled to 1400 through mpMod, while the shown MP stops at 999.
    EXPECT_EQ(f.mpMod[kActor], 700);
    EXPECT_EQ(f.maxMp[kActor], 1400);
    EXPECT_EQ(game.form.MP[kActor].text, "999");

    // A second cast stops mpMod at 999 instead of raising it further.
    Cast("ゾロ");
    EXPECT_EQ(f.mpMod[kActor], 999);
}

TEST_F(StanceTest, StolenAttackIsZeroAgainstAGuardedTarget) {
    struct Case {
        const char* what;
        std::uint8_t guard;
        const char* accessory;
        int amount;
    };
    const std::vector<Case> cases{
        {"open", 0, "", 80},
        {"partial guard", 1, "", 80},
        {"full guard", 2, "", 0},
        {"handkerchief", 0, "アリスのハンカチ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both attack mods are reset and recomputed, so each pass starts from 200 on both sides.
        f.attackMod[kActor] = f.attackMod[kFoe] = 0;
        RecomputeStats(game, kActor);
        RecomputeStats(game, kFoe);
        Box(kActor).clear();
        Box(kFoe).clear();
        // A guard of 1 still lets the full 80 through. Only a guard of 2 or the handkerchief stops
        // the steal, and the boxes then report 0.
        f.counter(kFoe, kStatusGuardCounter) = c.guard;
        f.accessory[kFoe] = c.accessory;
        Cast("覇手", kFoe);
        EXPECT_EQ(f.attack[kActor], 200 + c.amount);
        EXPECT_EQ(f.attack[kFoe], 200 - c.amount);
        const std::string amount = " " + std::to_string(c.amount);
        EXPECT_EQ(Box(kActor), "攻撃力" + amount + " アップ。\r\n");
        EXPECT_EQ(Box(kFoe), "攻撃力" + amount + " ダウン。\r\n");
    }
}

TEST_F(StanceTest, TimeThiefTakesSpeedAndTheWholeTimeGauge) {
    f.timeGauge[kActor] = 300;
    f.timeGauge[kFoe] = 900;
    // Speed moves by 30 each way. The foe's whole gauge of 900 is added to the actor's 300, giving
    // 1200, and the foe's gauge drops to 0.
    Cast("時間", kFoe);
    EXPECT_EQ(f.speed[kActor], 130);
    EXPECT_EQ(f.speed[kFoe], 70);
    EXPECT_EQ(f.timeGauge[kActor], 1200);
    EXPECT_EQ(f.timeGauge[kFoe], 0);
    EXPECT_EQ(Box(kFoe), "すばやさ 30 ダウン。\r\n");

    // A fully guarded ally keeps its speed, but the box still reports a drop of 0.
    f.counter(kAlly, kStatusGuardCounter) = 2;
    Cast("時間", kAlly);
    EXPECT_EQ(f.speed[kAlly], 100);
    EXPECT_EQ(Box(kAlly), "すばやさ 0 ダウン。\r\n");
}

// Only the white marks on the target's side are hastened.
TEST_F(StanceTest, QuickClockHastensTheWhiteMarksOfTheTargetsSide) {
    Mark(kFoe);
    // The grey back foe and the white-marked ally on the other side must both stay at speed 100.
    Mark(kBackFoe, kGreyMark);
    Mark(kAlly);
    Cast("クイ", kFoe);
    EXPECT_EQ(f.speed[kFoe], 191);
    EXPECT_EQ(f.counter(kFoe, kSpeedMarkCounter), 1);
    EXPECT_EQ(Box(kFoe), "すばやさ 91 アップ。\r\n");
    EXPECT_EQ(f.speed[kBackFoe], 100);
    EXPECT_EQ(f.speed[kAlly], 100);

    Cast("追い", kAlly);
    EXPECT_EQ(f.speed[kAlly], 191); // Int(120 x 0.3 + 55)
}

TEST_F(StanceTest, MireSlowsUnlessFullyGuarded) {
    // The foe's speed counter becomes 2; the quick clock sets the same counter to 1.
    Cast("ぬか", kFoe);
    EXPECT_EQ(f.speed[kFoe], 45); // Int(120 x 0.16 + 36) = 55
    EXPECT_EQ(f.counter(kFoe, kSpeedMarkCounter), 2);
    EXPECT_EQ(Box(kFoe), "すばやさ 55 ダウン。\r\n");

    // Under full guard nothing changes: speed, counter and box all stay as they were.
    f.counter(kBackFoe, kStatusGuardCounter) = 2;
    Cast("ぬか", kBackFoe);
    EXPECT_EQ(f.speed[kBackFoe], 100);
    EXPECT_EQ(f.counter(kBackFoe, kSpeedMarkCounter), 0);
    EXPECT_TRUE(Box(kBackFoe).empty());
}

// The share is taken as a single-precision number, just below the whole percentage: 8 % of 1000
// gives 79, 12 % of 1000 gives 119.
TEST_F(StanceTest, ChineseBunRaisesEveryAbilityByTheActorsHp) {
    struct Case {
        const char* hp;
        int percent;
        int hpGain;
        int attackGain;
    };
    // The actor's HP text gives the percentage: 1234 gives 12 % and 1000 gives 8 %. In single
    // precision, 12 % of 200 attack comes out as 23, and 8 % comes out as 15.
    for (const Case& c : std::vector<Case>{{"1234", 12, 119, 23}, {"1000", 8, 79, 15}}) {
        SCOPED_TRACE(c.hp);
        // The ally's mods are reset and recomputed, so gains from the first pass do not carry into
        // the second.
        f.hpMod[kAlly] = f.attackMod[kAlly] = 0;
        RecomputeStats(game, kAlly);
        Box(kAlly).clear();
        // The share comes from the caster's HP, not the target's.
        game.form.HP[kActor].text = c.hp;
        Cast("中華", kAlly);
        EXPECT_EQ(f.maxHp[kAlly], 1000 + c.hpGain);
        EXPECT_EQ(f.attack[kAlly], 200 + c.attackGain);
        EXPECT_EQ(Box(kAlly), "全能力値 " + std::to_string(c.percent) + " ％アップ！\r\n");
    }
}

// Repeated draws are thrown back until three different abilities come up; they rise in the
// reverse order of the draws.
TEST_F(StanceTest, TricolourUirouRaisesThreeDifferentAbilities) {
    Rolls({0.0f, 0.0f, 0.2f, 0.1f, 0.5f}); // 1; 1 again, 2; 1 again, 4
    Cast("三色", kAlly);
    EXPECT_EQ(f.maxHp[kAlly], 1170);
    EXPECT_EQ(f.maxMp[kAlly], 234);
    EXPECT_EQ(f.defense[kAlly], 93); // Int(80 x 0.01 x 17) = 13
    // Attack was not among the three abilities drawn, so it stays at 200. HP and MP rise by 17 %:
    // 1000 to 1170 and 200 to 234.
    EXPECT_EQ(f.attack[kAlly], 200);
    EXPECT_EQ(Box(kAlly), "守備力、最大MP、\r\n最大HP、 17％アップ！\r\n");
}

TEST_F(StanceTest, PetitChocolatRaisesTheLevelUpToNine) {
    struct Case {
        int level;
        int after;
        std::string text;
    };
    // The level rises by 2 but stops at 9. At 9 the box reports no effect and the level is
    // unchanged.
    const std::vector<Case> cases{
        {3, 5, "レベル 5にアップ！\r\n"},
        {8, 9, "レベル 9にアップ！\r\n"},
        {9, 9, "効果がなかった。\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        f.level[kAlly] = static_cast<std::uint8_t>(c.level);
        Box(kAlly).clear();
        Cast("プチ", kAlly);
        EXPECT_EQ(f.level[kAlly], c.after);
        EXPECT_EQ(Box(kAlly), c.text);
    }
}

TEST_F(StanceTest, SweetsRaiseDefenseByHpAndTension) {
    // At 999 HP the ally's defense rises by 4.
    game.form.HP[kAlly].text = "999";
    Cast("どん", kAlly);
    EXPECT_EQ(f.defense[kAlly], 84);
    EXPECT_EQ(Box(kAlly), "守備力 4 アップ。\r\n");

    // The foe's tension of 30 is also the size of the attack and defense raise.
    f.tension[kFoe] = 30;
    Cast("ピロ", kFoe);
    EXPECT_EQ(f.attack[kFoe], 230);
    EXPECT_EQ(f.defense[kFoe], 110);
    EXPECT_EQ(Box(kFoe), "攻撃力、守備力 30 アップ。\r\n");
}

} // namespace
} // namespace vk2
