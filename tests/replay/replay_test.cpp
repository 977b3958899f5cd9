/*
 * Tests for battle records: a recorded battle must replay to the same checksum and the same turns,
 * and a damaged or altered record must be refused or reported. Most tests drive the command line
 * through RunCli, recording with `--record` or `--record-dir` and replaying with `replay`. They
 * compare the `checksum` field of the two outputs. One test plays a battle in process, feeding
 * each clock tick and each hand input to a BattleRecorder in the same order the event route uses,
 * then plays the written record back through PlayRecord. Others edit a parsed BattleRecord or its
 * text, then check ReadRecord's reason, the replayed progress answers or the first differing tick.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/battle_command.h"
#include "cli/cli_test_util.h"
#include "core/random.h"
#include "core/text_file.h"
#include "files/entry.h"
#include "game/game.h"
#include "game/turn.h"
#include "headless/candidate.h"
#include "headless/headless_platform.h"
#include "headless/turn_capture.h"
#include "picture/picture_files.h"
#include "play/manual_input.h"
#include "play/turns.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/recording_platform.h"
#include "support/test_support.h"

namespace vk2 {
namespace {

using test::CliResult;
using test::RunCli;

// Three fighters a side, each picture a different blend so that they fight differently.
class Replay : public testing::Test {
  protected:
    // Writes six 10×10 PNGs into the temporary folder. Each blends its own colour with the next
    // one in the list, so every fighter's picture differs.
    void SetUp() override {
        const Colour colours[] = {Rgb(230, 30, 30), Rgb(40, 200, 60),  Rgb(250, 240, 20),
                                  Rgb(30, 60, 220), Rgb(120, 20, 160), Rgb(240, 240, 240)};
        for (int k = 0; k < 6; ++k) {
            test::PngLayout layout{.width = 10, .height = 10};
            for (int p = 0; p < 100; ++p) {
                // Every third pixel (p = 0, 3, …, 99, so 34 of the 100) takes the next colour,
                // wrapping around. Picture 5 borrows colours[0], and the other 66 pixels keep
                // colours[k].
                const Colour c = p % 3 == 0 ? colours[(k + 1) % 6] : colours[k];
                // Appends three bytes per pixel in red, green, blue order, so rows ends up 300
                // bytes long for the 10×10 layout.
                layout.rows.insert(layout.rows.end(), {static_cast<std::uint8_t>(RedOf(c)),
                                                       static_cast<std::uint8_t>(GreenOf(c)),
                                                       static_cast<std::uint8_t>(BlueOf(c))});
            }
            // The index into pictures matches k, and BattleArgs relies on that order.
            pictures.push_back(dir.file("fighter" + std::to_string(k) + ".png"));
            test::WritePng(pictures.back(), layout);
        }
    }

    std::vector<std::string> BattleArgs() const {
        // The first three pictures form the left side and the last three the right side.
        return {"battle", pictures[0], pictures[1], pictures[2], "--", pictures[3], pictures[4], pictures[5]};
    }

    // `battle` with sample pictures by name ("--" between the sides); nothing without the samples.
    static std::vector<std::string> SampleBattle(std::initializer_list<std::string_view> names) {
        const char* data = std::getenv("VK2_BUILD_DATA");
        // An empty list is the signal the callers use to skip their test.
        if (data == nullptr) return {};
        std::vector<std::string> args{"battle"};
        // The separator passes through unchanged, and every other name is joined under the samples
        // folder.
        for (const std::string_view name : names)
            args.push_back(name == "--" ? "--" : (std::filesystem::path(data) / "samples" / name).string());
        return args;
    }

    std::string RecordText(const std::string& path) const { return ReadSmallFile(path, 1 << 24).bytes; }

    // The line of a summary or replay that names the checksum.
    static std::string Checksum(const std::string& out) {
        const std::size_t at = out.find("checksum ");
        // Takes the text after the 9 characters of "checksum " up to the next ';' or newline. For
        // "checksum 1a2b; ticks 40\n" this yields "1a2b".
        return out.substr(at + 9, out.find_first_of(";\n", at) - at - 9);
    }

    test::TempDir dir;
    std::vector<std::string> pictures;
};

TEST_F(Replay, EveryRecordedBattleOfARunReplaysToItsChecksum) {
    std::vector<std::string> args = BattleArgs();
    const std::string folder = dir.file("records");
    // With seed 1 and 200 repeats, the later loop expects records named seed-1, seed-57 and
    // seed-200.vk2r in this folder.
    args.insert(args.end(), {"--seed", "1", "--repeat", "200", "--quiet", "--record-dir", folder});
    const CliResult run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    int replayed = 0;
    // Every record the run wrote must replay with status 0, and there must be exactly 200 of them.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const CliResult replay = RunCli({"replay", entry.path().string()});
        EXPECT_EQ(replay.status, 0) << entry.path() << ": " << replay.err;
        ++replayed;
    }
    EXPECT_EQ(replayed, 200);
    // A replay prints the checksum the battle alone prints, and with --transcript the same turns.
    for (const int seed : {1, 57, 200}) {
        std::vector<std::string> alone = BattleArgs();
        alone.insert(alone.end(), {"--seed", std::to_string(seed)});
        const CliResult battle = RunCli(alone);
        // The first run, without --quiet, gives the turn transcript. The quiet run at the checksum
        // comparison gives the summary line instead.
        alone.push_back("--quiet");
        const std::string record = folder + "/seed-" + std::to_string(seed) + ".vk2r";
        const CliResult replay = RunCli({"replay", record, "--transcript"});
        ASSERT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(Checksum(replay.out), Checksum(RunCli(alone).out)) << seed;
        // The transcript of the plain battle opens with a "seed N" line and carries no checksum
        // line. It must equal the replay's transcript cut off at "checksum ".
        EXPECT_EQ("seed " + std::to_string(seed) + "\n" + replay.out.substr(0, replay.out.find("checksum ")),
                  battle.out);
    }
}

// A fighter that cannot move skips its turn, and the tick after may show nothing at all: the
// checksum takes such a tick in all the same, the replay's too. Seed 1804 of these sample
// fighters has one (the paralysed 朝日の聖堂 at tick 66).
TEST_F(Replay, ATickThatShowsNothingCountsInTheChecksum) {
    std::vector<std::string> args = SampleBattle({"古き大樹.png", "夜の大鴉.jpg", "天空の真珠.png", "--",
                                                  "月夜の城.png", "朝日の聖堂.bmp", "水の精.png"});
    if (args.empty()) GTEST_SKIP() << "VK2_BUILD_DATA names no folder of sample pictures";
    args.insert(args.end(), {"--seed", "1804", "--json"});
    const CliResult battle = RunCli(args);
    ASSERT_EQ(battle.status, 0) << battle.err;
    // A turn with actor -1, empty name and no lines is the tick that shows nothing.
    ASSERT_NE(battle.out.find(R"("actor":-1,"name":"","command":"","target":-1,"lines":[]})"),
              std::string::npos);
    const std::string path = dir.file("1804.vk2r");
    // Replaces the "--json" appended above, so this run records quietly with the same seed.
    args.back() = "--quiet";
    args.insert(args.end(), {"--record", path});
    const CliResult quiet = RunCli(args);
    const CliResult replay = RunCli({"replay", path});
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Checksum(replay.out), Checksum(quiet.out));
}

// A battle over at its first stroke, before the clock's first tick has been handled, is recorded
// too.
TEST_F(Replay, ABattleOverAtTheFirstStrokeIsRecorded) {
    std::vector<std::string> args = SampleBattle({"砂の海.png", "--", "古き大樹.png"});
    if (args.empty()) GTEST_SKIP() << "VK2_BUILD_DATA names no folder of sample pictures";
    const std::string path = dir.file("first-stroke.vk2r");
    args.insert(args.end(), {"--seed", "1", "--quiet", "--record", path});
    const CliResult battle = RunCli(args);
    ASSERT_EQ(battle.status, 0) << battle.err;
    const replay::ReadOutcome read = replay::ReadRecord(RecordText(path));
    ASSERT_TRUE(read.record) << read.error;
    // The whole battle took a single tick, yet the record is still written and replays.
    EXPECT_EQ(read.record->outcome.ticks, 1);
    const CliResult replay = RunCli({"replay", path});
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(Checksum(replay.out), Checksum(battle.out));
}

// Slot 0 is played by hand through the event route, Enter on the command list and Enter on the
// target; the record of that battle replays to the same turns.
TEST_F(Replay, AHandPlayedBattleReplaysToTheSameTurns) {
    headless::HeadlessPlatform files;
    // Each layer wraps the previous one: the turn capture sees what the recording platform passes
    // on, and the recorder shares the recording platform's answers.
    replay::RecordingPlatform recording(files);
    headless::TurnCapture capture(recording);
    SeededRandom random(99);
    Game game(capture, random);
    replay::BattleRecorder recorder(recording);
    for (SlotIndex s : {0, 1, 3, 4}) {
        // Two fighters a side fill slots 0 and 1 on the left and slots 3 and 4 on the right.
        game.partySize = {2, 2};
        ASSERT_EQ(headless::LoadCandidate(game, pictures[static_cast<std::size_t>(s)]).error, "");
        game.phase = EntryPhase(s);
        EnterFighter(game, s, AutoRow(game));
        // Toggles slot 0 when it is Auto and the other slots when they are not. Afterwards only
        // slot 0 is played by hand.
        if ((game.form.Mode[s].text == "Auto") == (s == 0)) ToggleMode(game, s);
    }
    capture.attach(game);
    // Each input is recorded before it is handled and marked handled afterwards, the same order
    // the recorder sees during a real game.
    const auto send = [&](const std::string& name, int index, ControlEvent event, int value) {
        recorder.input(game, {0, replay::RecordedInput::Kind::Control, name, index, event, {value}});
        HandleControlEvent(game, {name, index}, event, {value});
        recorder.handled(game);
    };
    // Index -1 addresses the single start button, and its click starts the battle.
    send("ReadyGo", -1, ControlEvent::Click, 0);
    std::vector<headless::TurnRecord> played;
    int handMoves = 0;
    // Stops once the battle ends, or after 2999 ticks at most.
    for (int tick = 1; game.phase != kPhaseNoBattle && tick < 3000; ++tick) {
        // Per tick: the recorder notes the tick, the clock runs, the captured turn is handed to
        // the recorder, and only then is the tick marked handled.
        recorder.tick();
        capture.startTurn(tick);
        BattleClockTick(game);
        played.push_back(capture.finishTurn());
        recorder.turnShown(played.back());
        recorder.handled(game);
        // While slot 0 acts, up to four hand moves per tick, each made of two Enters (key code
        // 13). The first confirms the command; the second goes to whichever control then holds the
        // focus, the marked target.
        for (int tries = 0; ActingSlot(game.phase) == 0 && tries < 4; ++tries, ++handMoves) {
            send("Command", 0, ControlEvent::KeyPress, 13);
            const ControlId target = FocusedControl(game.form);
            send(std::string(target.name), target.index, ControlEvent::KeyPress, 13);
        }
    }
    ASSERT_TRUE(recorder.last().has_value());
    EXPECT_GT(handMoves, 0);
    // Writing and reading back the record makes the replay depend only on the record's text.
    const replay::ReadOutcome read = replay::ReadRecord(replay::WriteRecord(*recorder.last()));
    ASSERT_TRUE(read.record) << read.error;
    std::vector<headless::TurnRecord> replayed;
    const replay::PlayOutcome outcome =
        replay::PlayRecord(*read.record, [&](const headless::TurnRecord& turn) { replayed.push_back(turn); });
    EXPECT_TRUE(outcome.matches) << "tick " << outcome.firstDifferingTick << ": " << outcome.difference;
    std::ostringstream before, after;
    // Both turn lists are printed the same way, so any difference in a turn shows up as differing
    // text.
    for (const auto& turn : played) cli::PrintTurn(turn, false, before);
    for (const auto& turn : replayed) cli::PrintTurn(turn, false, after);
    EXPECT_EQ(after.str(), before.str());
}

TEST_F(Replay, DamagedOrForeignRecordsAreRefusedWithTheirReason) {
    std::vector<std::string> args = BattleArgs();
    const std::string path = dir.file("one.vk2r");
    args.insert(args.end(), {"--seed", "3", "--quiet", "--record", path});
    ASSERT_EQ(RunCli(args).status, 0);
    const std::string good = RecordText(path);
    ASSERT_TRUE(replay::ReadRecord(good).record) << replay::ReadRecord(good).error;

    // Cut short after every line, and inside the last one.
    std::size_t cut = 0;
    // Cuts after every newline. At the final newline the cut falls just before it, so the last
    // line also loses its end. No shortened text may parse.
    for (std::size_t end = good.find('\n'); end != std::string::npos; end = good.find('\n', end + 1)) {
        const std::string shorter = good.substr(0, end + 1 == good.size() ? end : end + 1);
        EXPECT_FALSE(replay::ReadRecord(shorter).record) << "cut after " << end;
        ++cut;
    }
    EXPECT_GT(cut, 10u);

    // Replaces only the first occurrence. A text that is not found is flagged and the record is
    // returned unchanged, so that case fails on its reason.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // firstLine and secondLine are the first "check" line and the line after it, each with its
    // newline. Swapping them makes a later tick come first.
    const std::string firstCheck = good.substr(good.find("\ncheck ") + 1);
    const std::string secondCheck = firstCheck.substr(firstCheck.find('\n') + 1);
    const std::string firstLine = firstCheck.substr(0, firstCheck.find('\n') + 1);
    const std::string secondLine = secondCheck.substr(0, secondCheck.find('\n') + 1);
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {replaced("vellumark2-replay 1", "vellumark2-replay 2"), "line 1: the record's format is 2"},
        {replaced("\ngame ", "\ngame 0.0.1-"), "line 2: the record was made by version 0.0.1-"},
        {replaced("ReadyGo", "ReadyToGo"), "unknown control \"ReadyToGo\""},
        {replaced(firstLine + secondLine, secondLine + firstLine), "the ticks go back"},
        {replaced("\nrandom ", "\nrandom x"), "line 3: the random state \"x"},
        {replaced("\nparty ", "\nparty 4"), "the left party \"43\" is not a number from 1 to 3"},
        {good + "input 0 menu mnuPause -1\n", "lines follow the end of the record"},
    };
    for (const auto& c : cases) {
        const replay::ReadOutcome read = replay::ReadRecord(c.text);
        EXPECT_FALSE(read.record) << c.reason;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
    // Writes the record carrying the altered game version, so the command line must exit with 1
    // and print the reason after "refused: ".
    std::ofstream(path, std::ios::binary) << cases[1].text;
    const CliResult refused = RunCli({"replay", path});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("refused: line 2: the record was made by version"), std::string::npos)
        << refused.err;
}

// Where the player stopped a search is an answer of the record: a replay stops the same search at
// the same file, whatever its viewer does with the bar.
TEST_F(Replay, AStoppedSearchIsAnsweredFromTheRecord) {
    const std::string path = dir.file("one.vk2r");
    std::vector<std::string> args = BattleArgs();
    args.insert(args.end(), {"--seed", "5", "--quiet", "--record", path});
    ASSERT_EQ(RunCli(args).status, 0);
    replay::BattleRecord record = *replay::ReadRecord(RecordText(path)).record;

    test::RecordingPlatform player;
    // This player stops the search at its second report, so the two progress calls return true and
    // then false.
    player.stopAt = 2;
    replay::RecordingPlatform recording(player);
    const std::vector<bool> asked = {recording.progress(1, 3), recording.progress(2, 3)};
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    // The answers the recording platform collected replace the record's own and are written as
    // "progress 1" followed by "progress 0".
    record.answers = recording.takeAnswers();
    const std::string text = replay::WriteRecord(record);
    EXPECT_NE(text.find("\nanswer 0 1 progress 1\nanswer 0 1 progress 0\n"), std::string::npos) << text;
    const replay::ReadOutcome read = replay::ReadRecord(text);
    ASSERT_TRUE(read.record) << read.error;

    test::RecordingPlatform viewer;
    // This viewer would stop at the first report, yet the replay returns the recorded answers. The
    // viewer still receives both reports, and no mismatch is noted.
    viewer.stopAt = 1;
    replay::ReplayingPlatform replaying(read.record->answers, viewer);
    replaying.start();
    const std::vector<bool> replayed = {replaying.progress(1, 3), replaying.progress(2, 3)};
    EXPECT_EQ(replayed, asked);
    EXPECT_EQ(viewer.progressReports.size(), 2u);
    EXPECT_EQ(replaying.mismatch(), "");
}

// A record whose outcome was changed plays to the real one and names where it parts.
TEST_F(Replay, AnOutcomeThatDiffersNamesTheFirstTick) {
    std::vector<std::string> args = BattleArgs();
    const std::string path = dir.file("one.vk2r");
    args.insert(args.end(), {"--seed", "4", "--quiet", "--record", path});
    ASSERT_EQ(RunCli(args).status, 0);
    replay::BattleRecord record = *replay::ReadRecord(RecordText(path)).record;
    ASSERT_GT(record.outcome.checks.size(), 2u);
    const int tick = record.outcome.checks[2].first;
    // Flips the lowest bit of the third check's value. PlayRecord must then name exactly that
    // check's tick as the first difference, and the command line must exit with 1.
    record.outcome.checks[2].second ^= 1;
    const replay::PlayOutcome played = replay::PlayRecord(record);
    EXPECT_FALSE(played.matches);
    EXPECT_EQ(played.firstDifferingTick, tick);
    std::ofstream(path, std::ios::binary) << replay::WriteRecord(record);
    const CliResult replay = RunCli({"replay", path});
    EXPECT_EQ(replay.status, 1);
    EXPECT_NE(replay.err.find("differs from the record at tick " + std::to_string(tick)), std::string::npos)
        << replay.err;
}

} // namespace
} // namespace vk2
