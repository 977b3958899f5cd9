/*
 * Checks the text of a fighter's status sheet, which BuildStatusSheetFor writes in two halves for
 * one slot, with lines ended by "\r\n" and numbers padded to fixed columns. BuildStatusSheet picks
 * the slot from game.phase, and ShowPreviewSheets places the halves in the preview boxes according
 * to where those boxes stand.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/status_sheet.h"
#include "model/types.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

// A 炎 fighter at level 3 weak to 冷 and 水, with a sword and a charm, in the preview slot.
class StatusSheetTest : public ::testing::Test {
  protected:
    StatusSheetTest() { Fill(kPreviewSlot); }

    // The sheet reads everything from these fields, so Fill can set up any slot; a later test
    // fills slot 2 the same way.
    void Fill(SlotIndex s) {
        FighterTable& f = game.f;
        f.element[s] = kFire;
        f.level[s] = 3;
        f.maxHp[s] = 4321;
        f.maxMp[s] = 45;
        f.attack[s] = 180;
        f.defense[s] = 7;
        f.speed[s] = -12;
        f.spirit[s] = 100;
        // This table gives 冷水 on the weakness line, and an all-3 table gives なし.
        f.affinity[s] = {3, 1, 3, 3, 5, 1, 3, 3, 3};
        f.weapon[s] = "バスターソード";
        f.accessory[s] = "お守り";
        // The seven proficiencies fill the table down the left column first, then the right: 99,
        // 5, 0 and 10 on the left, 0, 0 and 0 on the right, with each 0 shown as ×.
        f.proficiency[s] = {99, 5, 0, 10, 0, 0, 0};
    }

    // Line cuts off index lines, one "\r\n" at a time, and returns the next line without its line
    // end.
    std::string Line(int half, int index) {
        std::string text = BuildStatusSheetFor(game, kPreviewSlot, half);
        for (int i = 0; i < index; ++i) text = text.substr(text.find("\r\n") + 2);
        return text.substr(0, text.find("\r\n"));
    }

    test::TestGame t;
    Game& game = t.game;
};

TEST_F(StatusSheetTest, WritesBothHalvesCharacterForCharacter) {
    // The ability half ends with "\r\n" after its last line, while the equipment half opens with
    // an empty line and has no final line end, so abilities + equipment puts one blank line
    // between them.
    EXPECT_EQ(BuildStatusSheetFor(game, kPreviewSlot, kSheetAbilities), "炎属性　レベル3\r\n"
                                                                        "\r\n"
                                                                        "最大ＨＰ　 4321\r\n"
                                                                        "最大ＭＰ　　 45\r\n"
                                                                        "攻撃力　　　180\r\n"
                                                                        "守備力　　　 7\r\n"
                                                                        "すばやさ　　 -12\r\n"
                                                                        "精神力　　　100\r\n");
    EXPECT_EQ(BuildStatusSheetFor(game, kPreviewSlot, kSheetEquipment), "\r\n"
                                                                        "弱点　冷水\r\n"
                                                                        "装備　バスターソード\r\n"
                                                                        "　　　　お守り\r\n"
                                                                        "剣・刀　99　　斧・槌　 ×\r\n"
                                                                        "ナイフ　 5　　杖・鞭　 ×\r\n"
                                                                        "拳・爪　 ×　　弓・銃　 ×\r\n"
                                                                        "槍・矛　10");
}

TEST_F(StatusSheetTest, PadsNumbersUpToTheirColumnWidth) {
    struct Case {
        std::int32_t hp;
        std::int16_t mp;
        std::string hpLine;
        std::string mpLine;
    };
    for (const Case& c : {Case{9999, 99, "最大ＨＰ　 9999", "最大ＭＰ　　 99"},
                          Case{10000, 100, "最大ＨＰ　10000", "最大ＭＰ　　100"}}) {
        game.f.maxHp[kPreviewSlot] = c.hp;
        game.f.maxMp[kPreviewSlot] = c.mp;
        EXPECT_EQ(Line(kSheetAbilities, 2), c.hpLine);
        EXPECT_EQ(Line(kSheetAbilities, 3), c.mpLine);
    }
}

TEST_F(StatusSheetTest, TheBorrowingBladeShowsAQuestionMarkForAttack) {
    game.f.weapon[kPreviewSlot] = "セルゲンブレイド";
    // The ？ replaces the attack value, yet the spacing before it still follows that value: 180 and
    // 40 give different padding.
    EXPECT_EQ(Line(kSheetAbilities, 4), "攻撃力　　　　？");
    game.f.attack[kPreviewSlot] = 40;
    EXPECT_EQ(Line(kSheetAbilities, 4), "攻撃力　　　 　？");
}

TEST_F(StatusSheetTest, EquipmentLinesForEachCombination) {
    struct Case {
        std::string weapon;
        std::string accessory;
        std::string expected; // weakness line onwards, up to the proficiency table
    };
    game.f.affinity[kPreviewSlot].fill(3);
    for (const Case& c : {
             Case{"木刀", "", "弱点　なし\r\n装備　木刀\r\n　　　　\r\n"},
             Case{"素手", "勲章", "弱点　なし\r\n装備　勲章\r\n　　　　\r\n"},
             Case{"素手", "", "弱点　なし\r\n装備　なし\r\n\r\n"},
         }) {
        // A weapon other than 素手 is shown, and the next line holds only its indent; with 素手 and an
        // accessory, the accessory takes the 装備 line; with neither, the line reads なし and the next
        // one is empty.
        game.f.weapon[kPreviewSlot] = c.weapon;
        game.f.accessory[kPreviewSlot] = c.accessory;
        const std::string sheet = BuildStatusSheetFor(game, kPreviewSlot, kSheetEquipment);
        // Offset 2 skips the equipment half's opening "\r\n", and the cut stops just before the
        // proficiency table.
        EXPECT_EQ(sheet.substr(2, sheet.find("剣・刀") - 2), c.expected) << c.weapon << " " << c.accessory;
    }
}

TEST_F(StatusSheetTest, ShowsThePreviewDuringAnEntryAndTheActingFighterInBattle) {
    Fill(2);
    game.f.level[2] = 7;
    // During entry phase 4 the sheet shows the preview slot at level 3, not slot 2.
    game.phase = EntryPhase(4);
    EXPECT_TRUE(BuildStatusSheet(game, kSheetAbilities).starts_with("炎属性　レベル3\r\n"));
    // In slot 2's turn it shows slot 2 at level 7.
    game.phase = TurnPhase(2);
    EXPECT_TRUE(BuildStatusSheet(game, kSheetAbilities).starts_with("炎属性　レベル7\r\n"));
    // No battle, the running clock, and a turn phase for the preview slot itself all give an empty
    // sheet.
    for (const std::int16_t phase : {kPhaseNoBattle, kPhaseClockRuns, TurnPhase(kPreviewSlot)}) {
        game.phase = phase;
        EXPECT_EQ(BuildStatusSheet(game, kSheetAbilities), "") << "phase " << phase;
    }
}

// Beside a lone member the two halves stand side by side; beside a side of two or three the
// second box is parked with Exi, and the first, taller box takes the whole sheet.
TEST_F(StatusSheetTest, ThePreviewSheetGoesWhereItsBoxesStand) {
    const std::string abilities = BuildStatusSheetFor(game, kPreviewSlot, kSheetAbilities);
    const std::string equipment = BuildStatusSheetFor(game, kPreviewSlot, kSheetEquipment);
    // Exi and StatusPrev2 stand apart, so each half goes to its own box.
    game.form.Exi.rect.left = 712;
    game.form.StatusPrev2.rect.left = 167;
    ShowPreviewSheets(game);
    EXPECT_EQ(game.form.StatusPrev.text, abilities);
    EXPECT_EQ(game.form.StatusPrev2.text, equipment);

    // Cleared first, so the empty result cannot be left over from the call above.
    game.form.StatusPrev2.text.clear();
    // StatusPrev2 at Exi's left counts as parked, so StatusPrev takes both halves in order.
    game.form.StatusPrev2.rect.left = 712;
    ShowPreviewSheets(game);
    EXPECT_EQ(game.form.StatusPrev.text, abilities + equipment);
    EXPECT_EQ(game.form.StatusPrev2.text, "");
}

} // namespace
} // namespace vk2
