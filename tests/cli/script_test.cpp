/*
 * Tests of the script runner. They cover how a line is split into words and how errors name the
 * line and stop the script. They cover fighters, game values, lists, menus, clicks and window
 * controls set and printed through the game state, and scripts run from the command line.
 * ScriptPlatform's tests check reading message boxes and keeping dialogs. Most tests use RunText,
 * which runs a script text through RunScript with in-memory streams and an optional folder against
 * which relative file names resolve. The context tests reuse one Script, reset before every run
 * through RunOn, and require each result to match a fresh RunText.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/script_command.h"
#include "cli/script_context.h"
#include "cli/script_platform.h"
#include "core/image.h"
#include "core/text.h"
#include "picture/png_save.h"
#include "support/test_support.h"

namespace vk2::cli {
namespace {

// The exit status of one script run together with everything it wrote to its output and error
// streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a script in a fresh context. The folder is where file names in the script, such as pictures
// and painted files, are resolved.
Outcome RunText(const std::string& script, const std::filesystem::path& folder = {}) {
    std::istringstream text(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunScript(text, folder, out, err);
    return {status, out.str(), err.str()};
}

// The printed values without their "slot N " prefixes, to compare two slots' fighters.
std::vector<std::string> Values(const std::string& printed) {
    std::vector<std::string> values;
    std::istringstream lines(printed);
    // The search starts at index 5, past the "slot " prefix, and finds the space after the slot
    // number. So "slot 0 hp = 10" becomes "hp = 10". This assumes single-digit slot lines.
    for (std::string line; std::getline(lines, line);) values.push_back(line.substr(line.find(' ', 5) + 1));
    return values;
}

// Every line here must split successfully; only an unterminated quote makes SplitWords return
// false.
TEST(SplitWordsTest, BlanksQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"  set 0\ttension 70\r", {"set", "0", "tension", "70"}},
        {"fighter 0 front name=\"赤い 花\" level=3", {"fighter", "0", "front", "name=赤い 花", "level=3"}},
        {"print 0 hp # the rest is a comment", {"print", "0", "hp"}},
        {"fighter 1 back name=\"# not a comment\"", {"fighter", "1", "back", "name=# not a comment"}},
        {"# only a comment", {}},
        {"accessory=\"\"", {"accessory="}},
        // Quoted stretches join the text around them; a '#' inside a word is text.
        {"say a\"b c\"d x#y \"\" \"p\"\"q\"", {"say", "ab cd", "x#y", "", "pq"}},
        // Only space, tab, CR and LF part words: a NUL or a vertical tab is text.
        {std::string("a\0b\vc d", 7), {std::string("a\0b\vc", 5), "d"}},
        {"\"two words\"", {"two words"}},
        {" \t ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        EXPECT_TRUE(SplitWords(c.line, words)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    // An opening quote with no closing quote fails the whole line.
    EXPECT_FALSE(SplitWords("fighter 0 front name=\"赤い", words));
}

// Malformed input exits with status 2, while an expectation the script states but does not meet
// exits with status 1. In both cases the error stream holds exactly one line naming the line
// number.
TEST(ScriptTest, ErrorsNameTheLineAndStopTheScript) {
    struct Case {
        std::string script;
        int status;
        std::string error;
    };
    const std::vector<Case> cases{
        {"party 2 2\nbogus 1\nprint game phase\n", 2, "line 2: unknown command bogus"},
        {"print 7 hp\n", 2, "line 1: slot must be 0 to 6, not 7"},
        {"print 6 hp\n", 2, "line 1: hp exists for slots 0 to 5 only"},
        {"set 0 tension 256\n", 2, "line 1: tension must be 0 to 255, not 256"},
        {"set 0 speed fast\n", 2, "line 1: speed must be a whole number, not \"fast\""},
        {"set 0 luck 3\n", 2, "line 1: unknown field luck"},
        {"counter 0 50 1\n", 2, "line 1: counter must be 0 to 49, not 50"},
        {"fighter 0 middle\n", 2, "line 1: row must be front, back or auto, not \"middle\""},
        {"fighter 0 front colour=red\n", 2, "line 1: unknown fighter key colour"},
        {"fighter 0 front digits=12345\n", 2, "line 1: digits must be sixteen digits, not \"12345\""},
        {"fighter 0 front weapon=棒切れ\n", 2, "line 1: unknown weapon 棒切れ"},
        {"random 0.5 1\n", 2, "line 1: a random value must lie in [0, 1), not 1"},
        {"party 2\n", 2, "line 1: usage: party LEFT RIGHT"},
        {"print 0 name \"unclosed\n", 2, "line 1: unterminated quote"},
        {"random 0.5 0.25\nexpect-unused-rolls 0\n", 1, "line 2: 2 random values unused, expected 0"},
        {"fighter 0 front\nselect 0 command 無い技\n", 2, "line 2: no entry 無い技 in the list"},
        {"fighter 0 front\nselect 0 command 99\n", 2, "line 2: entry index must be 0 to 7, not 99"},
        {"key 0 door 13\n", 2, "line 1: no key handler for door"},
        {"tick 0\n", 2, "line 1: ticks must be 1 to 100000, not 0"},
        // Numbers that are no usable numbers, and numbers too large for any field.
        {"random 0.5 nan\n", 2, "line 1: a random value must be a finite number, not nan"},
        {"random -inf\n", 2, "line 1: a random value must be a finite number, not -inf"},
        {"random 1e400\n", 2, "line 1: a random value 1e400 is out of range"},
        {"set 0 tension 99999999999999999999\n", 2,
         "line 1: tension 99999999999999999999 is out of range: it must be 0 to 255"},
        // An echoed word cannot slip control bytes into the error output.
        {"bo\x01g\x1b[2Jus\n", 2, "line 1: unknown command bo\\x01g\\x1B[2Jus"},
        {"print game phase\x7f\n", 2, "line 1: unknown game value phase\\x7F"},
        {"set game separatedMember 1\n", 2, "line 1: separatedMember is an array: set separatedMember[K]"},
        {"set game targetSlot 7\n", 2, "line 1: targetSlot must be 0 to 6, not 7"},
        {"tension 0 1001\n", 2, "line 1: delta must be -1000 to 1000, not 1001"},
        {"menu mnuAuto 3\n", 2, "line 1: mnuAuto(3) is a separator"},
        {"fighter 0 front\nlist 0 item remove ナイフ\n", 2, "line 2: no entry ナイフ in the list"},
        {"click winch\n", 2,
         "line 1: usage: click background|picture|cursor|cursortail|winch|mode|command|item|target [SLOT]"},
        // A slot is refused where the window's handler does not serve it: the preview slot has no
        // side panel.
        {"mouseup command 6\n", 2, "line 1: slot must be 0 to 5, not 6"},
        {"key 6 status 50\n", 2, "line 1: slot must be 0 to 5, not 6"},
        {"click 6\n", 2, "line 1: slot must be 0 to 5, not 6"},
        // The window and its controls by identity.
        {"window 712\n", 2, "line 1: usage: window WIDTH HEIGHT"},
        {"window -1 456\n", 2, "line 1: width must be 0 to 10000, not -1"},
        {"layout now\n", 2, "line 1: usage: layout"},
        {"print control LetsOpen 1\n", 2, "line 1: usage: print control NAME [INDEX] WHAT..."},
        {"print control Nowhere rect\n", 2, "line 1: no control Nowhere"},
        {"print control ViewFrame 7 rect\n", 2, "line 1: no control ViewFrame(7)"},
        {"print control ATB rect\n", 2, "line 1: ATB has no rect"},
        {"print control Scouting text\n", 2, "line 1: Scouting has no text"},
        {"print control LetsOpen 1 colour\n", 2, "line 1: unknown control value colour"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunText(c.script);
        EXPECT_EQ(outcome.status, c.status) << c.script;
        EXPECT_EQ(outcome.err, c.error + "\n") << c.script;
    }
    EXPECT_EQ(RunText("party 2 2\nbogus 1\nprint game phase\n").out, "");
}

// A bad slot or value anywhere in a print line fails the line with status 2 before anything is
// written, even the values named before it.
TEST(ScriptTest, APrintWithABadValuePrintsNothing) {
    for (const std::string line : {"print 6 name hp", "print 0 name bogus", "print game phase bogus",
                                   "print 0 visible HP visible Door", "print transcript game"}) {
        const Outcome outcome = RunText("fighter 0 front\n" + line + "\n");
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_EQ(outcome.out, "") << line;
    }
}

// The fighter's name keeps its quoted space, and the fighter entered on slot 0 reports position 1.
TEST(ScriptTest, SetAndPrintGoThroughTheGameState) {
    const Outcome outcome = RunText("fighter 0 front r=3000 g=1000 b=500 name=\"赤い 花.改\"\n"
                                    "set 0 tension 80\n"
                                    "counter 0 12 42\n"
                                    "background 10 20 30\n"
                                    "phase 9\n"
                                    "print 0 name tension counter 12 position\n"
                                    "print game background phase\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "slot 0 name = 赤い 花.改\n"
                           "slot 0 tension = 80\n"
                           "slot 0 counter 12 = 42\n"
                           "slot 0 position = 1\n"
                           "game background = 10,20,30\n"
                           "game phase = 9\n");
    // The boxes keep to their range: HP up to the maximum, MP not below 0.
    const Outcome boxes = RunText("fighter 0 front\nset 0 hp 999999\nset 0 mp -5\nprint 0 hp maxHp mp\n");
    // The three values are "hp = N", "maxHp = M" and "mp = K". substr(5) drops "hp = " and
    // substr(8) drops "maxHp = ", so equal remainders show that hp was capped at its maximum. mp
    // is held at 0 instead of going to -5.
    const std::vector<std::string> values = Values(boxes.out);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].substr(5), values[1].substr(8));
    EXPECT_EQ(values[2], "mp = 0");
}

// Slot 0 is made from a 40x30 picture and slot 3 from explicit fields with the same name, size and
// sums. All twelve printed fields must match between the two slots.
TEST(ScriptTest, FighterByFieldsMatchesThePictureWithTheSameSums) {
    test::TempDir dir;
    ASSERT_EQ(SavePng(dir.file("赤い花.png"), RgbImage(40, 30, Rgb(200, 30, 10))), "");
    const std::string fields =
        " digits hp mp maxHp attack speed element level weapon accessory items commands\n";
    const Outcome outcome = RunText("party 3 3\n"
                                    "picture 0 front 赤い花.png\n"
                                    "fighter 3 front name=赤い花 r=3200 g=480 b=160 width=40 height=30\n"
                                    "print 0" +
                                        fields + "print 3" + fields + "print 0 name frame\n",
                                    dir.path());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> values = Values(outcome.out);
    // There are 12 fields for slot 0, 12 for slot 3, and the name and frame of slot 0: 26 values
    // in all.
    ASSERT_EQ(values.size(), 26u);
    const std::size_t n = 12;
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + n),
              std::vector<std::string>(values.begin() + n, values.begin() + 2 * n));
    EXPECT_EQ(values[24], "name = 赤い花");
    // Only the first 22 characters of the frame value are compared.
    EXPECT_EQ(values[25].substr(0, 22), "frame = shown border 0");
}

// The error must begin with the line number and the file name; rfind at position 0 tests only that
// prefix and leaves the reader's own reason unchecked.
TEST(ScriptTest, APictureThatCannotBeReadStopsTheScript) {
    test::TempDir dir;
    const Outcome outcome = RunText("picture 0 front missing.png\n", dir.path());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err.rfind("line 1: missing.png: ", 0), 0u) << outcome.err;
}

// Counts occurrences of part, overlapping ones included, since each search restarts one character
// past the previous hit.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Given equipment replaces what the fighter would start with. An empty accessory="" leaves slot 1
// with no accessory.
TEST(ScriptTest, GivenEquipmentReplacesTheStartingOne) {
    const Outcome outcome = RunText("fighter 0 front weapon=虎咬 accessory=アリスのハンカチ\n"
                                    "print 0 weapon accessory equippedKind counter 29\n"
                                    "fighter 1 front weapon=素手 accessory=\"\"\n"
                                    "print 1 weapon accessory\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "slot 0 weapon = 虎咬\n"
                           "slot 0 accessory = アリスのハンカチ\n"
                           "slot 0 equippedKind = 2\n"
                           "slot 0 counter 29 = 2\n"
                           "slot 1 weapon = 素手\n"
                           "slot 1 accessory = \n");

    // One marked entry for the weapon, and the picture's commands keep their names.
    const Outcome lists = RunText("fighter 0 front r=1200 g=2600 b=900 weapon=ドラゴンクロー\nprint 0 items\n"
                                  "print 0 commands\n");
    EXPECT_EQ(Occurrences(lists.out, "◆"), 1u) << lists.out;
    EXPECT_EQ(Occurrences(lists.out, "[◆ドラゴンクロー 12]"), 1u) << lists.out;
    EXPECT_EQ(Occurrences(lists.out, "[たたかう 0]"), 1u) << lists.out;
}

// Entering slot 5 when the right side holds one member grows that side to 3, and the fighter
// stands at position 3.
TEST(ScriptTest, EnteringBeyondThePartyEnlargesIt) {
    const Outcome outcome = RunText("party 1 1\nfighter 5 back\nprint game party\nprint 5 position\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "game party = 1 3\nslot 5 position = 3\n");
}

// The script file starts with a UTF-8 byte-order mark, which must not break its first command. Its
// picture is found in the script's own folder.
TEST(ScriptTest, CommandLineRunsAFileAndReportsMisuse) {
    test::TempDir dir;
    ASSERT_EQ(SavePng(dir.file("赤い花.png"), RgbImage(8, 8, Rgb(200, 30, 10))), "");
    {
        std::ofstream file(dir.file("s.vk2s"));
        // A byte-order mark from an editor, and a picture beside the script.
        file << "\xEF\xBB\xBF"
             << "phase 8\nprint game phase\npicture 0 front 赤い花.png\nprint 0 name\n";
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(vk2::cli::Run({"script", dir.file("s.vk2s")}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "game phase = 8\nslot 0 name = 赤い花\n");
    // With no file named, the command reports misuse with status 2.
    EXPECT_EQ(vk2::cli::Run({"script"}, out, err), 2);

    // A folder opens like a file on this system; it must not pass for an empty script.
    for (const auto& [path, error] :
         {std::pair{dir.file("none.vk2s"),
                    "script: cannot open " + dir.file("none.vk2s") + ": No such file or directory\n"},
          std::pair{dir.path().string(),
                    "script: cannot read " + dir.path().string() + ": Is a directory\n"}}) {
        // Fresh streams for each case, so the checks see only that run's output.
        std::ostringstream none;
        std::ostringstream why;
        EXPECT_EQ(vk2::cli::Run({"script", path}, none, why), 2) << path;
        EXPECT_EQ(why.str(), error);
        EXPECT_EQ(none.str(), "");
    }
}

// The message boxes as the script's platform reads them at pauses.
struct ReadBoxes {
    // The platform is attached to the game in the constructor, so a pause reads the game's message
    // boxes.
    ScriptPlatform platform;
    ScriptedRandom random;
    Game game{platform, random};
    ReadBoxes() { platform.attach(game); }
    // Writes the box text and then pauses, which is when the platform reads the boxes.
    void show(SlotIndex slot, const std::string& text) {
        game.form.Message[static_cast<std::size_t>(slot)].text = text;
        platform.pause(100);
    }
    // Prefixes each taken line with its slot. takeLines empties what was collected, so a second
    // call with nothing shown in between returns nothing.
    std::vector<std::string> lines() {
        std::vector<std::string> texts;
        for (const ShownLine& line : platform.takeLines()) texts.push_back(Num(line.slot) + " " + line.text);
        return texts;
    }
};

// The second show repeats the first line and adds one, so only the added line is reported. Slot
// 0's box grows from "体力消耗。" to "体力消耗。天使の祝福。", and only the added text is reported. Trailing empty
// lines are never reported.
TEST(ScriptPlatformTest, ReadsEachLineOnceAsTheBoxesShowThem) {
    ReadBoxes boxes;
    boxes.show(3, "会心の一撃！\r\n");
    boxes.show(3, "会心の一撃！\r\n 3501 のダメージ！\r\n");
    boxes.show(0, "体力消耗。");
    boxes.show(0, "体力消耗。天使の祝福。\r\n\r\n");
    EXPECT_EQ(boxes.lines(), (std::vector<std::string>{"3 会心の一撃！", "3  3501 のダメージ！",
                                                       "0 体力消耗。", "0 天使の祝福。"}));
    EXPECT_EQ(boxes.lines(), std::vector<std::string>{});

    // The same words again after the box was seen empty are new lines; a rewritten box is read
    // whole.
    boxes.show(3, "");
    boxes.show(3, "ミス！\r\n");
    boxes.show(3, "反射！\r\n");
    EXPECT_EQ(boxes.lines(), (std::vector<std::string>{"3 ミス！", "3 反射！"}));
}

TEST(ScriptTest, TheWindowIsLaidOutAndAnyControlPrintedByItsIdentity) {
    // One against three, the right side's second member entered from the back row: the preview
    // covers its 152-pixel frame at 712 - 152 - 32 = 528, and the entry panel stands at the left.
    const Outcome outcome = RunText("party 1 3\nset 4 position 3\nphase 4\nwindow 712 456\n"
                                    "print control ViewFrame 6 rect\n"
                                    "print control Scouting rect container visible\n"
                                    "print control Status 0 container\n"
                                    "print control LetsOpen 1 caption clientRect\n"
                                    "print control ATB interval enabled\n"
                                    "print control Levels selected list\n"
                                    "print dialogs\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "control ViewFrame(6) rect = 528,152 152x152\n"
              "control Scouting rect = 0,0 356x456\n"
              "control Scouting container = MainForm\n"
              "control Scouting visible = shown\n"
              "control Status(0) container = StatusUnder(0)\n"
              "control LetsOpen(1) caption = \"前列\"\n"
              "control LetsOpen(1) clientRect = 199,430 73x24\n"
              "control ATB interval = 1000 ms\n"
              "control ATB enabled = enabled\n"
              "control Levels selected = 0\n"
              "control Levels list = [>レベル 0] [０ 0] [１ 0] [２ 0] [３ 0] [４ 0] [５ 0] [６ 0] "
              "[７ 0]\n"
              "dialogs = (none)\n");
}

// A plain box is answered Ok and a Yes/No question No. Both requests are kept until
// takeMessageBoxes hands them over, after which the list is empty.
TEST(ScriptPlatformTest, MessageBoxesAreDeclinedAndKeptUntilTaken) {
    ScriptPlatform platform;
    EXPECT_EQ(platform.messageBox({"パスがみつかりません。", "エラー", MessageIcon::Error}),
              MessageAnswer::Ok);
    EXPECT_EQ(platform.messageBox({"上書きしますか？", "確認", MessageIcon::Question, MessageButtons::YesNo}),
              MessageAnswer::No);
    const std::vector<MessageRequest> boxes = platform.takeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "エラー");
    EXPECT_EQ(boxes[1].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(platform.takeMessageBoxes().empty());
}

TEST(ScriptTest, TranscriptShowsEveryActionEvenWhenItRepeatsTheLast) {
    // Two misses in a row leave word for word the same boxes; the second must not be lost.
    const std::string miss =
        "phase 10\nselect 0 command たたかう\nconfirm 0 command\nhover 3\nrandom 0.5 0.5\n"
        "click 3\n";
    // The first print transcript drains the transcript left by start. The output is then compared
    // from the first attack line on, and the final print shows nothing is left.
    const Outcome outcome = RunText("party 1 1\nfighter 0 front weapon=レギュラーソード\nfighter 3 front\n"
                                    "start\nprint transcript\ncounter 3 15 9\n" +
                                    miss + miss + "print transcript\nprint transcript sounds\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string action = "[0] レギュラーソードで攻撃。\n[0] たたかう\n[3] ミス！\n";
    EXPECT_EQ(outcome.out.substr(outcome.out.find("[0] レギュ")),
              action + action + "transcript = (none)\nsounds = (none)\n");
}

// Each music query is printed with the answer given to it, and every printed entry is taken. So
// the second print music finds none, and an answer set for a later tick is reported only after
// that tick.
TEST(ScriptTest, SoundsAndMusicArePrintedOnceWithTheAnswersGiven) {
    const Outcome outcome = RunText("set game musicPlaying 1\n"
                                    "music-answer \"Status bgm mode\" stopped\n"
                                    "tick\n"
                                    "print music\n"
                                    "print music\n"
                                    "music-answer \"Status bgm mode\" playing\n"
                                    "tick\n"
                                    "print music sounds\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "music \"Status bgm mode\" -> \"stopped\"\n"
                           "music \"play bgm from 0\"\n"
                           "music = (none)\n"
                           "music \"Status bgm mode\" -> \"playing\"\n"
                           "sounds = (none)\n");

    // The effect sounds unless the menu has switched the effects off.
    const std::string cast =
        "phase 10\nselect 0 command 灰色三日月\nconfirm 0 command\nclick 0\nprint sounds\n";
    // The same spell is cast twice, once before and once after the effects are switched off in the
    // menu. Only the first cast leaves a sound.
    const Outcome sounds =
        RunText("party 1 1\nfighter 0 front r=1200 g=2600 b=900\nfighter 3 front\nstart\n" + cast +
                "menu mnuSEoff\nprint menu mnuSEoff\n" + cast);
    ASSERT_EQ(sounds.status, 0) << sounds.err;
    EXPECT_EQ(sounds.out, "sounds = 15\nmenu mnuSEoff = checked enabled \"効果音オフ\"\nsounds = (none)\n");
}

// Indexed sets change one element of an array value. Printing the array shows every element, so
// separatedMember keeps its other value 3 and actionElements has 9 entries with index 8 set.
TEST(ScriptTest, GameValuesAreSetAndPrintedByName) {
    const Outcome outcome =
        RunText("set game fieldEffectTurns 4\n"
                "set game separatedMember[1] 0\n"
                "set game actionElements[8] 1\n"
                "set game actionCode 100\n"
                "print game fieldEffectTurns separatedMember actionElements actionCode\n"
                "print game caption ATB summonMarker mimicInProgress focus visible ReadyGo\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "game fieldEffectTurns = 4\n"
                           "game separatedMember = 3 0\n"
                           "game actionElements = 0 0 0 0 0 0 0 0 1\n"
                           "game actionCode = 100\n"
                           "game caption = \"Vellumark2\"\n"
                           "game ATB = enabled 1000 ms\n"
                           "game summonMarker = \"\"\n"
                           "game mimicInProgress = 0\n"
                           "game focus = none\n"
                           "game visible ReadyGo = hidden\n");
}

// The selected entry keeps its mark when ★お守り is added in front of it. Removing 薬草 by name and
// then index 1 by position (毒針) leaves only ★お守り. Slot 6, the preview, has its own command list.
TEST(ScriptTest, ListEntriesComeAndGoAroundTheChosenOne) {
    const Outcome outcome = RunText("fighter 0 front\n"
                                    "list 0 item clear\n"
                                    "list 0 item add 薬草 0\n"
                                    "list 0 item add 毒針 0\n"
                                    "select 0 item 毒針\n"
                                    "list 0 item add \"★お守り\" 3 0\n"
                                    "print 0 items\n"
                                    "list 0 item remove 薬草\n"
                                    "list 0 item remove 1\n"
                                    "print 0 items\n"
                                    "list 6 command clear\n"
                                    "list 6 command add おどる 0\n"
                                    "print 6 commands\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "slot 0 items = [★お守り 3] [薬草 0] [>毒針 0]\n"
                           "slot 0 items = [★お守り 3]\n"
                           "slot 6 commands = [おどる 0]\n");
}

// Each winch click swaps the Command and Status panels and the button's caption. The mode click
// and the mnuAuto menu switch between Auto and Manual. mnuPause disables the ATB timer and changes
// its own caption.
TEST(ScriptTest, ClicksAndMenusReachThePanelsHandlers) {
    const Outcome outcome = RunText("party 1 1\nfighter 0 front\nfighter 3 front\nstart\n"
                                    "click winch 0\n"
                                    "print 0 winch visible Command visible Status\n"
                                    "click winch 0\n"
                                    "print 0 winch visible Command\n"
                                    "menu mnuAuto 0\n"
                                    "print 0 mode\n"
                                    "click mode 0\n"
                                    "print 0 mode\n"
                                    "menu mnuNotLvup\n"
                                    "print menu mnuNotLvup\n"
                                    "menu mnuPause\n"
                                    "print menu mnuPause\n"
                                    "print game ATB\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "slot 0 winch = \"ｺﾏﾝﾄﾞ選択\" enabled\n"
                           "slot 0 visible Command = hidden\n"
                           "slot 0 visible Status = shown\n"
                           "slot 0 winch = \"ｽﾃｰﾀｽ参照\" enabled\n"
                           "slot 0 visible Command = shown\n"
                           "slot 0 mode = Auto\n"
                           "slot 0 mode = Manual\n"
                           "menu mnuNotLvup = checked enabled \"レベルアップしない\"\n"
                           "menu mnuPause = enabled \"再開\"\n"
                           "game ATB = disabled 1000 ms\n");
}

// Every word a script uses for a control reaches a handler of the window for that control.
TEST(ScriptTest, EveryControlWordReachesTheWindowsHandler) {
    // Only the status is checked: a word that reached no handler would fail the script with status
    // 2.
    const Outcome outcome = RunText(
        "party 1 1\nfighter 0 front\nfighter 3 front\nstart\n"
        "click background\nclick picture 3\nclick cursor 3\nclick cursortail 3\nclick target 3\n"
        "click winch 0\nclick winch 0\nclick mode 0\nclick mode 0\nclick command 0\nclick item 0\n"
        "move background\nmove field\nmove panel 0\nmove command 0\nmove item 0\nmove status 0\n"
        "move message 0\nmove picture 0\n"
        "mouseup command 0\nmouseup item 0\nmouseup status 0\n"
        "key 0 command 50\nkey 0 item 50\nkey 0 target 50\nkey 0 mode 50\nkey 0 status 50\nkey 0 winch 50\n"
        "select 0 command 0\nconfirm 0 item\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
}

// The pointer over the preview's picture hovers the preview slot, as it does in the window: the
// scroll bars then pan the preview's picture.
TEST(ScriptTest, ThePreviewPictureIsHoveredAsInTheWindow) {
    // After mnuResize, both hovering slot 6 and moving over its picture make the preview the slot
    // the scroll bars pan.
    for (const std::string line : {"hover 6", "move picture 6"}) {
        const Outcome outcome = RunText("menu mnuResize\n" + line + "\nprint game scrollSlot\n");
        ASSERT_EQ(outcome.status, 0) << line << ": " << outcome.err;
        EXPECT_EQ(outcome.out, "game scrollSlot = 6\n") << line;
    }
}

TEST(ScriptTest, TensionChangesGoThroughTheRules) {
    // The boost doubles the change, the bar turns to the low band's colour, and the low band ends
    // the madness. The bar has the design-time layout's 107 pixels of room: 10 % of them is 11.
    const Outcome outcome = RunText("fighter 0 front\nset 0 tension 50\ncounter 0 32 1\ncounter 0 18 100\n"
                                    "tension 0 -20\n"
                                    "print 0 tension tensionBar counter 18\n"
                                    "tension 0 -1000\n"
                                    "print 0 tension\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "slot 0 tension = 10\n"
                           "slot 0 tensionBar = shown width 11 colour 102,221,255\n"
                           "slot 0 counter 18 = 0\n"
                           "slot 0 tension = 0\n");
}

// What a script leaves behind when it ends: entered fighters, unused rolls, a music answer, painted
// files in its scratch folder, a changed background and the browser's folder.
constexpr std::string_view kScriptThatLeavesThings = "scratch\n"
                                                     "paint pics/x.png 30 20 200 30 10\n"
                                                     "browse pics\n"
                                                     "fighter 0 front name=残り物\n"
                                                     "set 0 tension 80\n"
                                                     "background 1 2 3\n"
                                                     "random 0.5 0.25\n"
                                                     "music-answer x y\n";
// What a script finds when it starts.
constexpr std::string_view kScriptThatLooks = "expect-unused-rolls 0\n"
                                              "print 0 name tension\n"
                                              "print game background phase\n"
                                              "print transcript sounds music dialogs\n"
                                              "scratch\n"
                                              "print browser\n";

// The scenario scripts of the tests.
std::vector<std::filesystem::path> ScenarioScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(VK2_SCENARIOS))
        if (entry.path().extension() == ".vk2s") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// Reads the whole file in binary mode, so the bytes are compared exactly as written.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A script's text and the folder its file names resolve against.
struct ScriptCase {
    std::string text;
    std::filesystem::path folder;
};

// Resets the shared Script to the case's folder and empties the output stream it writes to, so
// each run's output stands alone. A new error stream is used per run.
Outcome RunOn(Script& script, std::ostringstream& out, const ScriptCase& c) {
    script.reset(c.folder);
    out.str({});
    std::istringstream text(c.text);
    std::ostringstream err;
    const int status = RunScript(script, text, err);
    return {status, out.str(), err.str()};
}

// A context kept for many scripts and reset between them, as a fuzzer keeps one, runs each as a
// fresh context does, whatever ran before it: every scenario, in one order and then the other, and
// a script that leaves fighters, rolls, files and settings behind before one that looks for them.
TEST(ScriptContextTest, AResetContextRunsEveryScriptAsAFreshOne) {
    const std::vector<std::filesystem::path> scenarios = ScenarioScripts();
    // At least ten scenarios are required, so an empty or misplaced folder cannot let the test
    // pass vacuously.
    ASSERT_GE(scenarios.size(), 10u);
    test::TempDir dir;
    std::vector<ScriptCase> cases{{std::string(kScriptThatLeavesThings), dir.path()},
                                  {std::string(kScriptThatLooks), dir.path()}};
    // Each scenario runs against its own folder, where its pictures lie.
    for (const auto& file : scenarios) cases.push_back({FileText(file), file.parent_path()});
    std::vector<Outcome> fresh;
    // The results of fresh contexts are the baseline every reused run must match.
    for (const ScriptCase& c : cases) fresh.push_back(RunText(c.text, c.folder));

    std::ostringstream out;
    // One Script, created with an empty folder, writes to out for every run.
    Script script({}, out);
    std::vector<std::size_t> order(cases.size());
    std::iota(order.begin(), order.end(), 0);
    // The first pass runs the script that leaves things right before the one that looks for them.
    // The second pass, in reverse order, gives every case a different predecessor.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::size_t i : order) {
            const Outcome again = RunOn(script, out, cases[i]);
            EXPECT_EQ(again.status, fresh[i].status) << i;
            EXPECT_EQ(again.out, fresh[i].out) << i;
            EXPECT_EQ(again.err, fresh[i].err) << i;
        }
        std::reverse(order.begin(), order.end());
    }
}

// A picture painted again is written from the bytes encoded the first time; those bytes are the
// picture's own, for each size and colour.
TEST(ScriptContextTest, APaintedPictureIsItsOwnPngWhenPaintedAgain) {
    test::TempDir dir;
    const Outcome outcome = RunText("paint a.png 30 20 200 30 10\n"
                                    "paint b.png 30 20 200 30 10\n"
                                    "paint c.png 30 20 200 30 11\n"
                                    "paint d.png 20 30 200 30 10\n"
                                    "paint a.png 30 20 200 30 10\n",
                                    dir.path());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string wide = EncodePng(RgbImage(30, 20, Rgb(200, 30, 10)));
    EXPECT_EQ(FileText(dir.file("a.png")), wide);
    EXPECT_EQ(FileText(dir.file("b.png")), wide);
    EXPECT_EQ(FileText(dir.file("c.png")), EncodePng(RgbImage(30, 20, Rgb(200, 30, 11))));
    EXPECT_EQ(FileText(dir.file("d.png")), EncodePng(RgbImage(20, 30, Rgb(200, 30, 10))));
}

// A picture file painted over between two reads is read anew: what is known of a picture is
// known of its bytes, not of its path.
TEST(ScriptContextTest, APicturePaintedOverIsReadAnew) {
    test::TempDir dir;
    // a.png is painted reddish, read into slot 0, repainted bluish at the same path and read into
    // slot 1.
    const Outcome both = RunText("paint a.png 40 30 200 30 10\n"
                                 "picture 0 front a.png\n"
                                 "paint a.png 40 30 10 30 200\n"
                                 "picture 1 front a.png\n"
                                 "print 0 element\n"
                                 "print 1 element\n",
                                 dir.path());
    ASSERT_EQ(both.status, 0) << both.err;
    // A fresh context reads the bluish a.png alone. Slot 1's output must equal that, and its
    // element must differ from slot 0's.
    const Outcome blue = RunText("picture 1 front a.png\nprint 1 element\n", dir.path());
    ASSERT_EQ(blue.status, 0) << blue.err;
    const std::vector<std::string> values = Values(both.out);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NE(values[0], values[1]);
    EXPECT_EQ(both.out.substr(both.out.find("slot 1")), blue.out);
}

} // namespace
} // namespace vk2::cli
