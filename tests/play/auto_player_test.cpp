/*
 * Checks how the automatic player picks a fighter's action. Each case builds a fresh
 * two-against-two AutoBattle and changes the acting fighter's commands, items, counters, row or
 * shown HP. It then queues scripted rolls, hands slot 0 its turn, and compares the command, item
 * and target on screen at the repaint before the click. DecisionPlatform records that repaint and
 * hides the marks, so the click resolves nothing and each case ends at the choice. ExpectChoice
 * also fails a case that leaves queued rolls undrawn, so the cases fix how many draws a choice
 * takes. Later tests call FindUsableEntry and RandomiseTarget directly, or let BattleClockTick
 * hand over the turn.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/counters.h"
#include "battle/targeting.h"
#include "core/text.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/mp_cost.h"
#include "game/panel.h"
#include "model/types.h"
#include "play/auto_player.h"
#include "play/manual_input.h"
#include "play/turns.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// The row move sits at count - 2. A command without an effect stands in for it, so that moving
// forward here marks no one and its click resolves nothing.
constexpr const char* kMoveStandIn = "ＺＺＺ";

// What the window showed when the automatic player repainted before its click.
struct Shown {
    std::string command;
    std::string item; // the item of an item command, else empty
    // Copied from game->targetSlot and game->actionCode at the repaint; the -1 defaults are never
    // what repaint stores, since it always fills both fields.
    int target = -1;
    int actionCode = -1;
};

// Records the repaint before each click, then takes the marks away so that the click resolves
// nothing: what an action does is up to its effect, and these tests end with the choice.
class DecisionPlatform : public test::RecordingPlatform {
  public:
    // Set by AutoBattle; while it is null, repaint records nothing.
    const Game* game = nullptr;
    // Points at the same form as game->form. The game is held const, and this non-const path is
    // what lets repaint hide the cursors.
    Form* form = nullptr;
    // Cleared by the clock test so that the click finds its marks and the move resolves for real.
    bool withdrawMarks = true;
    // One entry per repaint that found a visible mark. ExpectChoice wants exactly one for an
    // action and none for a move forward.
    std::vector<Shown> shown;

    // The acting slot comes from game->phase, which Turn or the clock sets to a TurnPhase before
    // any choice is made.
    void repaint() override {
        if (game == nullptr || !AnyMark()) return;
        const auto actor = static_cast<std::size_t>(ActingSlot(game->phase));
        const std::string command = SelectedCommand(*game, static_cast<SlotIndex>(actor));
        const ListBox& items = game->form.Item[actor];
        Shown s{command, "", game->targetSlot, game->actionCode};
        // The item name is kept only for an item command whose list is open with a row selected;
        // otherwise it stays empty, which matches Expected's default item.
        if (IsItemCommand(command) && items.visible && items.selected >= 0)
            s.item = items.entries[static_cast<std::size_t>(items.selected)].text;
        shown.push_back(s);
        // form and game->form are the same object, so hiding every cursor also makes AnyMark false
        // at the next repaint: one decision is not recorded twice unless new marks appear.
        if (withdrawMarks)
            for (Label& cursor : form->Cursor) cursor.visible = false;
    }

  private:
    // A repaint with no visible Cursor label is not a decision and is not recorded.
    bool AnyMark() const {
        for (const Label& cursor : game->form.Cursor)
            if (cursor.visible) return true;
        return false;
    }
};

// Two against two: the automatic fighter in slot 0 (back row) and its ally in slot 1 (front row)
// against slots 3 (front) and 4 (back). Nobody is hurt or carries anything, and with half its MP,
// even HP and a strong attack in the back row the actor would just move forward.
struct AutoBattle {
    DecisionPlatform platform;
    // Filled by Rolls and Turn; ExpectChoice requires the queue to be empty afterwards.
    ScriptedRandom random;
    // Drawn from instead of random when AutoBattle(true) is used, so an effect that really
    // resolves gets as many rolls as it asks for.
    SeededRandom seeded{7};
    // Built after platform, random and seeded because its constructor takes them by reference and
    // members are built in declaration order; f below is declared after it so that it binds to an
    // already built table.
    Game game;
    FighterTable& f = game.f;

    // Hides the panels and item lists of all six slots, then Enter shows the four fighters again,
    // so slots 2 and 5 stay empty. Slot 0's mode box reads Auto on black, the look the manual
    // tests get from switching a fighter to automatic.
    explicit AutoBattle(bool seededRolls = false)
        : game(platform, seededRolls ? static_cast<Random&>(seeded) : static_cast<Random&>(random)) {
        platform.game = &game;
        platform.form = &game.form;
        for (SlotIndex s = 0; s < kBattleSlots; ++s) {
            game.form.ViewUnder[At(s)].visible = false;
            game.form.Item[At(s)].visible = false;
        }
        for (SlotIndex s : {0, 1, 3, 4}) Enter(s);
        game.form.Mode[0].text = "Auto";
        game.form.Mode[0].backColour = kBlack;
    }

    static std::size_t At(SlotIndex s) { return static_cast<std::size_t>(s); }

    void Enter(SlotIndex s) {
        const std::size_t i = At(s);
        // Indexed by slot: 0 and 1 are the left back and front, 3 and 4 the right front and back,
        // matching BackRow and FrontRow. Slot 2 is never entered here, and slot 5 is back.
        static constexpr std::uint8_t kPositions[] = {0, 1, 0, 2, 3, 3}; // back, front, -, front, back, back
        game.form.ViewUnder[i].visible = true;
        game.form.ViewFrame[i].borderStyle = 0;
        f.filePath[i] = "fighter.png";
        f.level[i] = 5;
        f.maxHp[i] = 200;
        f.maxMp[i] = 40;
        f.attack[i] = 150;
        f.affinity[i].fill(kNormal);
        f.weapon[i] = kBareHands;
        f.position[i] = kPositions[i];
        // 1501 is not a multiple of 4 (1500 = 4 × 375 is), so revival stays allowed unless a case
        // sets 1500.
        f.timeGauge[i] = 1501;
        // Shown HP equals maxHp, so nobody counts as wounded; MP 20 of 40 is exactly half, below
        // the three quarters (30) that the random-action test crosses with 31.
        game.form.HP[i].text = "200";
        game.form.MP[i].text = "20";
        ListBox& commands = game.form.Command[i];
        commands.clear();
        for (const char* command : {"たたかう", "アイテム使用", "アイテムをわたす", kMoveStandIn, "ぼうぎょ"})
            commands.add(command, 0);
    }

    // Commands inserted after the basic attack, in order.
    void Give(SlotIndex s, std::initializer_list<const char*> commands, int cost = 0) {
        ListBox& list = game.form.Command[At(s)];
        // Starting at 1 keeps たたかう at entry 0, and each insertion follows the one before. Give(0,
        // {"救いの掌", "清流"}) yields たたかう, 救いの掌, 清流, アイテム使用 and so on. A second Give call inserts at 1
        // again, above the first call's entries.
        std::size_t at = 1;
        // The cost lands in the entry's number, which FindUsableEntry compares with the shown MP
        // and leaves in mpCost.
        for (const char* command : commands) list.insert(at++, command, cost);
    }

    void Carry(SlotIndex s, std::initializer_list<const char*> items) {
        for (const char* item : items) {
            // Names starting with kWeaponMark are stored as equipment, which the random item pick
            // skips.
            const bool equipped = StartsWith(item, kWeaponMark);
            game.form.Item[At(s)].add(item, equipped ? kItemWeaponBase : kItemConsumable);
        }
    }

    // Only the displayed text changes, while maxHp stays 200: 49 is below a quarter (50), and 50
    // is not.
    void ShowHp(SlotIndex s, int hp) { game.form.HP[At(s)].text = std::to_string(hp); }
    // The left side gives 1 and the right side 2, the front-row values of kPositions.
    void FrontRow(SlotIndex s) { f.position[At(s)] = static_cast<std::uint8_t>(SideOf(s) + 1); }
    void BackRow(SlotIndex s) { f.position[At(s)] = static_cast<std::uint8_t>(SideOf(s) == 0 ? 0 : 3); }

    void Rolls(const std::vector<float>& rolls) {
        for (const float u : rolls) random.push(u);
    }

    // The clock has just handed the actor its turn.
    void Turn(SlotIndex actor, const std::vector<float>& rolls = {}) {
        // The same phase the clock would set, so ActingSlot in repaint finds the actor.
        game.phase = TurnPhase(actor);
        game.actionCode = 255;
        Rolls(rolls);
        // Chooses and clicks in one call; each repaint before the click reaches DecisionPlatform.
        ChooseAutoAction(game, actor);
    }

    const ListBox& Commands(SlotIndex s) const { return game.form.Command[At(s)]; }
    // The move entry stays at count - 2 whatever Give inserts, since Give never inserts after it.
    int MoveEntry(SlotIndex s) const { return Commands(s).count() - 2; }
};

// What a case expects of the turn: the command and item used on the target, or (no command) that
// the actor moved forward without any repaint.
struct Expected {
    // Left null for a move forward, where no repaint is expected and the command list must stand
    // on the move entry.
    const char* command = nullptr;
    const char* item = "";
    SlotIndex target = -1;
};

// Accepts one of two shapes: a move forward (no repaint, move entry selected) or exactly one
// repaint showing the expected command, item and target. Either way every queued roll must have
// been drawn.
void ExpectChoice(const AutoBattle& b, const Expected& e, const std::string& name) {
    if (e.command == nullptr) {
        EXPECT_TRUE(b.platform.shown.empty()) << name;
        EXPECT_EQ(b.Commands(0).selected, b.MoveEntry(0)) << name;
    } else if (b.platform.shown.size() != 1) {
        // Any other count is reported once, rather than comparing fields against a missing or
        // extra repaint.
        ADD_FAILURE() << name << ": " << b.platform.shown.size() << " clicks";
    } else {
        const Shown& s = b.platform.shown.front();
        EXPECT_EQ(s.command, e.command) << name;
        EXPECT_EQ(s.item, e.item) << name;
        EXPECT_EQ(s.target, e.target) << name;
    }
    EXPECT_EQ(b.random.unused(), 0u) << name;
}

TEST(AutoPlayerTest, AlliesInTroubleAreCaredForFirst) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        Expected expected;
        // Empty for cases that draw nothing; leftover rolls fail the case in ExpectChoice.
        std::vector<float> rolls = {};
    };
    const Case cases[] = {
        {"a fallen ally is revived",
         [](AutoBattle& b) {
             test::Fall(b.game, 1);
             // Cost 10 is within the shown MP of 20.
             b.Give(0, {"フェニックス"}, 10);
         },
         {"フェニックス", "", 1}},
        {"no revival on a turn whose time counter is a multiple of 4",
         [](AutoBattle& b) {
             test::Fall(b.game, 1);
             b.Give(0, {"フェニックス"}, 10);
             // 1500 is a multiple of 4, so the revival is skipped and, with nothing else to do,
             // the back-row actor moves forward.
             b.f.timeGauge[0] = 1500;
         },
         {}},
        {"the last usable cure of the list wins",
         [](AutoBattle& b) {
             b.f.counter(1, kPoisonCounter) = 3;
             // Both the item and the command could cure the poison; the case expects the command.
             b.Carry(0, {"毒消し草"});
             b.Give(0, {"清流"}, 5);
         },
         {"清流", "", 1}},
        {"of two poisoned fighters the later slot is cured",
         [](AutoBattle& b) {
             b.f.counter(0, kPoisonCounter) = 3;
             // Both slots are poisoned; the target is slot 1, not the actor.
             b.f.counter(1, kPoisonCounter) = 3;
             b.Give(0, {"清流"}, 5);
         },
         {"清流", "", 1}},
        {"up to level 6 the venom genome is left out",
         [](AutoBattle& b) {
             b.f.counter(1, kPoisonCounter) = 3;
             // At level 6 ヴェノム・ゲノム is not yet considered, so 清流 is used.
             b.f.level[0] = 6;
             b.Give(0, {"清流", "ヴェノム・ゲノム"}, 5);
         },
         {"清流", "", 1}},
        {"silence leaves the cure to the item",
         [](AutoBattle& b) {
             b.f.counter(1, kPoisonCounter) = 3;
             b.Carry(0, {"毒消し草"});
             b.Give(0, {"清流"}, 5);
             // With this field background the case expects the command to be silenced, so the item
             // cures instead of 清流.
             b.game.form.backColour = kSilentSnowField;
         },
         {"アイテム使用", "毒消し草", 1}},
        {"a poisoned actor with the curing claw strikes a random enemy",
         [](AutoBattle& b) {
             b.f.counter(0, kPoisonCounter) = 3;
             // The roll 0.0 moves the target one step from slot 3 to slot 4, as in the
             // RandomiseTarget cases.
             b.f.weapon[0] = "極楽鳥の爪";
         },
         {"たたかう", "", 4},
         {0.0f}},
        {"a bomb is washed off",
         [](AutoBattle& b) {
             b.f.counter(1, kTimeBombCounter) = 3;
             b.Give(0, {"清流"}, 5);
         },
         {"清流", "", 1}},
        {"a weak actor strikes to bring a confused ally round",
         [](AutoBattle& b) {
             b.f.counter(1, kConfusionCounter) = 2;
             // Attack 89 instead of the default 150 makes the actor weak enough for this case.
             b.f.attack[0] = 89;
         },
         {"たたかう", "", 4},
         {0.0f}},
        {"an ally below a quarter of its HP gets the herb",
         [](AutoBattle& b) {
             b.ShowHp(1, 49);
             b.Carry(0, {"薬草"});
         },
         {"アイテム使用", "薬草", 1}},
        {"an ally at a quarter of its HP is not wounded enough",
         [](AutoBattle& b) {
             // Exactly 50 of 200 is not below a quarter, so the actor falls back to moving
             // forward.
             b.ShowHp(1, 50);
             b.Carry(0, {"薬草"});
         },
         {}},
        {"the most wounded of two wounded fighters comes first",
         [](AutoBattle& b) {
             b.ShowHp(0, 45);
             // Both are below 50, and the ally's 30 is lower, so the ally gets the herb.
             b.ShowHp(1, 30);
             b.Carry(0, {"薬草"});
         },
         {"アイテム使用", "薬草", 1}},
        {"the actor heals itself when it is the worse off",
         [](AutoBattle& b) {
             b.ShowHp(0, 30);
             // The same numbers swapped: the actor's 30 is lower, so it targets itself.
             b.ShowHp(1, 45);
             b.Carry(0, {"薬草"});
         },
         {"アイテム使用", "薬草", 0}},
        {"a blacked-out HP display hides the wound",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             // With the HP/MP display blacked out, the shown 30 is not read as a wound.
             b.game.form.HPMP[1].backColour = kBlack;
             b.Carry(0, {"薬草"});
         },
         {}},
        {"a spell too dear in MP is passed over",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             b.Give(0, {"奇跡の泉"}, 20);
             // This second Give inserts 救いの掌 at entry 1, above 奇跡の泉. Its cost 21 exceeds the MP
             // 20, while 奇跡の泉 costs exactly 20.
             b.Give(0, {"救いの掌"}, 21);
         },
         {"奇跡の泉", "", 1}},
        {"healing that would harm the ally turns to poison",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             // With reversed healing the herb would hurt, so the poison needle is used to heal
             // instead.
             b.f.counter(1, kReversedHealingCounter) = 1;
             b.Carry(0, {"薬草", "毒針"});
         },
         {"アイテム使用", "毒針", 1}},
        {"an ally absorbing fire takes a fire spell",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             // Affinities are indexed by element minus 1.
             b.f.affinity[1][kFire - 1] = kAbsorb;
             b.Give(0, {"ファイヤーボール"}, 4);
         },
         {"ファイヤーボール", "", 1}},
        {"an actor behind a mirror casts no healing attack",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             b.f.affinity[1][kFire - 1] = kAbsorb;
             // The same setup as the case before, plus the mirror counter on the actor: no fire
             // spell is cast, and the actor moves forward.
             b.f.counter(0, kMirrorCounter) = 2;
             b.Give(0, {"ファイヤーボール"}, 4);
         },
         {}},
        {"wind for a front-row ally pulls it along",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             b.f.affinity[1][kWind - 1] = kAbsorb;
             // Both wind commands are usable; for a front-row ally the case expects マハンウイング.
             b.Give(0, {"ソニックブーム", "マハンウイング"}, 4);
         },
         {"マハンウイング", "", 1}},
        {"wind for a back-row fighter comes from the fan",
         [](AutoBattle& b) {
             b.ShowHp(0, 30);
             b.f.affinity[0][kWind - 1] = kAbsorb;
             b.Give(0, {"ソニックブーム", "マハンウイング"}, 4);
             // The back-row actor heals its own wind absorption with the fan item rather than with
             // either command.
             b.Carry(0, {"天狗の葉うちわ"});
         },
         {"アイテム使用", "天狗の葉うちわ", 0}},
        {"with nothing to heal it covers an ally of its level",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             // Both fighters are level 5; in the front row with no heal at hand, the actor covers
             // its wounded ally with the free かばう.
             b.FrontRow(0);
             b.Give(0, {"かばう"});
         },
         {"かばう", "", 1}},
        {"a mad actor cares for no one",
         [](AutoBattle& b) {
             b.ShowHp(1, 30);
             b.Carry(0, {"薬草"});
             // Madness wins over the wounded ally and the herb: no care is given, and the back-row
             // actor moves forward.
             b.f.counter(0, kMadnessCounter) = 3;
         },
         {}},
    };
    for (const Case& c : cases) {
        // A fresh battle per case, so no counter, item or queued roll carries over.
        AutoBattle b;
        c.setup(b);
        b.Turn(0, c.rolls);
        ExpectChoice(b, c.expected, c.name);
    }
}

TEST(AutoPlayerTest, CareThatFindsNoValidMarkGivesThePanelBackAndMovesOn) {
    // The poison needle is advised against on a poisoned ally.
    AutoBattle b;
    b.ShowHp(1, 30);
    // Reversed healing would make the needle the cure, but the targeting then finds no valid mark
    // for it.
    b.f.counter(1, kReversedHealingCounter) = 1;
    b.f.counter(1, kPoisonCounter) = 2;
    b.Carry(0, {"毒針"});

    b.Turn(0);

    // The needle, item entry 0, stays recorded as the choice even though no mark was found for it.
    EXPECT_EQ(b.game.autoChoice, kItemChoiceBase + 0);
    EXPECT_FALSE(b.game.form.Item[0].visible);
    // This is the caption kCommandsShown in the manual tests: the commands are shown again.
    EXPECT_EQ(b.game.form.WinCh[0].caption, "ｽﾃｰﾀｽ参照");
    ExpectChoice(b, {}, "moves forward");
    EXPECT_EQ(b.game.phase, TurnPhase(0)) << "the move forward stand-in resolves nothing";
}

TEST(AutoPlayerTest, FindUsableEntryWeighsCostBansAndPropositions) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        bool isItem;
        const char* candidate;
        int expected;
    };
    // Preset into game.autoChoice; cases where nothing qualifies expect it back. Index 7 is also
    // where the extra 救いの掌 lands, so that case expects the real entry 7.
    constexpr int kUnchanged = 7;
    const Case cases[] = {
        {"an affordable command", [](AutoBattle&) {}, false, "清流", 2},
        {"a command costing more than the MP", [](AutoBattle&) {}, false, "救いの掌", kUnchanged},
        {"the first copy the MP covers", [](AutoBattle& b) { b.game.form.Command[0].add("救いの掌", 20); },
         false, "救いの掌", 7},
        {"a command not in the list", [](AutoBattle&) {}, false, "フェニックス", kUnchanged},
        {"an item", [](AutoBattle&) {}, true, "薬草", kItemChoiceBase + 1},
        {"a missing item", [](AutoBattle&) {}, true, "毒針", kUnchanged},
        {"an item under an item ban", [](AutoBattle& b) { b.f.counter(0, kItemBanCounter) = 2; }, true,
         "薬草", kUnchanged},
        {"an item under a proposition against items",
         [](AutoBattle& b) { b.f.counter(0, kPropositionCounter) = 23; }, true, "薬草", kUnchanged},
        {"an item under another proposition", [](AutoBattle& b) { b.f.counter(0, kPropositionCounter) = 33; },
         true, "薬草", kItemChoiceBase + 1},
    };
    for (const Case& c : cases) {
        AutoBattle b;
        b.Give(0, {"救いの掌", "清流"}, 21); // 1, 2
        // 清流 now costs 20, exactly the shown MP, while 救いの掌 at 21 stays out of reach.
        b.game.form.Command[0].entries[2].number = 20;
        // Item entries 0 and 1, so 薬草 is expected as kItemChoiceBase + 1.
        b.Carry(0, {"毒消し草", "薬草"});
        c.setup(b);
        b.game.autoChoice = kUnchanged;
        // Commands are expected as their list index and items as kItemChoiceBase plus the item
        // index. With no usable entry the preset autoChoice comes back. A proposition counter of
        // 23 bars items, while 33 does not.
        EXPECT_EQ(FindUsableEntry(b.game, 0, c.isItem, c.candidate), c.expected) << c.name;
    }
}

TEST(AutoPlayerTest, FindUsableEntryLeavesTheCandidatesCost) {
    AutoBattle b;
    // The returned index is not needed here; the matched entry's cost 12 must be left in mpCost.
    b.Give(0, {"清流"}, 12);
    FindUsableEntry(b.game, 0, false, "清流");
    EXPECT_EQ(b.game.mpCost, 12);
}

TEST(AutoPlayerTest, RandomiseTargetStepsToAValidMarkOfTheRightSide) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        const char* command;
        std::vector<float> rolls;
        SlotIndex target;
        int actionCode;
    };
    // Rolls step the target from the default mark on slot 3: with two enemies, 0.0 gives slot 4. A
    // grey mark on slot 4 (element kFire against ファイヤーボール) is passed over, so both rolls are drawn
    // and slot 3 results. A lone enemy or a side-wide command draws nothing, and the dispel case
    // takes six draws before settling on slot 3.
    const Case cases[] = {
        {"one step from the default target", [](AutoBattle&) {}, "たたかう", {0.0f}, 4, 100},
        {"two steps along a side of three",
         [](AutoBattle& b) {
             // A third right-side fighter in slot 5 makes a side of three, where 0.5 steps twice,
             // from slot 3 to slot 5.
             b.game.partySize[1] = 3;
             b.Enter(5);
         },
         "たたかう",
         {0.5f},
         5,
         100},
        {"a grey mark is passed over",
         [](AutoBattle& b) { b.f.element[4] = kFire; },
         "ファイヤーボール",
         {0.0f, 0.0f},
         3,
         100},
        {"a lone enemy keeps the mark",
         [](AutoBattle& b) { b.game.partySize[1] = 1; },
         "たたかう",
         {},
         3,
         100},
        {"a side-wide command keeps its marks", [](AutoBattle&) {}, "パニッシュメント", {}, 3, 199},
        {"confusion turns the attack on the own side",
         [](AutoBattle& b) { b.f.counter(0, kConfusionCounter) = 2; },
         "たたかう",
         {0.0f},
         1,
         0},
        {"so does an order to attack the allies",
         [](AutoBattle& b) { b.f.counter(0, kBondCounter) = 1; },
         "たたかう",
         {0.0f},
         1,
         0},
        {"a dispel looks across from the sixth try",
         [](AutoBattle& b) { b.f.counter(3, kMirrorCounter) = 2; }, // something worth dispelling
         "禊ぎ祓い",
         {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
         3,
         93},
    };
    for (const Case& c : cases) {
        AutoBattle b;
        c.setup(b);
        // Give puts the command at entry 1, which is selected and confirmed with Enter, as a
        // player would, to lay the default marks.
        b.Give(0, {c.command});
        b.game.phase = TurnPhase(0);
        b.game.form.Command[0].selected = 1;
        CommandListKey(b.game, 0, '\r');
        // Queued after the confirm, so every roll here is RandomiseTarget's.
        b.Rolls(c.rolls);

        RandomiseTarget(b.game);

        EXPECT_EQ(b.game.targetSlot, c.target) << c.name;
        // 10 is the state a confirmed target's mark reads in the manual tests.
        EXPECT_EQ(CursorState(b.game, c.target), 10) << c.name;
        EXPECT_EQ(b.game.actionCode, c.actionCode) << c.name;
        EXPECT_EQ(b.random.unused(), 0u) << c.name;
    }
}

TEST(AutoPlayerTest, ABoostedTurnUsesItsBoost) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        Expected expected;
        std::vector<float> rolls;
    };
    const Case cases[] = {
        {"a charged fighter uses its strongest strike",
         [](AutoBattle& b) {
             b.f.counter(0, kChargeCounter) = 15;
             // Both strikes cost 10 of the 20 MP; with the charge at 15 the case expects 三連撃 over
             // 二連撃.
             b.Give(0, {"二連撃", "三連撃"}, 10);
         },
         {"三連撃", "", 4},
         {0.0f}},
        {"a charged fighter without the MP strikes plainly",
         [](AutoBattle& b) {
             b.f.counter(0, kChargeCounter) = 15;
             // A cost of 30 exceeds the shown MP 20, so the charge falls back to たたかう.
             b.Give(0, {"三連撃"}, 30);
         },
         {"たたかう", "", 4},
         {0.0f}},
        {"a concentrating fighter draws commands until a spell",
         [](AutoBattle& b) {
             b.f.counter(0, kConcentrationCounter) = 8;
             b.Give(0, {"二連撃", "ファイヤーボール"});
         },
         {"ファイヤーボール", "", 4},
         {0.0f, 0.5f, 0.0f}}, // 二連撃, ファイヤーボール, then the target
    };
    for (const Case& c : cases) {
        AutoBattle b;
        c.setup(b);
        b.Turn(0, c.rolls);
        ExpectChoice(b, c.expected, c.name);
    }
}

// Rolls of a random action from the list たたかう, アイテム使用, アイテムをわたす, ...
constexpr float kPickAttack = 0.0f;
constexpr float kPickUseItem = 0.4f;
constexpr float kPickHandOver = 0.7f;

TEST(AutoPlayerTest, AFrontRowFighterTakesARandomAction) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        Expected expected;
        std::vector<float> rolls;
    };
    const Case cases[] = {
        {"a random attack", [](AutoBattle&) {}, {"たたかう", "", 4}, {kPickAttack, 0.0f}},
        {"a random item, equipment skipped",
         [](AutoBattle& b) {
             b.Carry(0, {"◆木の棒", "天狗の葉うちわ"});
         },
         {"アイテム使用", "天狗の葉うちわ", 4},
         {kPickUseItem, 0.0f, 0.6f, 0.0f}},
        {"only equipment to pick: the basic attack",
         [](AutoBattle& b) { b.Carry(0, {"◆木の棒"}); },
         {"たたかう", "", 4},
         {kPickUseItem, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"handing over becomes using the last listed item",
         [](AutoBattle& b) {
             // 薬草 alone gives no hand-over (next case), so the hand-over turns into using 雷神太鼓.
             // Its mark covers the whole side, so no target roll is drawn.
             b.Carry(0, {"薬草", "レムの振り子", "雷神太鼓"});
         },
         {"アイテム使用", "雷神太鼓", 3}, // the whole side is marked
         {kPickHandOver}},
        {"handing over without a listed item becomes the basic attack",
         [](AutoBattle& b) { b.Carry(0, {"薬草"}); },
         {"たたかう", "", 4},
         {kPickHandOver, 0.0f}},
        {"an item ban keeps handing over from turning into an item use",
         [](AutoBattle& b) {
             b.Carry(0, {"雷神太鼓"});
             b.f.counter(0, kItemBanCounter) = 2;
         },
         {"たたかう", "", 4},
         {kPickHandOver, kPickAttack, 0.0f}},
    };
    for (const Case& c : cases) {
        AutoBattle b;
        // Moving to the front row is what turns the back-row move forward into a random action.
        b.FrontRow(0);
        c.setup(b);
        b.Turn(0, c.rolls);
        ExpectChoice(b, c.expected, c.name);
        // A random action pauses once for 200, while the eight-try fallback pauses for 100.
        EXPECT_EQ(b.platform.pauses, std::vector<int>{200}) << c.name;
    }
}

TEST(AutoPlayerTest, EachReasonForARandomActionIsEnough) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
    };
    // Each case changes one value of the back-row setup: MP 31 is above three quarters of 40 (30),
    // 199 is odd, 124 is below the default attack 150, and long reach is set. Any one of them
    // replaces the move forward by a random action, here the attack on slot 4.
    const Case cases[] = {
        {"MP above three quarters", [](AutoBattle& b) { b.game.form.MP[0].text = "31"; }},
        {"odd HP", [](AutoBattle& b) { b.ShowHp(0, 199); }},
        {"a modest attack", [](AutoBattle& b) { b.f.attack[0] = 124; }},
        {"long reach", [](AutoBattle& b) { b.f.longReach[0] = 1; }},
    };
    for (const Case& c : cases) {
        AutoBattle b;
        c.setup(b);
        b.Turn(0, {kPickAttack, 0.0f});
        ExpectChoice(b, {"たたかう", "", 4}, c.name);
    }
}

TEST(AutoPlayerTest, AfterEightFailedTriesTheFallbackIsClickedAnyway) {
    struct Case {
        const char* name;
        void (*setup)(AutoBattle&);
        float pick; // every try draws an unusable command
        Expected expected;
    };
    // With kPickUseItem and nothing carried, or kPickAttack for a hidden fighter, every try fails.
    // The fallback is clicked without a target roll, so the basic attack keeps its default mark on
    // slot 3.
    const Case cases[] = {
        {"the basic attack", [](AutoBattle&) {}, kPickUseItem, {"たたかう", "", 3}},
        {"peaceful mittens defend",
         [](AutoBattle& b) { b.f.weapon[0] = "平和のためのミトン"; },
         kPickUseItem,
         {"ぼうぎょ", "", 0}},
        {"a hidden fighter defends",
         [](AutoBattle& b) { b.f.counter(0, kHiddenCounter) = 2; },
         kPickAttack,
         {"ぼうぎょ", "", 0}},
    };
    for (const Case& c : cases) {
        AutoBattle b;
        b.FrontRow(0);
        c.setup(b);
        // One roll per try, all eight drawn by the time the fallback is clicked.
        b.Turn(0, std::vector<float>(8, c.pick));
        ExpectChoice(b, c.expected, c.name);
        EXPECT_EQ(b.platform.pauses, std::vector<int>{100}) << c.name;
    }
}

TEST(AutoPlayerTest, AConfusedFighterSkipsAllyCareAndTurnsOnItsOwnSide) {
    AutoBattle b;
    b.FrontRow(0);
    // The wounded ally and the herb would call for ally care, which confusion skips.
    b.ShowHp(1, 30);
    b.Carry(0, {"薬草"});
    b.f.counter(0, kConfusionCounter) = 3;

    b.Turn(0, {kPickAttack, 0.0f});

    ExpectChoice(b, {"たたかう", "", 1}, "confused");
    ASSERT_EQ(b.platform.shown.size(), 1u);
    EXPECT_EQ(b.platform.shown.front().actionCode, 0) << "aimed at allies";
}

// The clock hands the turn over; the fighter's gauge is the only one to pass 1000.
void HandTurnToSlot0(AutoBattle& b) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s) b.f.timeGauge[AutoBattle::At(s)] = 0;
    b.f.timeGauge[0] = 1500;
    // Starting from the clock phase, one tick hands slot 0 its turn.
    b.game.phase = kPhaseClockRuns;
    BattleClockTick(b.game);
}

TEST(AutoPlayerTest, TheClockMakesAMadOrOrderedFighterStrikeARandomTarget) {
    struct Case {
        const char* name;
        int counter;
        SlotIndex target;
    };
    for (const Case& c :
         {Case{"berserk", kMadnessCounter, 4}, Case{"ordered to attack allies", kBondCounter, 1}}) {
        AutoBattle b;
        // Manual mode on white, yet the clock makes the fighter strike on its own.
        b.game.form.Mode[0].text = "Manual";
        b.game.form.Mode[0].backColour = kWhite;
        // Either counter is enough. The berserk fighter's roll 0.0 lands on enemy slot 4, the
        // ordered one's on ally slot 1.
        b.f.counter(0, c.counter) = c.counter == kBondCounter ? 1 : 5;
        b.Rolls({0.0f});

        HandTurnToSlot0(b);

        ExpectChoice(b, {"たたかう", "", c.target}, c.name);
    }
}

TEST(AutoPlayerTest, TheClockLetsTheAutomaticPlayerFinishTheTurn) {
    struct Case {
        const char* name;
        const char* mode;
        int confusion;
        int phase;
        int gauge;
    };
    const Case cases[] = {
        {"an automatic fighter moves forward", "Auto", 0, kPhaseClockRuns, 510},
        {"so does a confused manual fighter", "Manual", 2, kPhaseClockRuns, 510},
        {"a manual fighter waits for the player", "Manual", 0, TurnPhase(0), 1510},
    };
    for (const Case& c : cases) {
        // The move resolves for real here, with whatever rolls its effect draws.
        AutoBattle b(true);
        // The marks stay, so the click reaches the move and it resolves.
        b.platform.withdrawMarks = false;
        b.game.form.Mode[0].text = c.mode;
        b.game.form.Mode[0].backColour = std::string(c.mode) == "Auto" ? kBlack : kWhite;
        b.f.counter(0, kConfusionCounter) = static_cast<std::uint8_t>(c.confusion);
        ListBox& commands = b.game.form.Command[0];
        commands.entries[static_cast<std::size_t>(b.MoveEntry(0))].text = "前進";

        HandTurnToSlot0(b);

        // A finished turn returns to kPhaseClockRuns; the manual case stays in its TurnPhase. The
        // manual gauge shows the tick added 10 to 1500, and a finished turn takes 1000 off: 1510 -
        // 1000 = 510.
        EXPECT_EQ(b.game.phase, c.phase) << c.name;
        EXPECT_EQ(b.f.timeGauge[0], c.gauge) << c.name;
        if (c.phase == kPhaseClockRuns) {
            // The move was aimed at the actor's own slot.
            EXPECT_EQ(b.game.targetSlot, 0) << c.name;
        }
    }
}

} // namespace
} // namespace vk2
