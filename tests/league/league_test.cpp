// A league of a small generated folder: the same table on any number of threads, draws at the
// turn limit, files that are no fighters left out, results reused, cancel keeping what is done, and
// the battle records it keeps replaying to the outcomes it counted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/sample_cache.h"
#include "core/text_file.h"
#include "league/league.h"
#include "league/result_cache.h"
#include "picture/png_save.h"
#include "replay/player.h"
#include "support/test_support.h"

namespace vk2::league {
namespace {

// Each test paints fighter pictures into a fresh temporary folder, builds a roster from them and
// runs leagues over that roster; LeagueOptions are given as team size, seeds and turn limit, as
// the record test below names them.
class LeagueTest : public ::testing::Test {
  protected:
    // Pictures of one colour each, in sizes that give different codes and levels.
    void paint(int count) {
        for (int i = 0; i < count; ++i) {
            // Each channel steps by its own amount mod 256, so i = 0 gives (40, 90, 150) and i = 1
            // gives (93, 187, 45).
            const Colour colour = Rgb((40 + i * 53) % 256, (90 + i * 97) % 256, (150 + i * 151) % 256);
            // Files are named f10, f11 and so on, each 7 by 11 pixels larger than the one before;
            // SavePng returns an empty string on success.
            ASSERT_EQ(SavePng(folder.file("f" + std::to_string(10 + i) + ".png"),
                              RgbImage(20 + 7 * i, 30 + 11 * i, colour)),
                      "");
        }
    }
    std::shared_ptr<Roster> roster() {
        SampleCache sums;
        // Only the top folder is listed, not its subfolders; the roster sits in a shared_ptr
        // because several leagues in one test play over it.
        return std::make_shared<Roster>(MakeRoster(ListLeagueFiles({folder.path().string()}, false), sums));
    }
    static void play(League& league, int jobs) {
        // wait blocks until the league stops, so callers read a finished table.
        league.start(jobs);
        league.wait();
    }

