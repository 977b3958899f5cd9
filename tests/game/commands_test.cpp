/*
 * Checks AcquireCommands, which rebuilds a slot's command list box from the acquisition tables. It
 * uses the fighter's digit code, level, colour sums, element, base MP and weapon. The fixture
 * writes a Fighter into the slot's FighterTable columns, runs AcquireCommands and reads the entry
 * texts back from game.form.Command. In these cases the preview slot receives only acquired
 * commands, while battle slots wrap them in a weapon-dependent basic command first and four fixed
 * commands last. Entries kept from learning stay ahead of new ones. The last test checks the shape
 * of AcquisitionTables itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/commands.h"
#include "model/command_tables.h"
#include "model/types.h"
#include "model/weapons.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// Gives nothing from the common and 無 tables up to level 4 with R = 4080; d(1, 2) = 80.
constexpr const char* kLearnerCode = "8062456781234567";
// Used as R with level 4, this keeps 風林火山 out, since its threshold 14 − 4080 / 440 ≈ 4.73 lies
// above the level; at level 5 the command comes in.
constexpr int kLearnerRed = 4080;

// The defaults describe a plain learner: kLearnerCode, zero colour sums, level 0, no element and
// bare hands in row 1. Base MP is 99, the highest cost any table row may have, so by default cost
// filters nothing out.
struct Fighter {
    std::string code = kLearnerCode;
    int R = 0;
    int G = 0;
    int B = 0;
    int level = 0;
    int element = kNone;
    int M = 99;
    std::string weapon = kBareHands;
    int position = 1;
};

// Overwrites digits.size() characters from the 1-based position, so WithDigits(kLearnerCode, 1,
// "76") gives "7662456781234567"; empty digits leave the code unchanged.
std::string WithDigits(std::string code, int position, const std::string& digits) {
    return code.replace(static_cast<std::size_t>(position - 1), digits.size(), digits);
}

class AcquireCommandsTest : public ::testing::Test {
  protected:
    test::TestGame t;
    // Declared after t, so the reference binds to a game that is already constructed.
    Game& game = t.game;

    // Copies every Fighter field into the slot, narrowing each to the table's storage width. The
    // command list and learnedCount are left as they are, which is how tests seed previously
    // learned entries.
    void Place(SlotIndex slot, const Fighter& fighter) {
        FighterTable& f = game.f;
        f.digitCode[slot] = fighter.code;
        f.redSum[slot] = static_cast<std::int16_t>(fighter.R);
        f.greenSum[slot] = static_cast<std::int16_t>(fighter.G);
        f.blueSum[slot] = static_cast<std::int16_t>(fighter.B);
        f.level[slot] = static_cast<std::uint8_t>(fighter.level);
        f.element[slot] = static_cast<std::uint8_t>(fighter.element);
        f.baseMaxMp[slot] = static_cast<std::int16_t>(fighter.M);
        f.weapon[slot] = fighter.weapon;
        f.position[slot] = static_cast<std::uint8_t>(fighter.position);
    }

    // Texts only; tests that also care about costs read entries directly.
    std::vector<std::string> Names(SlotIndex slot) const {
        std::vector<std::string> names;
        for (const ListEntry& entry : game.form.Command[slot].entries) names.push_back(entry.text);
        return names;
    }

    bool Has(SlotIndex slot, const std::string& name) const {
        // find gives a negative index when the name is absent.
        return game.form.Command[slot].find(name) >= 0;
    }
};

TEST_F(AcquireCommandsTest, StaffGivesEveryCommandInTableOrderWhateverTheCost) {
    // Base MP 0 would otherwise leave only costless rows, so this case shows that the staff skips
    // both the MP check and every condition.
    Place(kPreviewSlot, {.M = 0, .weapon = std::string(kStaffEshiMesa)});
    AcquireCommands(game, kPreviewSlot);

    const std::vector<ListEntry>& entries = game.form.Command[kPreviewSlot].entries;
    // 176 is the row count of all eleven tables together, as the last test checks.
    ASSERT_EQ(entries.size(), 176u);
    // index, command, cost code: the first and the last row of every table
    const struct {
        std::size_t index;
        const char* name;
        int cost;
    } anchors[] = {
        {0, "二連撃", 12},
        {31, "灰色三日月", 23},
        {32, "おどる", 0},
        {46, "ものまね", 0},
        {47, "ファイヤーボール", 8},
        {60, "火の大絡", 40},
        {61, "つらら落とし", 9},
        {71, "氷の大絡", 36},
        {72, "レーザー", 9},
        {83, "輝の大絡", 38},
        {84, "かまいたち", 9},
        {94, "気の大絡", 37},
        {95, "土砂崩れ", 14},
        {108, "地の大絡", 40},
        {109, "清流", 13},
        {121, "水の大絡", 39},
        {122, "リーフカッター", 11},
        {136, "樹の大絡", 37},
        {137, "ポルターガイスト", 11},
        {155, "死の大絡", 99},
        {156, "パニッシュメント", 11},
        {175, "生命の息吹", 45},
    };
    // The anchor indices mark table boundaries: the first table spans 0–31 (32 rows), the next
    // 32–46, and so on up to 156–175 for the last.
    for (const auto& anchor : anchors) {
        SCOPED_TRACE(anchor.index);
        EXPECT_EQ(entries[anchor.index], (ListEntry{anchor.name, anchor.cost}));
    }
}

// Slot 1 is a battle slot: the seeded learned かまいたち and the ラーニング entry are gone afterwards, and
// learnedCount returns to 0.
TEST_F(AcquireCommandsTest, StaffInBattleForgetsLearnedCommands) {
    game.form.Command[1].entries = {{"たたかう", 0}, {"ラーニング", 0}, {"かまいたち", 9}};
    game.f.learnedCount[1] = 1;
    Place(1, {.M = 0, .weapon = std::string(kStaffEshiMesa)});
    AcquireCommands(game, 1);

    const std::vector<std::string> names = Names(1);
    // One basic command, the 176 table rows, then the four fixed commands.
    ASSERT_EQ(names.size(), 1u + 176u + 4u);
    EXPECT_EQ(names[0], "たたかう");
    EXPECT_EQ(names[1], "二連撃");
    // Index 1 + 176 = 177 is the first fixed command.
    EXPECT_EQ(names[177], "アイテム使用");
    EXPECT_EQ(game.f.learnedCount[1], 0);
}

TEST_F(AcquireCommandsTest, NoMpKeepsOnlyCostlessCommands) {
    // Without the MP check this fighter also has ヒーリングオーラ, こもりうた and ヴェノム・ゲノム.
    const Fighter noMp{.code = "4003456780334567", .M = 0};
    Place(kPreviewSlot, noMp);
    AcquireCommands(game, kPreviewSlot);
    EXPECT_EQ(Names(kPreviewSlot), (std::vector<std::string>{"かばう", "おしびたる", "ものまね"}));

    // The same fighter in battle slot 0 shows that a battle slot adds only the basic and fixed
    // commands around the same three.
    Place(0, noMp);
    AcquireCommands(game, 0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"たたかう", "かばう", "おしびたる", "ものまね",
                                                  "アイテム使用", "アイテムをわたす", "後退", "ぼうぎょ"}));
}

// ラーニング is given only when the tables give nothing. Level 4 with R = kLearnerRed keeps 風林火山 out,
// so only the first two digits and the element decide: 75 brings some other command, and a 炎
// element brings ファイヤーボール.
TEST_F(AcquireCommandsTest, LearningOnlyForAFighterWithNothingElse) {
    // first two digits, element, whether "ラーニング" is the whole list
    const struct {
        const char* firstDigits;
        int element;
        bool learns;
    } cases[] = {
        {"80", kNone, true},
        {"76", kNone, true},
        {"75", kNone, false},
        {"80", kFire, false}, // ファイヤーボール comes to every 炎 fighter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.firstDigits) + " element " + std::to_string(c.element));
        Place(kPreviewSlot, {.code = WithDigits(kLearnerCode, 1, c.firstDigits),
                             .R = kLearnerRed,
                             .level = 4,
                             .element = c.element});
        AcquireCommands(game, kPreviewSlot);
        if (c.learns) {
            EXPECT_EQ(Names(kPreviewSlot), std::vector<std::string>{"ラーニング"});
        } else {
            EXPECT_FALSE(Has(kPreviewSlot, "ラーニング"));
        }
    }
}

// With learnedCount 2, ラーニング, かまいたち and ぬすむ keep their order after たたかう. The newly acquired 風林火山
// (cost 15) goes after them and before the fixed commands, and the count is unchanged.
TEST_F(AcquireCommandsTest, RebuildKeepsLearnedCommandsAheadOfNewOnes) {
    game.form.Command[1].entries = {{"たたかう", 0}, {"ラーニング", 0},   {"かまいたち", 9},
                                    {"ぬすむ", 0},   {"アイテム使用", 0}, {"アイテムをわたす", 0},
                                    {"後退", 0},     {"ぼうぎょ", 0}};
    game.f.learnedCount[1] = 2;
    // One level up brings 風林火山 (14 - 4080 / 440 is about 4.73).
    Place(1, {.R = kLearnerRed, .level = 5});
    AcquireCommands(game, 1);

    const std::vector<ListEntry> expected = {{"たたかう", 0},         {"ラーニング", 0}, {"かまいたち", 9},
                                             {"ぬすむ", 0},           {"風林火山", 15},  {"アイテム使用", 0},
                                             {"アイテムをわたす", 0}, {"後退", 0},       {"ぼうぎょ", 0}};
    EXPECT_EQ(game.form.Command[1].entries, expected);
    EXPECT_EQ(game.f.learnedCount[1], 2);
}

// learnedCount 3 asks for more kept entries than the list holds: one after たたかう, or none at all.
// Both lists must end as a fighter with nothing acquired ends, with the basic command, ラーニング and
// the four fixed commands.
TEST_F(AcquireCommandsTest, LearnedCountLargerThanTheListDoesNotHang) {
    const std::vector<ListEntry> shortLists[] = {{{"たたかう", 0}, {"ラーニング", 0}}, {}};
    for (const std::vector<ListEntry>& entries : shortLists) {
        SCOPED_TRACE(entries.size());
        game.form.Command[2].entries = entries;
        game.f.learnedCount[2] = 3;
        Place(2, {.R = kLearnerRed, .level = 4});
        AcquireCommands(game, 2);
        EXPECT_EQ(Names(2), (std::vector<std::string>{"たたかう", "ラーニング", "アイテム使用",
                                                      "アイテムをわたす", "後退", "ぼうぎょ"}));
    }
}

// The cases show the move command is 前進 in rows 0 and 3 and 後退 in rows 1 and 2, while ドラゴンクロー
// alone still gives たたかう.
TEST_F(AcquireCommandsTest, BasicCommandFollowsTheWeaponAndTheMoveFollowsTheRow) {
    // weapon, position, basic command, move command
    const struct {
        const char* weapon;
        int position;
        const char* basic;
        const char* move;
    } cases[] = {
        {"素手", 1, "たたかう", "後退"},
        {"眉間尺", 0, "アアアアアアアア！！！", "前進"},
        {"平和のためのミトン", 3, "トリート", "前進"},
        {"ドラゴンクロー", 2, "たたかう", "後退"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        Place(3, {.weapon = c.weapon, .position = c.position});
        AcquireCommands(game, 3);
        const std::vector<std::string> names = Names(3);
        // At least the basic command plus the four fixed ones.
        ASSERT_GE(names.size(), 5u);
        EXPECT_EQ(names.front(), c.basic);
        EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
                  (std::vector<std::string>{"アイテム使用", "アイテムをわたす", c.move, "ぼうぎょ"}));
    }
}

// At level 10 the entries, the selection and learnedCount stay untouched, even though a staff and
// a 炎 element would otherwise add commands.
TEST_F(AcquireCommandsTest, LevelTenKeepsTheListAsItIs) {
    const std::vector<ListEntry> before = {{"たたかう", 0}, {"ラーニング", 0}, {"ぼうぎょ", 0}};
    game.form.Command[4].entries = before;
    game.form.Command[4].selected = 1;
    game.f.learnedCount[4] = 1;
    Place(4, {.level = 10, .element = kFire, .weapon = std::string(kStaffEshiMesa)});
    AcquireCommands(game, 4);
    EXPECT_EQ(game.form.Command[4].entries, before);
    EXPECT_EQ(game.form.Command[4].selected, 1);
    EXPECT_EQ(game.f.learnedCount[4], 1);
}

// One condition per case; the rest of the fighter is kLearnerCode with the digits placed over it.
struct ConditionCase {
    const char* command;
    int element = kNone;
    int level = 0;
    int at = 1;
    const char* digits = "";
    int R = 0;
    int G = 0;
    int B = 0;
    // At 99 the cost never decides a case, except where M is itself the condition under test.
    int M = 99;
    bool given = true;
};

// Each passing case is followed by a failing one that differs in a single field, so each pair pins
// one edge. Examples are a digit one step past its threshold, R 3961 against 3960, G 15 against
// 14, and M 8 against 7 for the cost-8 ファイヤーボール.
TEST_F(AcquireCommandsTest, SingleConditions) {
    const ConditionCase cases[] = {
        // Real factors: the threshold itself is not passed.
        {.command = "氷の大絡", .element = kCold, .level = 6, .at = 9, .digits = "4"},
        {.command = "氷の大絡", .element = kCold, .level = 6, .at = 9, .digits = "5", .given = false},
        {.command = "大氷河", .element = kCold, .level = 7, .at = 7, .digits = "4"},
        {.command = "大氷河", .element = kCold, .level = 7, .at = 7, .digits = "5", .given = false},
        {.command = "火の大絡", .element = kFire, .level = 6, .at = 11, .digits = "5"},
        {.command = "火の大絡", .element = kFire, .level = 6, .at = 11, .digits = "6", .given = false},
        {.command = "マハンウイング", .element = kWind, .level = 3, .at = 12, .digits = "35"},
        {.command = "マハンウイング", .element = kWind, .level = 3, .at = 12, .digits = "36", .given = false},
        // 14 - R / 440 is a real division: 3961 / 440 passes 9, 3960 / 440 does not.
        {.command = "風林火山", .level = 5, .R = 3961},
        {.command = "風林火山", .level = 5, .R = 3960, .given = false},
        // Whole-number conditions.
        {.command = "下剋上", .level = 1, .at = 7, .digits = "9"},
        {.command = "下剋上", .level = 2, .at = 7, .digits = "9", .given = false},
        {.command = "疾風迅雷", .element = kWind, .at = 3, .digits = "8"},
        {.command = "疾風迅雷", .element = kWind, .given = false},
        {.command = "死の大絡", .element = kDark, .level = 7, .at = 3, .digits = "7"},
        {.command = "死の大絡", .element = kDark, .level = 7, .at = 3, .digits = "6", .given = false},
        {.command = "カボスバリアー", .G = 15, .B = 33},
        {.command = "カボスバリアー", .G = 14, .B = 33, .given = false},
        {.command = "ラザロの遺言", .element = kHoly, .R = 2, .B = 3},
        {.command = "ラザロの遺言", .element = kHoly, .R = 2, .B = 4, .given = false},
        {.command = "ヴェノム・ゲノム", .element = kDark, .at = 3, .digits = "03"},
        {.command = "ヴェノム・ゲノム", .element = kHoly, .at = 3, .digits = "03", .given = false},
        {.command = "瞑想", .element = kThunder, .at = 16, .digits = "3", .M = 10},
        {.command = "瞑想", .element = kThunder, .at = 16, .digits = "3", .M = 0, .given = false},
        // Single-digit conditions that always hold, and the element gate.
        {.command = "地下水", .element = kEarth},
        {.command = "うずしお", .element = kWater},
        {.command = "ファイヤーボール", .element = kWind, .given = false},
        // A cost equal to the base MP is affordable.
        {.command = "ファイヤーボール", .element = kFire, .M = 8},
        {.command = "ファイヤーボール", .element = kFire, .M = 7, .given = false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.at) + " " + c.digits + " level " +
                     std::to_string(c.level) + " R " + std::to_string(c.R) + " M " + std::to_string(c.M));
        // Digits default to empty, so a case without them keeps kLearnerCode as it is; weapon and
        // position keep the Fighter defaults.
        Place(kPreviewSlot, {.code = WithDigits(kLearnerCode, c.at, c.digits),
                             .R = c.R,
                             .G = c.G,
                             .B = c.B,
                             .level = c.level,
                             .element = c.element,
                             .M = c.M});
        AcquireCommands(game, kPreviewSlot);
        EXPECT_EQ(Has(kPreviewSlot, c.command), c.given);
    }
}

// Every table carries one element: kAnyElement first, then 0 to 9 in order. Command names are
// unique across all tables, costs lie in 0–99, and the row total matches the 176 the staff test
// expects.
TEST(CommandTables, CoverEveryElementOnceWithDistinctCommands) {
    std::vector<int> elements;
    std::set<std::string_view> names;
    std::size_t rows = 0;
    for (const CommandTable& table : AcquisitionTables()) {
        elements.push_back(table.element);
        for (const CommandRow& row : table.rows) {
            SCOPED_TRACE(std::string(row.name));
            // second is false when an earlier row, in this table or another, already used the
            // name.
            EXPECT_TRUE(names.insert(row.name).second);
            EXPECT_GE(row.cost, 0);
            EXPECT_LE(row.cost, 99);
            ++rows;
        }
    }
    EXPECT_EQ(elements, (std::vector<int>{kAnyElement, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rows, 176u);
}

} // namespace
} // namespace vk2
