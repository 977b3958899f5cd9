/*
 * Drives ShowCommandDescription through the battle fixture. Choosing a command in a fighter's
 * Command list writes a description into that fighter's Message box and sets game.actionCode,
 * actionKind, actionElements and mpCost. Each fixture test first stands six fighters at full
 * strength, then picks one entry and checks the box and the action fields. The usability table
 * runs each case on a fresh game of its own. Its expected codes are the action the command
 * resolves to, or 255 where the situation rules the command out. The last tests check the
 * catalogue's rows, and that FindCommandRow agrees with a plain search in catalogue order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/game.h"
#include "game/mp_cost.h"
#include "model/command_tables.h"
#include "model/weapons.h"
#include "support/battle_fixture.h"

namespace vk2 {
namespace {

// The barrier, healing-circle and necromancy cases rest on this split: kAlly is counted with the
// actor, and kEnemy is not.
constexpr SlotIndex kActor = 0;
constexpr SlotIndex kAlly = 1;
constexpr SlotIndex kEnemy = 3;

// Six standing fighters at full HP and MP, the actor a manual 炎 fighter with bare hands, and one
// picture in the browser to summon.
void PrepareFighters(Game& game) {
    test::PutAllOnField(game);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        // The text boxes match the maxima, so every fighter starts full. The wounded and MP cases
        // then lower only the text, and the maximum stays as the reference.
        game.f.maxHp[s] = 1000;
        game.f.maxMp[s] = 100;
        game.form.HP[s].text = "1000";
        game.form.MP[s].text = "100";
        // Border style 0 is the standing look. The necromancy cases set 1 on the enemy to mark it
        // fallen.
        game.form.ViewFrame[s].borderStyle = 0;
        // This gives a green tension bar. The adrenaline case swaps in another colour to make the
        // bar blue, and the command is then refused.
        game.form.TGage[s].backColour = Rgb(0x80, 0xFF, 0x80);
    }
    // Bare hands give the basic attack its text "素手で攻撃。". The stance cases rely on the element not
    // being kNone already.
    game.f.weapon[kActor] = "素手";
    game.f.element[kActor] = kFire;
    game.f.defense[kActor] = 50;
    game.f.spirit[kActor] = 50;
    // One picture means 召喚 has something to summon. Clearing File1 brings up the shortfall text
    // instead.
    game.form.File1.add("a.png", 0);
}

class CommandDescriptionTest : public test::BattleTest {
  protected:
    // Every fixture test starts from these fighters. The usability cases build their own game
    // instead.
    CommandDescriptionTest() { PrepareFighters(game); }

    // Adds n identical entries. ぬすむ is refused once the list holds 10.
    void GiveItems(SlotIndex s, int n) {
        for (int i = 0; i < n; ++i) game.form.Item[s].add("薬草", 0);
    }
};

TEST_F(CommandDescriptionTest, WritesPaddedDescriptionsWithTheCostOnTheFifthLine) {
    struct Case {
        const char* entry;
        int code;
        const char* text;
    };
    // The texts show the layout. ファイヤーボール's single line is padded with three empty lines, so
    // "消費MP… 12" sits on the fifth. Costs that are not plain numbers follow the ellipsis with no
    // space. Entries without a cost line, such as ぼうぎょ or こわす, end with their own lines or
    // padding.
    const Case cases[] = {
        {"ファイヤーボール", 12, "敵一体に炎属性ダメージ。\r\n\r\n\r\n\r\n消費MP… 12"},
        {"マグネティックシールド", 9, "仲間一人の\r\n魔法ダメージを半減する｡\r\n\r\n\r\n消費MP… 9"},
        {"アドレナリン", 8,
         "テンションゲージが青になる\r\nまでの間、攻撃力アップ。\r\nすでに青だと使えない。\r\n\r\n消費MP… 8"},
        {"こわす", 0,
         "敵の装備品を破壊する。\r\nただし素手では使えず、\r\n失敗すると自分の武器が\r\n壊れる。"},
        {"ぼうぎょ", 0, "守りに徹する。"},
        {"突撃", 0, "敵一体に物理ダメージ、\r\nさらに後列へ押し戻す。"},
        {"エナジーボール", 0, "敵一体に無属性ダメージ。\r\n\r\n\r\n"},
        {"メギド", 0, "MPの全てを炎に変換。\r\n\r\n\r\n\r\n消費MP…全部"},
        {"エミトウルギョン", 0, "敵全体に\r\n技の数×1000のダメージ。\r\n\r\n\r\n消費MP…アイテム数×10"},
        {"召喚", 0, "ランダムで画像を召喚する。\r\n\r\n\r\n\r\n消費MP…半分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // For the costed rows here, the code passed with the entry is the number the cost line
        // shows.
        ChooseDescribed(kActor, c.entry, c.code);
        EXPECT_EQ(Box(kActor), c.text);
    }
}

TEST_F(CommandDescriptionTest, CostLineShowsTheCostActuallyCharged) {
    // 火龍のうろこ together with the magnetic anomaly field brings the listed 12 down to a charge of 3.
    // The cost line must show that charge from game.mpCost, not the listed number.
    game.f.accessory[kActor] = "火龍のうろこ";
    game.form.backColour = kMagneticAnomalyField;
    ChooseDescribed(kActor, "ファイヤーボール", 12);
    EXPECT_EQ(game.mpCost, 3);
    EXPECT_TRUE(EndsWith(Box(kActor), "\r\n消費MP… 3"));
}

TEST_F(CommandDescriptionTest, BasicAttackNamesTheWeaponAndCarriesItsElements) {
    ChooseDescribed(kActor, "たたかう");
    EXPECT_EQ(Box(kActor), "素手で攻撃。");
    // With bare hands, the basic attack resolves to action 100 of kind 2.
    EXPECT_EQ(game.actionCode, 100);
    EXPECT_EQ(game.actionKind, 2);

    // Spaces around the weapon's name are dropped from the text, and the weapon's element codes
    // become the action's.
    game.f.weapon[kActor] = " 炎の剣 ";
    game.f.weaponElements[kActor] = {1, 0, 0, 0, 0, 0, 0, 1, 0};
    ChooseDescribed(kActor, "たたかう");
    EXPECT_EQ(Box(kActor), "炎の剣で攻撃。");
    EXPECT_EQ(game.actionElements, game.f.weaponElements[kActor]);
}

TEST_F(CommandDescriptionTest, WholeEntryRowsTakePrecedenceOverTheirKey) {
    // The row naming プラズマ in full decides the kind and the two elements, ahead of any row for its
    // first two characters.
    ChooseDescribed(kActor, "プラズマ", 20);
    EXPECT_EQ(game.actionKind, 1);
    EXPECT_EQ(game.actionElements, (ElementCodes{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(StartsWith(Box(kActor), "敵一体に\r\n雷・炎属性ダメージ。"));

    ChooseDescribed(kActor, "プライドブレイク", 27);
    EXPECT_EQ(game.actionKind, 2);
    EXPECT_EQ(game.actionElements, ElementCodes{});
    EXPECT_TRUE(StartsWith(Box(kActor), "物理ダメージに加え、\r\nレベルを２つ下げる。"));

    // These rows fix the action code whatever number the list item carries: 30 gives 250, 14 gives
    // 95 and 10 gives 6.
    ChooseDescribed(kActor, "大地震", 30);
    EXPECT_EQ(game.actionCode, 250);
    ChooseDescribed(kActor, "大地の恵み", 14);
    EXPECT_EQ(game.actionCode, 95);
    ChooseDescribed(kActor, "アイスウォール", 10);
    EXPECT_EQ(game.actionCode, 6);
}

TEST_F(CommandDescriptionTest, ElementsOfOneCommandDoNotLeakIntoTheNext) {
    ChooseDescribed(kActor, "バーミリオンレイ", 20);
    EXPECT_EQ(game.actionElements, (ElementCodes{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    // ぼうぎょ carries no elements, so the previous command's pair must be cleared and the kind reset
    // to 0.
    ChooseDescribed(kActor, "ぼうぎょ");
    EXPECT_EQ(game.actionElements, ElementCodes{});
    EXPECT_EQ(game.actionKind, 0);
}

TEST_F(CommandDescriptionTest, UnknownCommandLeavesTheBoxAndCannotBeUsed) {
    game.form.Message[kActor].text = "前の行";
    // An entry with no row keeps the box's old text and marks the action as unusable.
    ChooseDescribed(kActor, "謎の技", 12);
    EXPECT_EQ(Box(kActor), "前の行");
    EXPECT_EQ(game.actionCode, kNoAction);
}

TEST_F(CommandDescriptionTest, NothingHappensWithoutASelectionOrForThePreviewSlot) {
    // A marker value that both calls below must leave alone.
    game.actionCode = 100;
    game.form.Command[kActor].add("ファイヤーボール", 12);
    // The list has an entry but none is selected, so nothing is described.
    ShowCommandDescription(game, kActor);
    game.form.Command[kPreviewSlot].add("ファイヤーボール", 12);
    game.form.Command[kPreviewSlot].selected = 0;
    // The preview slot is skipped even when it has a selection.
    ShowCommandDescription(game, kPreviewSlot);
    EXPECT_EQ(game.actionCode, 100);
}

TEST_F(CommandDescriptionTest, EndsTheBackgroundChoiceAndStillDescribes) {
    // A height of 224 marks the background choice as open. Describing a command closes it, which
    // shows as any other height.
    game.form.Scouting.rect.height = 224;
    ChooseDescribed(kActor, "ぼうぎょ");
    EXPECT_NE(game.form.Scouting.rect.height, 224);
    EXPECT_EQ(Box(kActor), "守りに徹する。");
}

TEST_F(CommandDescriptionTest, ShortfallTextsReplaceTheDescription) {
    // Ten items fill the list, so stealing is refused. Removing one makes ぬすむ usable, with action
    // 166.
    GiveItems(kActor, 10);
    ChooseDescribed(kActor, "ぬすむ");
    EXPECT_EQ(Box(kActor), "これ以上持てない。");
    EXPECT_EQ(game.actionCode, kNoAction);
    game.form.Item[kActor].entries.pop_back();
    ChooseDescribed(kActor, "ぬすむ");
    EXPECT_EQ(Box(kActor), "アイテムを盗む。");
    EXPECT_EQ(game.actionCode, 166);

    game.form.Item[kActor].clear();
    // With no items held, both using and handing over say there is nothing held.
    ChooseDescribed(kActor, kUseItemCommand);
    EXPECT_EQ(Box(kActor), "何も持っていない。");
    ChooseDescribed(kActor, kHandItemCommand);
    EXPECT_EQ(Box(kActor), "何も持っていない。");
    GiveItems(kActor, 1);
    ChooseDescribed(kActor, kHandItemCommand);
    EXPECT_EQ(Box(kActor), "アイテムを譲り渡す。\r\n捨てるには、ピリオドキーか\r\nフィールド上クリック。");
    EXPECT_EQ(game.actionCode, kNoAction); // the item list decides

    // With no pictures, 召喚 is refused and the box says why.
    game.form.File1.clear();
    ChooseDescribed(kActor, "召喚");
    EXPECT_EQ(Box(kActor), "指定のフォルダに\r\n画像がありません。");
    EXPECT_EQ(game.actionCode, kNoAction);
}

// One usability case holds a label, the list entry and its data, a set-up run after
// PrepareFighters, and the expected action code.
struct UsabilityCase {
    const char* what;
    const char* entry;
    int code;
    std::function<void(Game&)> setUp;
    int expected;
};

TEST_F(CommandDescriptionTest, UsabilityTests) {
    // A black Mode box marks the actor as automatic, which changes several of the rules below.
    const auto automatic = [](Game& g) { g.form.Mode[kActor].backColour = kBlack; };
    // Runs two set-ups in order. Nesting it chains three.
    const auto both = [](auto first, auto second) {
        return [=](Game& g) {
            first(g);
            second(g);
        };
    };
    const auto hp = [](SlotIndex s, const char* v) { return [=](Game& g) { g.form.HP[s].text = v; }; };
    // Writes a fighter's counter k, narrowed to a byte, to switch a state on for one case.
    const auto counter = [](SlotIndex s, int k, int v) {
        return [=](Game& g) { g.f.counter(s, k) = static_cast<std::uint8_t>(v); };
    };
    // A member with 3000 maximum HP left at `v`.
    const auto wounded = [](SlotIndex s, const char* v) {
        // Raising the maximum to 3000 puts the healing circle's limit between 1499 and 1500.
        return [=](Game& g) {
            g.f.maxHp[s] = 3000;
            g.form.HP[s].text = v;
        };
    };
    const auto field = [](Colour c) { return [=](Game& g) { g.form.backColour = c; }; };
    const auto nothing = [](Game&) {};
    // The cases pin down these thresholds. The healing circle helps an ally at 1499 of 3000 HP but
    // not at 1500. For an automatic fighter, photosynthesis needs HP below 600 of 1000, and 無の構え
    // passes at an odd 999 but fails at an even 1000. ワンダリングインサニティ is refused once an enemy's
    // counter 18 reaches 100.
    const UsabilityCase cases[] = {
        {"MP short of the cost", "ファイヤーボール", 12, [](Game& g) { g.form.MP[kActor].text = "11"; }, 255},
        {"MP exactly the cost", "ファイヤーボール", 12, [](Game& g) { g.form.MP[kActor].text = "12"; }, 100},
        {"silent snow, costed", "ファイヤーボール", 12, field(kSilentSnowField), 255},
        {"silent snow, free", "ぼうぎょ", 0, field(kSilentSnowField), 200},
        {"silent snow, summon", "召喚", 0, field(kSilentSnowField), 255},
        {"summon with 1 MP", "召喚", 0, [](Game& g) { g.form.MP[kActor].text = "1"; }, 255},
        {"item-count attack short of MP", "エミトウルギョン", 0,
         [](Game& g) {
             // Eleven items make the cost 11 × 10 = 110 by the described rule, which is above the
             // actor's 100 MP.
             for (int i = 0; i < 11; ++i) g.form.Item[kActor].add("薬草", 0);
         },
         255},
        {"charged already", "気合ため", 0, counter(kActor, 30, 1), 255},
        {"not charged", "気合ため", 0, nothing, 200},
        {"hidden automatic fighter holds its blow", "たたかう", 0, both(automatic, counter(kActor, 15, 3)), 255},
        {"hidden but mad", "たたかう", 0, both(both(automatic, counter(kActor, 15, 3)), counter(kActor, 18, 2)),
         100},
        {"hidden manual fighter", "たたかう", 0, counter(kActor, 15, 3), 100},
        {"stance, automatic, even HP", "無の構え", 0, automatic, 255},
        {"stance, automatic, odd HP", "無の構え", 0, both(automatic, hp(kActor, "999")), 200},
        {"stance, manual, even HP", "無の構え", 0, nothing, 200},
        {"stance, already 無", "無の構え", 0, [](Game& g) { g.f.element[kActor] = kNone; }, 255},
        {"barrier, manual, all covered", "カボスバリアー", 35,
         both(counter(kActor, 4, 2), counter(kAlly, 4, 2)), 99},
        {"barrier, automatic, ally uncovered", "カボスバリアー", 35, both(automatic, counter(kActor, 4, 2)), 99},
        {"barrier, automatic, all covered", "カボスバリアー", 35,
         both(both(automatic, counter(kActor, 4, 2)), counter(kAlly, 4, 2)), 255},
        {"barrier, automatic, only a fallen ally uncovered", "カボスバリアー", 35,
         both(both(automatic, counter(kActor, 4, 2)), [](Game& g) { g.form.ViewUnder[kAlly].visible = false; }),
         255},
        {"healing circle, automatic, nobody hurt", "癒しの風", 20, automatic, 255},
        {"healing circle, automatic, ally barely hurt", "癒しの風", 20, both(automatic, wounded(kAlly, "1500")), 255},
        {"healing circle, automatic, ally hurt", "癒しの風", 20, both(automatic, wounded(kAlly, "1499")), 99},
        {"healing circle, automatic, enemy hurt", "癒しの風", 20, both(automatic, wounded(kEnemy, "1")), 255},
        {"adrenaline with a blue bar", "アドレナリン", 8,
         [](Game& g) { g.form.TGage[kActor].backColour = 0xFFDD66; }, 255},
        {"venom, manual", "ヴェノム・ゲノム", 22, nothing, 145},
        {"venom, automatic", "ヴェノム・ゲノム", 22, automatic, 163},
        {"bio sting, automatic", "バイオスティング", 14, automatic, 145},
        {"photosynthesis, manual, full HP", "光合成", 0, nothing, 255},
        {"photosynthesis, manual, hurt", "光合成", 0, hp(kActor, "999"), 200},
        {"photosynthesis, automatic, barely hurt", "光合成", 0, both(automatic, hp(kActor, "600")), 255},
        {"photosynthesis, automatic, low", "光合成", 0, both(automatic, hp(kActor, "599")), 200},
        {"photosynthesis, automatic, low, healing reversed", "光合成", 0,
         both(both(automatic, hp(kActor, "100")), counter(kActor, 45, 1)), 255},
        {"unseen hand, manual", "神の見えざる手", 0, nothing, 250},
        {"unseen hand, automatic, healthy", "神の見えざる手", 0, automatic, 255},
        {"unseen hand, automatic, desperate", "神の見えざる手", 0, both(automatic, hp(kActor, "219")), 250},
        {"wandering madness already out", "ワンダリングインサニティ", 0, counter(kEnemy, 18, 100), 255},
        {"madness below the mark", "ワンダリングインサニティ", 0, counter(kEnemy, 18, 99), 250},
        {"necromancy, automatic, no fallen enemy", "ネクロマンシー", 0, automatic, 255},
        {"necromancy, automatic, fallen enemy", "ネクロマンシー", 0,
         both(automatic, [](Game& g) { g.form.ViewFrame[kEnemy].borderStyle = 1; }), 199},
        {"necromancy, automatic, fallen enemy with hidden numbers", "ネクロマンシー", 0,
         both(automatic,
              [](Game& g) {
                  // A fallen enemy alone lets necromancy proceed. Hiding its HP and MP display as
                  // well makes it refused.
                  g.form.ViewFrame[kEnemy].borderStyle = 1;
                  g.form.HPMP[kEnemy].visible = false;
              }),
         255},
        {"rows: everybody in the front row", "地盤隆起", 0,
         [](Game& g) {
             // With everybody in row 1, no fighter is in another row, so 地盤隆起 is refused.
             for (SlotIndex s = 0; s < kBattleSlots; ++s) g.f.position[s] = 1;
         },
         255},
        {"rows: an enemy in another row", "地盤隆起", 0,
         [](Game& g) {
             // Moving only the enemy to row 0 puts a fighter in another row.
             g.f.position[kActor] = 1;
             g.f.position[kEnemy] = 0;
         },
         250},
        {"rows: the other row adds up to three", "地盤隆起", 0,
         [](Game& g) {
             // The enemy sits in row 2, apart from the others, yet the command is still refused.
             for (SlotIndex s = 0; s < kBattleSlots; ++s) g.f.position[s] = 1;
             g.f.position[kEnemy] = 2;
         },
         255},
        {"bacteria, nothing to break down", "バクテリア分解", 0, nothing, 255},
        {"bacteria, oiled", "バクテリア分解", 0, counter(kActor, 22, 1), 200},
        {"meditation at full MP", "瞑想", 0, nothing, 255},
        {"zoroaster without items", "ゾロアスター", 0, nothing, 255},
        {"grey crescent in force", "灰色三日月", 23, field(kGreyCrescentField), 255},
        {"kali yuga in force", "カリ・ユガ", 0, field(kKaliYugaField), 255},
        {"mega fire with empty MP", "メギド", 0, [](Game& g) { g.form.MP[kActor].text = "0"; }, 255},
    };
    for (const UsabilityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, so one case's set-up never reaches the next.
        test::TestGame local;
        Game& g = local.game;
        PrepareFighters(g);
        c.setUp(g);
        // The case's code goes in as the item's data and is selected, as a player's choice would
        // be.
        g.form.Command[kActor].add(c.entry, c.code);
        g.form.Command[kActor].selected = 0;
        ShowCommandDescription(g, kActor);
        EXPECT_EQ(g.actionCode, c.expected);
    }
}

TEST(CommandCatalogue, RowsAreInRangeAndNoRowIsShadowed) {
    std::set<std::string> keys;
    for (const CommandCatalogueRow& row : CommandCatalogue()) {
        SCOPED_TRACE(std::string(row.keys[0]) + " " + std::string(row.entry));
        EXPECT_LE(row.actionKind, 3);
        // Action codes stay within 5 to 250 unless the row marks the command as unusable.
        EXPECT_TRUE((row.actionCode >= 5 && row.actionCode <= 250) || row.actionCode == kNoAction);
        EXPECT_FALSE(row.lines[0].empty());
        std::vector<std::string> rowKeys;
        for (std::string_view key : row.keys) {
            if (key.empty()) continue;
            // Each non-empty key must have a Len of 2, the same width Left takes from an entry.
            EXPECT_EQ(Len(key), 2u);
            rowKeys.emplace_back(key);
        }
        // A whole-entry row must sit under its own first two characters, and FindCommandRow must
        // return it for its entry. It is left out of the duplicate check because it is chosen
        // before any key row.
        if (!row.entry.empty()) {
            EXPECT_EQ(row.keys[0], Left(row.entry, 2));
            EXPECT_EQ(FindCommandRow(row.entry), &row);
            continue;
        }
        // Among key-only rows, a key used twice would leave the later row unreachable.
        for (const std::string& key : rowKeys) EXPECT_TRUE(keys.insert(key).second) << key << " has two rows";
    }
}

TEST(CommandCatalogue, DescribesEveryCommandAFighterCanHave) {
    // The fixed commands, the basic attack for three weapons and every command the acquisition
    // tables grant must each have a row.
    std::set<std::string> names{kLearningCommand, kUseItemCommand, kHandItemCommand, kAdvanceCommand,
                                kRetreatCommand,  kGuardCommand,   "龍虎乱舞"};
    for (const char* weapon : {"素手", "眉間尺", "平和のためのミトン"}) names.insert(BasicCommand(weapon));
    for (const CommandTable& table : AcquisitionTables())
        for (const CommandRow& row : table.rows) names.insert(std::string(row.name));
    for (const std::string& name : names) EXPECT_NE(FindCommandRow(name), nullptr) << name;
}

// Rows are found through an index and remembered answers; the answer must stay the one a search
// of the catalogue in its order gives: a row naming the whole entry first, then the first row of
// the entry's key.
TEST(CommandCatalogueLookup, FindsTheRowASearchInCatalogueOrderFinds) {
    // The reference search takes an exact entry match anywhere first. Failing that, it takes the
    // first key-only row holding the text's first two characters, and otherwise returns null.
    const auto inOrder = [](std::string_view text) -> const CommandCatalogueRow* {
        for (const CommandCatalogueRow& row : CommandCatalogue())
            if (row.entry == text) return &row;
        for (const CommandCatalogueRow& row : CommandCatalogue())
            if (row.entry.empty() &&
                std::find(row.keys.begin(), row.keys.end(), Left(text, 2)) != row.keys.end())
                return &row;
        return nullptr;
    };
    // Empty and unknown texts must find the same thing both ways, even when that is nothing.
    std::vector<std::string> texts{"", "たたかう", "知らないコマンド"};
    for (const CommandCatalogueRow& row : CommandCatalogue()) {
        if (!row.entry.empty()) texts.emplace_back(row.entry);
        // A key followed by more text can reach its row only through the two-character prefix.
        for (std::string_view key : row.keys) texts.push_back(std::string(key) + "のコマンド");
    }
    // The second round asks everything again, so remembered answers are checked against the search
    // too.
    for (int round = 0; round < 2; ++round)
        for (const std::string& text : texts) EXPECT_EQ(FindCommandRow(text), inOrder(text)) << text;
}

} // namespace
} // namespace vk2