    test::TempDir folder;
};

// Everything a table shows, as text.
std::string TableText(const League& league) {
    const Standings table = league.standings();
    std::ostringstream text;
    // Seventeen significant digits print each rating closely enough that any difference between
    // runs shows in the text.
    text.precision(17);
    for (const StandingRow& row : table.rows)
        text << row.rank << ' ' << league.entrants()[row.entrant].name << ' ' << row.rating.value << ' '
             << row.rating.halfWidth << ' ' << row.wins << ' ' << row.losses << ' ' << row.draws << '\n';
    // Each pairing's ending letters follow the rows, so the text also fixes how each battle ended.
    for (std::size_t p = 0; p < league.pairings().size(); ++p) text << league.endings(p) << '\n';
    return text.str();
}

TEST_F(LeagueTest, SameTableOnOneTwoAndFourThreads) {
    paint(6);
    const std::shared_ptr<Roster> fighters = roster();
    ASSERT_EQ(fighters->fighters.size(), 6u);
    std::string first;
    for (const int jobs : {1, 2, 4}) {
        League league(fighters, {1, 2, 2000});
        play(league, jobs);
        // Six fighters make 6 × 5 / 2 = 15 pairings, each played on 2 seeds with either side
        // first: 60 battles.
        EXPECT_EQ(league.progress().battlesDone, 15u * 2 * 2);
        const std::string text = TableText(league);
        if (first.empty()) first = text;
        EXPECT_EQ(text, first) << jobs << " threads";
    }
    // A league that never started counts no pairings.
    const Standings table = League(fighters, {1, 2, 2000}).standings();
    EXPECT_EQ(table.pairingsCounted, 0u);
}

TEST_F(LeagueTest, BattleStoppedByTheTurnLimitIsADraw) {
    paint(3);
    // A turn limit of 1 stops every battle, so each pairing ends "TT", one letter for each side
    // order on its one seed.
    League league(roster(), {1, 1, 1});
    play(league, 2);
    for (std::size_t p = 0; p < league.pairings().size(); ++p) EXPECT_EQ(league.endings(p), "TT");
    const Standings table = league.standings();
    for (const StandingRow& row : table.rows) {
        // Each of the three fighters plays two pairings of two battles, giving 4 draws, and its
        // rating stays at 1500.
        EXPECT_EQ(row.draws, 4);
        EXPECT_EQ(row.battles, 4);
        EXPECT_NEAR(row.rating.value, 1500, 1e-9);
    }
}

TEST_F(LeagueTest, FilesThatAreNoFightersAreLeftOutWithTheirReason) {
    paint(2);
    std::ofstream(folder.file("broken.png")) << "not a picture";
    std::ofstream(folder.file("notes.vk2")) << "nothing a fighter file holds";
    const std::shared_ptr<Roster> fighters = roster();
    ASSERT_EQ(fighters->fighters.size(), 2u);
    // Both bad files are refused in listing order, each with a reason, and the two good fighters
    // make a single pairing.
    ASSERT_EQ(fighters->refusedFiles.size(), 2u);
    EXPECT_EQ(fighters->refusedFiles[0].path, folder.file("broken.png"));
    EXPECT_FALSE(fighters->refusedFiles[0].reason.empty());
    EXPECT_EQ(fighters->refusedFiles[1].path, folder.file("notes.vk2"));
    League league(fighters, {1, 1, 2000});
    play(league, 2);
    EXPECT_EQ(league.standings().pairingsCounted, 1u);
}

// The files are made on the workers and taken back in the file list's order: the same roster, refused
// files in their places, on one worker or two.
TEST_F(LeagueTest, RosterIsTheSameOnOneOrTwoWorkers) {
    paint(6);
    std::ofstream(folder.file("f12.jpg")) << "not a picture";
    std::string first;
    for (const char* workers : {"1", "2"}) {
        // The worker count comes from VELLUMARK2_WORKERS, which is set only around the roster
        // build so that later tests see it unset.
        setenv("VELLUMARK2_WORKERS", workers, 1);
        const std::shared_ptr<Roster> made = roster();
        unsetenv("VELLUMARK2_WORKERS");
        std::ostringstream text;
        for (const Fighter& f : made->fighters)
            text << f.path << ' ' << f.key << ' ' << f.element << ' ' << f.level << '\n';
        for (const Refusal& r : made->refusedFiles) text << r.path << ": " << r.reason << '\n';
        if (first.empty()) first = text.str();
        EXPECT_EQ(text.str(), first) << workers << " workers";
    }
    // f12.jpg is refused with its reason, beside the readable f12.png that paint made.
    EXPECT_NE(first.find("f12.jpg: "), std::string::npos);
}

TEST_F(LeagueTest, UnreadableFolderIsListedAndTheOthersPlay) {
    paint(2);
    // The missing folder goes to unreadableFolders, while the two files of the real folder are
    // still listed.
    const FolderFiles files = ListLeagueFiles({folder.path().string(), folder.file("gone")}, false);
    EXPECT_EQ(files.files.size(), 2u);
    ASSERT_EQ(files.unreadableFolders.size(), 1u);
    EXPECT_EQ(files.unreadableFolders[0].path, folder.file("gone"));
}

TEST_F(LeagueTest, RecursiveLeagueTakesSubfolders) {
    paint(2);
    std::filesystem::create_directories(folder.path() / "more");
    ASSERT_EQ(SavePng(folder.file("more/deep.png"), RgbImage(40, 40, Rgb(10, 200, 30))), "");
    EXPECT_EQ(ListLeagueFiles({folder.path().string()}, false).files.size(), 2u);
    // Only the recursive listing takes more/deep.png.
    EXPECT_EQ(ListLeagueFiles({folder.path().string()}, true).files.size(), 3u);
}

TEST_F(LeagueTest, SecondLeagueReusesEveryPairingAndADamagedCacheIsRewritten) {
    paint(4);
    const std::string file = folder.file("cache/results.txt");
    std::string first;
    {
        League league(roster(), {1, 2, 2000});
        ResultCache cache(file);
        // The first league finds nothing to reuse, and keep then stores all 6 pairings of the 4
        // fighters.
        league.reuse(cache);
        play(league, 2);
        first = TableText(league);
        league.keep(cache);
        ASSERT_EQ(cache.save(), "");
    }
    League again(roster(), {1, 2, 2000});
    again.reuse(ResultCache(file));
    // All 6 pairings come from the cache, so playing runs no battle and the table matches the
    // first one.
    EXPECT_EQ(again.progress().pairingsReused, 6u);
    play(again, 2);
    EXPECT_EQ(again.progress().battlesDone, 0u);
    EXPECT_EQ(TableText(again), first);

    // Another number of seeds is another key: nothing is taken.
    League moreSeeds(roster(), {1, 3, 2000});
    moreSeeds.reuse(ResultCache(file));
    EXPECT_EQ(moreSeeds.progress().pairingsReused, 0u);

    // The cache file is overwritten with lines that are not entries, and reading it keeps none of
    // them.
    std::ofstream(file, std::ios::trunc) << "garbage\x01\n0123\tLLRR\n";
    ResultCache damaged(file);
    EXPECT_EQ(damaged.size(), 0u);
    League rebuilt(roster(), {1, 2, 2000});
    rebuilt.reuse(damaged);
    play(rebuilt, 2);
    rebuilt.keep(damaged);
    ASSERT_EQ(damaged.save(), "");
    // After the rebuilt league keeps its results, the saved file holds all 6 pairings again.
    EXPECT_EQ(ResultCache(file).size(), 6u);
}

TEST_F(LeagueTest, ChangedPictureReplaysOnlyItsPairings) {
    paint(4);
    const std::string file = folder.file("results.txt");
    {
        League league(roster(), {1, 1, 2000});
        ResultCache cache(file);
        play(league, 2);
        league.keep(cache);
        ASSERT_EQ(cache.save(), "");
    }
    // f10.png is repainted with a new size and colour, so the 3 pairings it plays in are played
    // again and the other 3 of the 6 are reused.
    ASSERT_EQ(SavePng(folder.file("f10.png"), RgbImage(61, 47, Rgb(200, 30, 30))), "");
    League again(roster(), {1, 1, 2000});
    again.reuse(ResultCache(file));
    EXPECT_EQ(again.progress().pairingsReused, 3u);
}

TEST_F(LeagueTest, CancelKeepsAConsistentPartialTable) {
    paint(12);
    // Twelve fighters make 66 pairings, and 3 seeds with two side orders give 6 battles a pairing.
    League league(roster(), {1, 3, 2000});
    league.start(2);
    while (league.progress().pairingsDone < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // cancel comes once at least 3 pairings are done, and wait lets the workers stop before the
    // table is read.
    league.cancel();
    league.wait();
    const Standings table = league.standings();
    EXPECT_GE(table.pairingsCounted, 3u);
    EXPECT_LT(table.pairingsCounted, league.pairings().size());
    int battles = 0;
    for (const StandingRow& row : table.rows) {
        EXPECT_EQ(row.battles % 6, 0) << "a pairing counts whole or not at all";
        EXPECT_EQ(row.wins + row.losses + row.draws, row.battles);
        battles += row.battles;
    }
    // Each battle counts in the rows of both its sides, hence pairings × 6 × 2.
    EXPECT_EQ(static_cast<std::size_t>(battles), table.pairingsCounted * 6 * 2);
    ResultCache cache(folder.file("partial.txt"));
    league.keep(cache);
    // keep stores only the pairings the table counted.
    EXPECT_EQ(cache.size(), table.pairingsCounted);
}

TEST_F(LeagueTest, TeamsOfThreeTakeEveryFighter) {
    paint(7);
    const std::shared_ptr<Roster> fighters = roster();
    // Seven fighters in teams of three give three teams and nine places, so at least one fighter
    // fills more than one place.
    const std::vector<Entrant> teams = DrawEntrants(*fighters, 3);
    ASSERT_EQ(teams.size(), 3u);
    std::vector<int> seen(7);
    for (const Entrant& team : teams) {
        ASSERT_EQ(team.members.size(), 3u);
        for (const std::size_t m : team.members) ++seen[m];
    }
    for (const int times : seen) EXPECT_GE(times, 1);
    EXPECT_EQ(DrawEntrants(*fighters, 3)[1].name, teams[1].name) << "the draw is the same every time";
    League league(fighters, {3, 1, 2000});
    play(league, 2);
    // Three teams make 3 pairings.
    EXPECT_EQ(league.standings().pairingsCounted, 3u);
}

// The words a record's outcome uses for the league's ending letters.
std::string RecordedEnding(char ending) {
    // Any other character maps to "none".
    switch (ending) {
    case kLeftWins:
        return "left";
    case kRightWins:
        return "right";
    case kTurnLimit:
        return "turn-limit";
    default:
        return "none";
    }
}

// Every battle kept, in a league whose fighters share names across subfolders: each record replays to
// the ending the league counted for its pairing and seed, it is the very record the window asks for
// on demand, and keeping records changes nothing in the table. With 1 v 1, teams of three, and a turn
// limit that stops every battle.
TEST_F(LeagueTest, KeptRecordsReplayToTheOutcomesTheLeagueCounted) {
    paint(4);
    std::filesystem::create_directories(folder.path() / "more");
    // This picture shares the name f10.png with one in the top folder, so the record file names
    // must still tell the two apart.
    ASSERT_EQ(SavePng(folder.file("more/f10.png"), RgbImage(44, 52, Rgb(220, 40, 90))), "");
    SampleCache sums;
    const auto fighters =
        std::make_shared<Roster>(MakeRoster(ListLeagueFiles({folder.path().string()}, true), sums));
    // The recursive listing gives the 4 top pictures plus more/f10.png.
    ASSERT_EQ(fighters->fighters.size(), 5u);
    for (const LeagueOptions options :
         {LeagueOptions{1, 2, 2000}, LeagueOptions{3, 1, 2000}, LeagueOptions{1, 1, 3}}) {
        SCOPED_TRACE(std::to_string(options.size) + " a side, turn limit " +
                     std::to_string(options.maxTurns));
        League plain(fighters, options);
        play(plain, 2);
        test::TempDir kept;
        const std::filesystem::path records = kept.path() / "records";
        League recorded(fighters, options);
        recorded.keepRecords(records.string());
        play(recorded, 2);
        // Keeping records must leave the table unchanged.
        EXPECT_EQ(TableText(recorded), TableText(plain));

        // Each pairing plays every seed with each side order first.
        const std::size_t battles = recorded.pairings().size() * 2 * static_cast<std::size_t>(options.seeds);
        const RecordTally tally = recorded.recordTally();
        EXPECT_EQ(tally.written, battles);
        EXPECT_EQ(tally.failed, 0u) << tally.firstProblem;
        // Counting the folder's entries checks that no two battles wrote to the same file name.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(records), {})),
                  battles)
            << "one file a battle, none written over another";
        for (std::size_t p = 0; p < recorded.pairings().size(); ++p) {
            for (int seed = 1; seed <= options.seeds; ++seed) {
                for (const bool firstLeft : {true, false}) {
                    const LeagueBattle battle{p, seed, firstLeft};
                    const std::string name = recorded.recordFileName(battle);
                    // Records are read with a cap of 1 << 20 bytes.
                    const std::string text = ReadSmallFile((records / name).string(), 1 << 20).bytes;
                    const replay::ReadOutcome read = replay::ReadRecord(text);
                    ASSERT_TRUE(read.record) << name << ": " << read.error;
                    const replay::PlayOutcome replayed = replay::PlayRecord(*read.record);
                    // PlayRecord reruns the battle from the record and reports whether it matches
                    // what was written.
                    EXPECT_TRUE(replayed.matches) << name << ": " << replayed.difference;
                    // EndingIndex picks this battle's letter out of the pairing's ending string.
                    EXPECT_EQ(replayed.outcome.ending,
                              RecordedEnding(recorded.endings(p)[EndingIndex(battle)]))
                        << name;
                    const std::optional<replay::BattleRecord> again = recorded.recordBattle(battle);
                    ASSERT_TRUE(again);
                    // Recording the battle again on demand yields the same text, byte for byte.
                    EXPECT_EQ(replay::WriteRecord(*again), text) << name;
                }
            }
        }
    }
}

} // namespace
} // namespace vk2::league
