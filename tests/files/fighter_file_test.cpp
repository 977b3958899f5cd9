/*
 * Checks fighter files: quoted CR LF text in CP932 that SaveFighter writes from a battle slot,
 * that ReadFighterFile and ParseFighterFile read into the preview slot, and whose picture path
 * RelinkFighterFile rewrites. FighterLines holds a reference fighter, and Quoted and Cp932 turn it
 * into file bytes. Tests change single lines to check refusals, partial reads, saturation and
 * round trips. Every outcome is Read, Partial or Refused, and the message starts with a heading
 * line for its kind. The FighterFields table drives two tests, so each field it marks as saved is
 * checked at its own line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/text.h"
#include "core/text_file.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "game/analysis.h"
#include "game/commands.h"
#include "model/fighter_fields.h"
#include "model/types.h"
#include "model/weapons.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode, so CR LF and CP932 bytes reach the file exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file as raw bytes, with no newline translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fighter file's text from its lines: quoted, CR LF, closing quote on a line of its own.
std::string Quoted(const std::vector<std::string>& lines) {
    // The opening quote shares the first line, with no line break of its own.
    std::string text = "\"";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "\"\r\n";
}

// Lines 0-35 of a small, valid fighter with two learned commands, as UTF-8.
std::vector<std::string> FighterLines() {
    // Index 0 is the picture path. Indexes 1 to 10 hold items as a name plus a two-digit code,
    // with / for an empty place. Then come the weapon at 11, its kind at 12, the accessory at 13
    // and seven proficiencies at 14 to 20. Level, element, HP, MP, attack, defense, speed and
    // spirit are at 21 to 28, the sixteen-digit code at 29 and colour sums at 30 to 32. Commands
    // start at 33, and the empty line ends them.
    std::vector<std::string> lines{"/pictures/棍棒使い.png", "薬草00", "◆棍棒14", "★勲章03"};
    while (lines.size() <= 10) lines.push_back("/");
    for (const char* line : {"棍棒",
                             "4",
                             "勲章",
                             "1",
                             "2",
                             "3",
                             "4",
                             "5",
                             "6",
                             "7",
                             "3",
                             "5",
                             "9000",
                             "60",
                             "80",
                             "90",
                             "70",
                             "40",
                             "0123456789012345",
                             "2000",
                             "1500",
                             "1000"})
        lines.push_back(line);
    lines.push_back("ヒール08");
    lines.push_back("ソード打ち12");
    lines.push_back("");
    return lines;
}

std::string Cp932(const std::string& text) {
    // The test source is UTF-8; the file bytes are made from the converted text.
    return Utf8ToCp932(text).text;
}

class FighterFileTest : public ::testing::Test {
  protected:
    test::TestGame t;
    Game& game = t.game;
    test::TempDir dir;
    // dir is declared first, so the picture path can be built inside the temporary folder.
    const std::string picture = dir.file("赤い花.png");

    // A red picture analysed and entered into `slot`, standing on the field.
    void EnterRedFighter(SlotIndex slot) {
        t.platform.addSolidPicture(picture, 40, 30, Rgb(200, 30, 10));
        game.previewPicturePath = picture;
        game.f.filePath[kPreviewSlot] = picture;
        ASSERT_EQ(AnalysePicture(game).kind, AnalysisOutcome::Kind::Analysed);
        // The entry must be open on the slot for EnterFighter to close it as the panel would.
        game.phase = EntryPhase(slot);
        EnterFighter(game, slot, kFrontRow);
    }

    // The preview holds an earlier candidate that a refused file must leave alone.
    void FillPreview() {
        game.f.weapon[kPreviewSlot] = "前の武器";
        game.f.baseMaxHp[kPreviewSlot] = 4321;
        game.f.level[kPreviewSlot] = 3;
        game.form.ItemPrev.entries = {{"前の薬草", 0}};
        game.form.Command[kPreviewSlot].entries = {{"前の技", 4}};
    }

    void ExpectPreviewUntouched() const {
        EXPECT_EQ(game.f.weapon[kPreviewSlot], "前の武器");
        EXPECT_EQ(game.f.baseMaxHp[kPreviewSlot], 4321);
        EXPECT_EQ(game.f.level[kPreviewSlot], 3);
        EXPECT_EQ(game.form.ItemPrev.entries, (std::vector<ListEntry>{{"前の薬草", 0}}));
        EXPECT_EQ(game.form.Command[kPreviewSlot].entries, (std::vector<ListEntry>{{"前の技", 4}}));
    }

    FighterFileOutcome ReadIntoPreview(const std::string& fighterFile) {
        // ReadFighterFile reads whatever file the preview slot's path names.
        game.f.filePath[kPreviewSlot] = fighterFile;
        return ReadFighterFile(game);
    }
};

TEST_F(FighterFileTest, AGrownFighterComesBackWithEverythingItHad) {
    EnterRedFighter(1);
    FighterTable& f = game.f;
    // Growth no picture gives: twelve items with both marks, the medal, a learned command, base
    // values the level would not derive.
    ListBox& items = game.form.Item[1];
    // Twelve items, more than the ten item lines a file holds, with the weapon mark and the
    // accessory mark among them.
    items.clear();
    items.add("薬草", kItemConsumable);
    items.add(kWeaponMark + f.weapon[1], WeaponItemCode(f.equippedKind[1]));
    items.add("★勲章", kItemAccessory);
    for (int i = 0; i < 9; ++i) items.add("道具" + Num(i), i % 2);
    f.accessory[1] = "勲章";
    f.proficiency[1].fill(99);
    // Inserted at index 1, just after the basic command, where a learned command goes.
    game.form.Command[1].insert(1, "盗んだ技", 5);
    f.baseMaxHp[1] = 54321;
    f.baseAttack[1] = 777;
    f.baseLevel[1] = 6;

    const std::vector<FighterSaveResult> saved = SaveFighter(game, 1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].error, "");
    // The file is named after the picture and put in the picture's folder.
    EXPECT_EQ(saved[0].target, dir.file("赤い花.vk2"));
    EXPECT_EQ(game.form.Message[1].text, "セーブしました。");
    EXPECT_TRUE(game.form.Message[1].visible);

    // Turned off first, so the check below shows that a successful read turns saving back on.
    game.form.menus.findMenu("mnuSaves")->enabled = false; // as the browser leaves it for a fighter file
    ASSERT_EQ(ReadIntoPreview(saved[0].target).kind, FighterFileOutcome::Kind::Read);

    constexpr SlotIndex p = kPreviewSlot;
    const std::vector<ListEntry> firstTen(items.entries.begin(), items.entries.begin() + 10);
    EXPECT_EQ(game.form.ItemPrev.entries, firstTen);
    const std::vector<ListEntry>& battleList = game.form.Command[1].entries;
    // The file keeps only the learned commands: the battle list without its basic command and its
    // four fixed commands.
    EXPECT_EQ(game.form.Command[p].entries,
              std::vector<ListEntry>(battleList.begin() + 1, battleList.end() - 4));
    EXPECT_EQ(game.form.Command[p].entries.front(), (ListEntry{"盗んだ技", 5}));
    EXPECT_EQ(f.weapon[p], f.weapon[1]);
    EXPECT_EQ(f.equippedKind[p], f.equippedKind[1]);
    EXPECT_EQ(f.accessory[p], "勲章");
    EXPECT_EQ(f.proficiency[p], f.proficiency[1]);
    // The level read back is the saved base level, 6, not the level the picture would give.
    EXPECT_EQ(f.level[p], 6);
    EXPECT_EQ(f.element[p], f.baseElement[1]);
    EXPECT_EQ(f.baseMaxHp[p], 54321);
    EXPECT_EQ(f.baseAttack[p], 777);
    EXPECT_EQ(f.baseSpirit[p], f.baseSpirit[1]);
    EXPECT_EQ(f.digitCode[p], f.digitCode[1]);
    EXPECT_EQ(f.redSum[p], f.redSum[1]);
    EXPECT_EQ(f.blueSum[p], f.blueSum[1]);
    // The profile is finished from the stored values: equipment on top of the grown base.
    EXPECT_EQ(f.maxHp[p], 54321 + f.equipHp[p]);
    EXPECT_EQ(f.pictureWidth[p], 40);
    EXPECT_EQ(game.form.ViewFrame[p].borderStyle, 0);
    EXPECT_TRUE(game.form.menus.findMenu("mnuSaves")->enabled);
    EXPECT_FALSE(game.form.StatusPrev.text.empty());
}

TEST_F(FighterFileTest, WritesTheTextLineForLineInCp932) {
    FighterTable& f = game.f;
    // Border style 0 marks the slot as standing, which SaveFighter needs.
    game.form.ViewFrame[0].borderStyle = 0;
    f.filePath[0] = dir.file("b.png");
    game.form.Item[0].entries = {{"薬草", 0}, {"◆棍棒", 14}, {"★勲章", 3}};
    f.weapon[0] = "棍棒";
    f.equippedKind[0] = 4;
    f.accessory[0] = "勲章";
    f.proficiency[0] = {1, 2, 3, 4, 5, 6, 7};
    f.baseLevel[0] = 3;
    f.baseElement[0] = 5;
    f.baseMaxHp[0] = 9000;
    f.baseMaxMp[0] = 60;
    f.baseAttack[0] = 80;
    f.baseDefense[0] = 90;
    f.baseSpeed[0] = 70;
    f.baseSpirit[0] = 40;
    f.digitCode[0] = "0123456789012345";
    f.redSum[0] = 2000;
    f.greenSum[0] = 1500;
    f.blueSum[0] = 1000;
    // Only the basic and the four fixed commands: nothing learned.
    game.form.Command[0].entries = {
        {"たたかう", 0}, {"アイテム使用", 0}, {"アイテムをわたす", 0}, {"前進", 0}, {"ぼうぎょ", 0}};

    ASSERT_EQ(SaveFighter(game, 0).at(0).error, "");

    std::vector<std::string> expected = FighterLines();
    expected[0] = dir.file("b.png");
    // Removing indexes 33 and 34 leaves the ending empty line right after the blue sum.
    expected.erase(expected.begin() + 33, expected.begin() + 35); // no learned commands
    const std::string bytes = ReadBytes(dir.file("b.vk2"));
    EXPECT_EQ(bytes, Cp932(Quoted(expected)));
    // The closing quote follows the empty line 33; the weapon's mark is CP932's ◆.
    EXPECT_TRUE(EndsWith(bytes, "\r\n\r\n\"\r\n"));
    EXPECT_NE(bytes.find("\r\n\x81\x9F\x9E\x9E\x96\x5F"
                         "14\r\n"),
              std::string::npos);

    const ParsedFighterFile back = ReadFighterRecord(dir.file("b.vk2"));
    EXPECT_EQ(back.outcome.kind, FighterFileOutcome::Kind::Read);
    // Reading back gives no learned commands and all three items.
    EXPECT_TRUE(back.record.commands.empty());
    EXPECT_EQ(back.record.items.size(), 3u);
}

// A file as a Windows system writes it: CP932 bytes, a backslash path, ◆ and ★ marks, the
// medal, a trail byte 0x5C (ソ) and ～.
TEST_F(FighterFileTest, ReadsAFileWrittenInCp932) {
    const std::string bytes = "\"C:\\pics\\a.png\r\n"
                              "\x96\xF2\x91\x90"
                              "00\r\n" // 薬草00
                              "\x81\x9F\x9E\x9E\x96\x5F"
                              "14\r\n" // ◆棍棒14
                              "\x81\x9A\x8C\x4D\x8F\xCD"
                              "03\r\n" // ★勲章03
                              "\xB6\xC5\x81\x60"
                              "01\r\n" // ｶﾅ～01
                              "/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n"
                              "\x9E\x9E\x96\x5F\r\n4\r\n\x8C\x4D\x8F\xCD\r\n" // 棍棒, 4, 勲章
                              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"           // overruled by the medal
                              "3\r\n5\r\n9000\r\n60\r\n80\r\n90\r\n70\r\n40\r\n0123456789012345\r\n"
                              "2000\r\n1500\r\n1000\r\n"
                              "\x83\x5C\x81\x5B\x83\x68\x91\xC5\x82\xBF"
                              "12\r\n" // ソード打ち12
                              "\r\n\"\r\n";
    WriteBytes(dir.file("a.vk2"), bytes);

    ASSERT_EQ(ReadIntoPreview(dir.file("a.vk2")).kind, FighterFileOutcome::Kind::Read);
    constexpr SlotIndex p = kPreviewSlot;
    EXPECT_EQ(game.form.ItemPrev.entries,
              (std::vector<ListEntry>{{"薬草", 0}, {"◆棍棒", 14}, {"★勲章", 3}, {"ｶﾅ～", 1}}));
    EXPECT_EQ(game.f.weapon[p], "棍棒");
    EXPECT_EQ(game.f.accessory[p], "勲章");
    EXPECT_EQ(game.f.proficiency[p], (Proficiencies{99, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(game.form.Command[p].entries, (std::vector<ListEntry>{{"ソード打ち", 12}}));
    // The path is kept as written, backslashes included.
    EXPECT_EQ(ReadPicturePath(dir.file("a.vk2")), "C:\\pics\\a.png");
    EXPECT_EQ(game.previewPicturePath, "C:\\pics\\a.png");
    // The picture is not there: the frame stays empty, and the entry will ask for one.
    EXPECT_EQ(game.form.ViewFrame[p].borderStyle, 1);
    EXPECT_FALSE(game.form.View[p].visible);
}

TEST_F(FighterFileTest, AnEditorsUtf8CopyReadsLikeTheOriginal) {
    const std::string text = Quoted(FighterLines());
    // The CP932 reading is the reference that both UTF-8 copies must match.
    const ParsedFighterFile original = ParseFighterFile(Cp932(text));
    ASSERT_EQ(original.outcome.kind, FighterFileOutcome::Kind::Read);
    // Plain UTF-8 and UTF-8 behind a BOM are both tried.
    for (const std::string& copy : {text, std::string(kUtf8Bom) + text}) {
        const ParsedFighterFile parsed = ParseFighterFile(copy);
        ASSERT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Read);
        EXPECT_EQ(parsed.record.picturePath, original.record.picturePath);
        EXPECT_EQ(parsed.record.items, original.record.items);
        EXPECT_EQ(parsed.record.fighter.weapon[kPreviewSlot], "棍棒");
        EXPECT_EQ(parsed.record.commands, original.record.commands);
    }
}

TEST_F(FighterFileTest, SavingAgainGoesBackToTheSameFileAndKeepsItsPicture) {
    EnterRedFighter(3);
    // Item 5 saves slot 3, the only fighter standing.
    ASSERT_EQ(SaveFighter(game, 5).at(0).target, dir.file("赤い花.vk2"));

    // Entered again from the fighter file, grown further, saved again.
    game.f.filePath[3] = dir.file("赤い花.vk2");
    game.f.baseLevel[3] = 7;
    const std::vector<FighterSaveResult> again = SaveFighter(game, 5);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].target, dir.file("赤い花.vk2"));
    EXPECT_EQ(again[0].error, "");
    // The picture path written is still the picture's, taken from the fighter file, not the
    // fighter file's own path.
    EXPECT_EQ(ReadPicturePath(dir.file("赤い花.vk2")), picture);
    EXPECT_EQ(ReadFighterRecord(dir.file("赤い花.vk2")).record.fighter.level[kPreviewSlot], 7);
    EXPECT_FALSE(std::filesystem::exists(dir.file("赤い花.vk2.vk2")));
}

TEST_F(FighterFileTest, TheSideAndBothSidesItemsSaveEveryStandingMember) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        game.form.ViewFrame[s].borderStyle = 0;
        game.f.filePath[s] = dir.file("f" + Num(s) + ".png");
    }
    // Slot 1 has fallen, so no item saves it.
    game.form.ViewFrame[1].borderStyle = 1; // fallen
    // Two on the left and three on the right, so slot 2 is outside the party.
    game.partySize = {2, 3};
    struct Case {
        int item;
        std::vector<SlotIndex> slots;
    };
    // Item 3 gives only slot 0, since slot 1 fell and slot 2 is outside the party. Item 8 gives 3,
    // 4 and 5, the right party, and item 10 every standing member of both sides.
    const Case cases[] = {
        {0, {0}}, {1, {}}, {3, {0}}, {7, {5}}, {8, {3, 4, 5}}, {10, {0, 3, 4, 5}}, {4, {}}, {9, {}}, {11, {}},
    };
    for (const Case& c : cases) {
        std::vector<SlotIndex> slots;
        for (const FighterSaveResult& result : SaveFighter(game, c.item)) slots.push_back(result.slot);
        EXPECT_EQ(slots, c.slots) << "item " << c.item;
    }
}

TEST_F(FighterFileTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
    EnterRedFighter(0);
    struct Case {
        std::string picturePath;
        std::string messageLine;
    };
    // A name with a character CP932 lacks, a missing folder, no path at all and a name with a line
    // break.
    const Case cases[] = {
        {dir.file("café.png"), "「é」はファイルに書けない文字です。"},
        {dir.file("no-such-folder/x.png"), "ファイルに書き込めませんでした。"},
        {"", "セーブ先のファイルがありません。"},
        {dir.file("two\nlines.png"), "改行を含む名前はセーブできません。"},
    };
    // café.vk2 already exists, so a failed save must leave its old bytes in place.
    WriteBytes(dir.file("café.vk2"), "old");
    for (const Case& c : cases) {
        game.f.filePath[0] = c.picturePath;
        const std::vector<FighterSaveResult> results = SaveFighter(game, 0);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0].error, "") << c.picturePath;
        EXPECT_EQ(game.form.Message[0].text, "セーブできませんでした。\r\n" + c.messageLine);
    }
    EXPECT_EQ(ReadBytes(dir.file("café.vk2")), "old");
    // Nothing half-written is left behind.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
    // Only the old file is in the folder afterwards: no temporary or partial file.
    EXPECT_EQ(files, std::vector<std::string>{"café.vk2"});
}

TEST_F(FighterFileTest, RefusesWhatIsNotAFighterFileAndLeavesThePreview) {
    std::vector<std::string> nonNumber = FighterLines();
    nonNumber[25] = "攻撃力";
    const std::vector<std::string> plain = FighterLines();
    std::vector<std::string> megabyteLine = FighterLines();
    // A one-megabyte line fails on the file's size as a whole.
    megabyteLine[0] = std::string(1 << 20, 'a');
    std::vector<std::string> longLine = FighterLines();
    longLine[11] = std::string(5000, 'a');
    std::vector<std::string> badCode = FighterLines();
    badCode[29] = "01234x";
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"empty", "", "ファイルが空です。"},
        {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "セーブファイルではありません。"},
        {"no quote", "C:\\a.png\r\n薬草00\r\n", "セーブファイルではありません。"},
        {"control bytes", "\"a.png\r\n\x01\x02\r\n", "2行目に文字でないデータがあります。"},
        {"non-numeric ability", Cp932(Quoted(nonNumber)), "26行目が数値ではありません。"},
        {"invalid CP932", Cp932(Quoted(plain)).replace(1, 1, "\x81\x20"), "1行目に読めない文字があります。"},
        {"1 MB line", Quoted(megabyteLine), "ファイルが大きすぎます。"},
        {"5000-byte line", Quoted(longLine), "12行目が長すぎます。"},
        {"bad digit code", Cp932(Quoted(badCode)), "30行目が数字１６桁ではありません。"},
    };
    for (const Case& c : cases) {
        FillPreview();
        WriteBytes(dir.file("bad.vk2"), c.bytes);
        const FighterFileOutcome outcome = ReadIntoPreview(dir.file("bad.vk2"));
        EXPECT_EQ(outcome.kind, FighterFileOutcome::Kind::Refused) << c.name;
        EXPECT_EQ(outcome.message, "このファイルは読み込めません。\r\n" + c.reason) << c.name;
        // A refusal shows its message in the status box and hides the row buttons, so the file
        // cannot be entered.
        EXPECT_EQ(game.form.StatusPrev.text, outcome.message) << c.name;
        EXPECT_FALSE(game.form.LetsOpen[kFrontRow].visible) << c.name;
        ExpectPreviewUntouched();
    }
    FillPreview();
    // A file that is not there is refused in the same way.
    EXPECT_EQ(ReadIntoPreview(dir.file("none.vk2")).message,
              "このファイルは読み込めません。\r\nファイルが見つかりません。");
    ExpectPreviewUntouched();
}

TEST_F(FighterFileTest, AFileCutShortLoadsWhatItHasAndSaysWhere) {
    const std::vector<std::string> lines = FighterLines();
    // Each prefix of the lines, with no closing quote. Only the full set, which ends with the
    // empty line, reads whole.
    for (std::size_t kept = 1; kept <= lines.size(); ++kept) {
        const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
        std::string text = "\"";
        for (const std::string& line : head) text += line + "\r\n";
        const ParsedFighterFile parsed = ParseFighterFile(Cp932(text));
        if (kept == lines.size()) {
            EXPECT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Read);
            continue;
        }
        EXPECT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Partial) << kept;
        EXPECT_EQ(parsed.outcome.message,
                  "ファイルの一部が欠けています。\r\n" + Num(kept + 1) + "行目から先がありません。");
        EXPECT_EQ(parsed.record.items.size(), std::min<std::size_t>(kept - 1, 3));
        // A file that stops before its weapon leaves the fighter bare-handed.
        if (kept <= 11) {
            EXPECT_EQ(parsed.record.fighter.weapon[kPreviewSlot], kBareHands) << kept;
            EXPECT_EQ(parsed.record.fighter.equippedKind[kPreviewSlot], kFist) << kept;
        }
        // The medal on line 13 gives 99 in every weapon, also where the file stops before saying so.
        if (kept > 13) {
            EXPECT_EQ(parsed.record.fighter.proficiency[kPreviewSlot],
                      (Proficiencies{99, 99, 99, 99, 99, 99, 99}))
                << kept;
        }
    }
    // Cut anywhere, even inside a character: a clear answer, never a crash. Once the empty line
    // that ends the commands is in, the closing quote is not needed.
    const std::string bytes = Cp932(Quoted(lines));
    // complete drops the final LF, quote and CR LF, so a cut that still holds the CR of the empty
    // line already counts as whole.
    const std::size_t complete = bytes.size() - std::string_view("\n\"\r\n").size();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const FighterFileOutcome outcome = ParseFighterFile(bytes.substr(0, cut)).outcome;
        if (cut >= complete) {
            EXPECT_EQ(outcome.kind, FighterFileOutcome::Kind::Read) << cut;
            continue;
        }
        // Each kind has its own heading, so the message is checked against the heading of the kind
        // returned.
        const char* heading = outcome.kind == FighterFileOutcome::Kind::Refused
                                  ? "このファイルは読み込めません。"
                                  : "ファイルの一部が欠けています。";
        EXPECT_NE(outcome.kind, FighterFileOutcome::Kind::Read) << cut;
        EXPECT_TRUE(StartsWith(outcome.message, heading)) << cut;
    }
}

TEST_F(FighterFileTest, ShortItemAndCommandLinesAreLeftOutAndNamed) {
    std::vector<std::string> lines = FighterLines();
    lines[4] = "薬0";
    lines[5] = "毒消し草xx";
    lines[34] = "技";
    // A closing quote right after the commands ends the list as the empty line would.
    lines.pop_back();
    const ParsedFighterFile parsed = ParseFighterFile(Cp932(Quoted(lines)));
    EXPECT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Partial);
    EXPECT_EQ(parsed.outcome.message, "ファイルの一部が欠けています。\r\n5行目が短すぎます。\r\n"
                                      "6行目の末尾２桁が数字ではありません。\r\n35行目が短すぎます。");
    // The three good items stay, and the two bad lines are dropped.
    EXPECT_EQ(parsed.record.items.size(), 3u);
    EXPECT_EQ(parsed.record.commands, (std::vector<ListEntry>{{"ヒール", 8}}));

    // Lines past 100 are not read; a command list that runs on says so.
    std::vector<std::string> many = FighterLines();
    many.pop_back();
    while (many.size() < 110) many.push_back("技" + Num(many.size() % 90 + 10));
    const ParsedFighterFile long_ = ParseFighterFile(Cp932(Quoted(many)));
    EXPECT_EQ(long_.record.commands.size(), 68u);
    EXPECT_EQ(long_.outcome.message,
              "ファイルの一部が欠けています。\r\n102行目から先のコマンドは読み込みません。");
}

// Every field the table saves is written at its line and read back into the field the preview slot
// holds it in, whatever fields the table gains.
TEST_F(FighterFileTest, EverySavedFieldComesBackFromItsLine) {
    FighterTable& f = game.f;
    int n = 0;
    for (const FighterField& field : FighterFields()) {
        if (field.file.line == 0) continue;
        ++n; // a value of its own for each field, so that two fields read from each other's line show
        if (field.kind == FieldKind::Number)
            field.set(f, 0, std::min<std::int64_t>(field.file.highest, 3 * n + 1));
        if (field.kind == FieldKind::Text) field.setText(f, 0, Num(1000 + n));
        for (int k = 0; field.kind == FieldKind::Bytes && k < field.size; ++k)
            field.values(f, 0)[k] = static_cast<std::uint8_t>(10 * n + k);
    }
    const std::optional<std::string> text = BuildFighterText(game, 0, "/a.png");
    ASSERT_TRUE(text.has_value());
    const ParsedFighterFile parsed = ParseFighterFile(Cp932(*text));
    ASSERT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Read) << parsed.outcome.message;
    const FighterTable& back = parsed.record.fighter;
    for (const FighterField& field : FighterFields()) {
        if (field.file.line == 0) continue;
        // PreviewField gives the field the preview keeps a saved value in. The base level is
        // saved, for example, but comes back as the level.
        const FighterField& held = PreviewField(field);
        if (field.kind == FieldKind::Number) {
            EXPECT_EQ(held.get(back, kPreviewSlot), field.get(f, 0)) << field.name;
        } else if (field.kind == FieldKind::Text) {
            EXPECT_EQ(held.text(back, kPreviewSlot), field.text(f, 0)) << field.name;
        } else {
            const auto written = field.bytesOf(f, 0);
            const auto read = held.bytesOf(back, kPreviewSlot);
            EXPECT_TRUE(std::equal(written.begin(), written.end(), read.begin(), read.end())) << field.name;
        }
    }
    // The whole list of saved lines must match as well.
    EXPECT_EQ(FieldLines(back, kPreviewSlot), FieldLines(f, 0));
}

// Each number line, and each line of a field held a byte a line, refuses what is no number and
// saturates into 0 up to the largest value its field reads.
TEST_F(FighterFileTest, EveryNumberLineRefusesTextAndSaturates) {
    for (const FighterField& field : FighterFields()) {
        if (field.file.line == 0 || field.kind == FieldKind::Text) continue;
        const FighterField& held = PreviewField(field);
        // A byte field spans size lines, one value each; other fields use one line.
        const int lines = field.kind == FieldKind::Bytes ? field.size : 1;
        for (int k = 0; k < lines; ++k) {
            const auto line = static_cast<std::size_t>(field.file.line + k);
            const auto valueRead = [&](const std::string& written) -> std::optional<std::int64_t> {
                std::vector<std::string> text = FighterLines();
                text[13] = ""; // no medal, so proficiencies count
                text[line] = written;
                const ParsedFighterFile parsed = ParseFighterFile(Cp932(Quoted(text)));
                if (parsed.outcome.kind == FighterFileOutcome::Kind::Refused) {
                    EXPECT_EQ(parsed.outcome.message, "このファイルは読み込めません。\r\n" + Num(line + 1) +
                                                          "行目が数値ではありません。");
                    return std::nullopt;
                }
                if (field.kind == FieldKind::Number) return held.get(parsed.record.fighter, kPreviewSlot);
                return held.bytesOf(parsed.record.fighter, kPreviewSlot)[static_cast<std::size_t>(k)];
            };
            EXPECT_EQ(valueRead("x"), std::nullopt) << field.name << " line " << line;
            EXPECT_EQ(valueRead(""), std::nullopt) << field.name << " line " << line;
            // A number too large for the field saturates to the highest value it reads.
            EXPECT_EQ(valueRead("99999999999"), field.file.highest) << field.name << " line " << line;
            // A negative number reads as 0.
            EXPECT_EQ(valueRead("-5"), 0) << field.name << " line " << line;
        }
    }
}

// A number beyond its field saturates, never wraps; the weapon kind and the element, which index
// tables, saturate at the last kind and element.
TEST_F(FighterFileTest, NumbersBeyondTheirFieldsSaturate) {
    struct Case {
        std::size_t line;
        std::string text;
        std::string_view field; // as the preview slot holds it
        std::int64_t expected;
    };
    // Kind 9 stops at kBowGun, the last kind, and element 12 at kHoly. A level of 300 stops at
    // 255, and 7.9 drops its fraction to 7. Max HP stops at the int32 limit, MP and red sum at
    // 32767, and a speed of -5 at 0.
    const Case cases[] = {
        {12, "9", "equippedKind", kBowGun},
        {21, "300", "level", 255},
        {21, "7.9", "level", 7},
        {22, "12", "element", kHoly},
        {23, "99999999999", "baseMaxHp", std::numeric_limits<std::int32_t>::max()},
        {24, "40000", "baseMaxMp", 32767},
        {27, "-5", "baseSpeed", 0},
        {30, "70000", "redSum", 32767},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = FighterLines();
        lines[13] = ""; // no medal, so proficiencies count
        // The first proficiency is set to 256 in every case and must read as 255.
        lines[14] = "256";
        lines[c.line] = c.text;
        const ParsedFighterFile parsed = ParseFighterFile(Cp932(Quoted(lines)));
        ASSERT_EQ(parsed.outcome.kind, FighterFileOutcome::Kind::Read) << c.text;
        const FighterField* field = FindFighterField(c.field, FieldKind::Number);
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->get(parsed.record.fighter, kPreviewSlot), c.expected)
            << "line " << c.line << " = " << c.text;
        EXPECT_EQ(parsed.record.fighter.proficiency[kPreviewSlot][0], 255);
    }
}

TEST_F(FighterFileTest, ASearchReadsOnlyElementAndLevel) {
    std::vector<std::string> lines = FighterLines();
    lines[21] = "6";
    lines[25] = "壊れた行"; // beyond what a search reads
    WriteBytes(dir.file("s.vk2"), Cp932(Quoted(lines)));
    FillPreview();
    game.f.filePath[kPreviewSlot] = dir.file("s.vk2");

    // A search reads only the level and the element, so the broken line is never reached.
    ASSERT_EQ(ReadFighterFile(game, AnalysisMode::Search).kind, FighterFileOutcome::Kind::Read);
    EXPECT_EQ(game.f.level[kPreviewSlot], 6);
    EXPECT_EQ(game.f.element[kPreviewSlot], 5);
    // Max HP keeps the value FillPreview set, since a search does not read it.
    EXPECT_EQ(game.f.baseMaxHp[kPreviewSlot], 4321);

    EXPECT_EQ(ReadFighterFile(game).kind, FighterFileOutcome::Kind::Refused);
}

TEST_F(FighterFileTest, RelinkingRewritesThePathAndKeepsTheRest) {
    const std::vector<std::string> lines = FighterLines();
    WriteBytes(dir.file("r.vk2"), Cp932(Quoted(lines)));

    ASSERT_EQ(RelinkFighterFile(dir.file("r.vk2"), "/new/棍棒使い.jpg"), "");
    std::vector<std::string> expected = lines;
    expected[0] = "/new/棍棒使い.jpg";
    expected.emplace_back(); // one more empty line after the one that ends the commands
    EXPECT_EQ(ReadBytes(dir.file("r.vk2")), Cp932(Quoted(expected)));
    EXPECT_EQ(ReadFighterRecord(dir.file("r.vk2")).outcome.kind, FighterFileOutcome::Kind::Read);

    // A file cut short inside its commands is closed properly.
    const std::vector<std::string> cut(lines.begin(), lines.begin() + 34);
    std::string cutText = "\"";
    for (const std::string& line : cut) cutText += line + "\r\n";
    WriteBytes(dir.file("cut.vk2"), Cp932(cutText));
    ASSERT_EQ(RelinkFighterFile(dir.file("cut.vk2"), "/p.png"), "");
    EXPECT_EQ(ReadFighterRecord(dir.file("cut.vk2")).outcome.kind, FighterFileOutcome::Kind::Read);

    // A path the file cannot hold fails and leaves the file as it was.
    const std::string before = ReadBytes(dir.file("r.vk2"));
    // The new path has a character CP932 lacks, so the relink fails and the bytes stay as they
    // were.
    EXPECT_NE(RelinkFighterFile(dir.file("r.vk2"), "/café/p.png"), "");
    EXPECT_EQ(ReadBytes(dir.file("r.vk2")), before);
    // A file that does not exist gives an error as well.
    EXPECT_NE(RelinkFighterFile(dir.file("missing.vk2"), "/p.png"), "");
}

TEST_F(FighterFileTest, AFighterFromAFileCutShortSavesToAFileThatReadsBack) {
    // Cut before the digit code: the fighter has none, and its save must not be refused for that.
    const std::vector<std::string> lines = FighterLines();
    std::string cutText = "\"";
    for (std::size_t i = 0; i < 25; ++i) cutText += lines[i] + "\r\n";
    WriteBytes(dir.file("cut.vk2"), Cp932(cutText));
    ASSERT_EQ(ReadIntoPreview(dir.file("cut.vk2")).kind, FighterFileOutcome::Kind::Partial);
    game.phase = EntryPhase(0);
    EnterFighter(game, 0, kFrontRow);

    const std::vector<FighterSaveResult> saved = SaveFighter(game, 0);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].target, dir.file("cut.vk2"));
    // The save fills the missing lines, so the file reads whole. It has an empty digit code, MP 60
    // and attack 0.
    ASSERT_EQ(ReadIntoPreview(dir.file("cut.vk2")).kind, FighterFileOutcome::Kind::Read);
    EXPECT_EQ(game.f.digitCode[kPreviewSlot], "");
    EXPECT_EQ(game.f.baseMaxMp[kPreviewSlot], 60);
    EXPECT_EQ(game.f.baseAttack[kPreviewSlot], 0);
}

// The staff gives every command, more than a file is read for; saved by the game, the file reads
// back without a complaint, and the fighter enters with every command again.
TEST_F(FighterFileTest, AStaffHolderSavedWithEveryCommandReadsBackWhole) {
    EnterRedFighter(0);
    game.f.weapon[0] = std::string(kStaffEshiMesa);
    // The staff gives every command, more than 100 of them.
    AcquireCommands(game, 0);
    const std::vector<ListEntry> everyCommand = game.form.Command[0].entries;
    ASSERT_GT(everyCommand.size(), 100u);
    const std::vector<FighterSaveResult> saved = SaveFighter(game, 0);
    ASSERT_EQ(saved.size(), 1u);

    const FighterFileOutcome read = ReadIntoPreview(saved[0].target);
    EXPECT_EQ(read.kind, FighterFileOutcome::Kind::Read) << read.message;
    game.phase = EntryPhase(1);
    // Entered from the file, the fighter has the very same command list it was saved with.
    EnterFighter(game, 1, kFrontRow);
    EXPECT_EQ(game.form.Command[1].entries, everyCommand);

    // Another fighter's commands past the last line read are lost, and the player is told.
    std::vector<std::string> lines = FighterLines();
    lines.pop_back();
    while (lines.size() <= 101) lines.push_back("技" + Num(static_cast<std::int64_t>(lines.size())) + "05");
    lines.push_back("");
    WriteBytes(dir.file("long.vk2"), Cp932(Quoted(lines)));
    const FighterFileOutcome longList = ReadIntoPreview(dir.file("long.vk2"));
    EXPECT_EQ(longList.kind, FighterFileOutcome::Kind::Partial);
    EXPECT_NE(longList.message.find("から先のコマンドは読み込みません。"), std::string::npos);
}

TEST_F(FighterFileTest, AFileWhoseCp932WouldPassForUtf8ReadsBackAsItWasAfterASaveOrARelink) {
    // Edited by hand: no weapon's name, and an item whose CP932 bytes are well-formed UTF-8
    // (those of スレイ). Only the stray line after the commands, which neither a save nor a relink
    // keeps, shows that the file is CP932.
    std::vector<std::string> lines = FighterLines();
    lines[0] = "/pictures/club.png";
    // The item's name is given in characters whose CP932 bytes also pass for UTF-8.
    lines[1] = "繧ｹ繝ｬ繧､00";
    lines[2] = lines[3] = "/";
    lines[11] = "club";
    lines[13] = "";
    lines[33] = "heal08";
    lines[34] = "strike12";
    lines.push_back("小太刀");
    const std::vector<ListEntry> items{{"繧ｹ繝ｬ繧､", 0}};
    WriteBytes(dir.file("s.vk2"), Cp932(Quoted(lines)));
    WriteBytes(dir.file("r.vk2"), Cp932(Quoted(lines)));
    // Before any save the file reads as CP932 and gives the item as written.
    ASSERT_EQ(ReadFighterRecord(dir.file("s.vk2")).record.items, items);

    ASSERT_EQ(ReadIntoPreview(dir.file("s.vk2")).kind, FighterFileOutcome::Kind::Read);
    game.phase = EntryPhase(0);
    EnterFighter(game, 0, kFrontRow);
    ASSERT_EQ(SaveFighter(game, 0).at(0).error, "");
    // One copy is saved by the game and the other is relinked, and neither writer keeps the stray
    // last line.
    ASSERT_EQ(RelinkFighterFile(dir.file("r.vk2"), "/p.png"), "");

    for (const char* name : {"s.vk2", "r.vk2"}) {
        const ParsedFighterFile again = ReadFighterRecord(dir.file(name));
        EXPECT_EQ(again.outcome.kind, FighterFileOutcome::Kind::Read) << name;
        // Both files still read the item as CP932, and the weapon as club.
        EXPECT_EQ(again.record.items, items) << name;
        EXPECT_EQ(again.record.fighter.weapon[kPreviewSlot], "club") << name;
    }
}

TEST_F(FighterFileTest, RelinkingAnEditorsUtf8CopyNamesTheCharacterCp932Lacks) {
    std::vector<std::string> lines = FighterLines();
    // The item name ends in é, which CP932 cannot write. The file is written as UTF-8 text, not
    // converted.
    lines[1] = "ガレット・デ・ロワ・ブルトンヌのcafé00";
    WriteBytes(dir.file("u.vk2"), Quoted(lines));
    ASSERT_EQ(ReadFighterRecord(dir.file("u.vk2")).outcome.kind, FighterFileOutcome::Kind::Read);

    EXPECT_EQ(RelinkFighterFile(dir.file("u.vk2"), "/p.png"),
              dir.file("u.vk2") + ": \"é\" cannot be written in CP932");
    // The file is left as UTF-8, byte for byte.
    EXPECT_EQ(ReadBytes(dir.file("u.vk2")), Quoted(lines));
}

TEST_F(FighterFileTest, RelinkingAFileCutShortBeforeItsCommandsKeepsWhatItHad) {
    // Cut after the element: an empty line added there would read as a missing maximum HP.
    const std::vector<std::string> lines = FighterLines();
    std::string cutText = "\"";
    for (std::size_t i = 0; i < 23; ++i) cutText += lines[i] + "\r\n";
    WriteBytes(dir.file("cut.vk2"), Cp932(cutText));
    const ParsedFighterFile before = ReadFighterRecord(dir.file("cut.vk2"));
    ASSERT_EQ(before.outcome.kind, FighterFileOutcome::Kind::Partial);

    ASSERT_EQ(RelinkFighterFile(dir.file("cut.vk2"), "/p.png"), "");
    const ParsedFighterFile after = ReadFighterRecord(dir.file("cut.vk2"));
    EXPECT_EQ(after.outcome.kind, FighterFileOutcome::Kind::Partial);
    // The relink rewrites only the path. It adds no line, so the file is still cut short at the
    // same place and gives the same message.
    EXPECT_EQ(after.outcome.message, before.outcome.message);
    EXPECT_EQ(after.record.picturePath, "/p.png");
    EXPECT_EQ(after.record.items, before.record.items);
    EXPECT_EQ(after.record.fighter.proficiency[kPreviewSlot],
              before.record.fighter.proficiency[kPreviewSlot]);
    EXPECT_EQ(after.record.fighter.element[kPreviewSlot], before.record.fighter.element[kPreviewSlot]);
}

} // namespace
} // namespace vk2
