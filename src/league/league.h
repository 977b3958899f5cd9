// A league: every two entrants meet on both sides, once per seed, in automatic battles played on
// a pool of threads. Each battle owns its game, its random generator and its transcript; the
// fighters are made once and only read. Results do not depend on the number of threads: each
// pairing's battles are fixed by the entrants and the seeds, and the table is read in pairing
// order. A pairing counts once all its battles are played, so a cancelled league is a consistent
// smaller one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/work_pool.h"
#include "league/rating.h"
#include "league/roster.h"

// Not included: the command line's Qt drawing code includes this header, and Qt's keywords would
// take a record's `slots` for theirs.
namespace vk2::replay {
struct BattleRecord;
class RunRecorder;
} // namespace vk2::replay

namespace vk2::league {

class ResultCache;

struct LeagueOptions {
    int size = 1;        // fighters a side: 1, or 3 for teams drawn from the roster
    int seeds = 3;       // battles per pairing and side, with the seeds 1, 2, ...
    int maxTurns = 2000; // clock ticks; a battle that reaches them is a draw
};

// One side of a battle: a fighter, or a team of three.
struct Entrant {
    std::vector<std::size_t> members; // indices into the roster's fighters
    std::string name;
    std::uint64_t key = 0;
};

// The entrants of a roster: each fighter, or teams of three. Teams: the fighters in the roster's
// order are shuffled by a generator seeded with 1 and cut into threes; a last team short of
// three is filled from the front of the shuffled order.
std::vector<Entrant> DrawEntrants(const Roster& roster, int size);

// How one battle ended, as stored: the left side won, the right side won, no one was left, or
// the turn limit stopped it.
inline constexpr char kLeftWins = 'L';
inline constexpr char kRightWins = 'R';
inline constexpr char kNoneLeft = 'N';
inline constexpr char kTurnLimit = 'T';

// Two entrants' battles: for each seed, the lower key on the left, then on the right.
struct Pairing {
    std::size_t first = 0; // the entrant with the lower key
    std::size_t second = 0;
    std::uint64_t key = 0; // of both entrants, the options and the game's version
};

// One battle of a pairing: its seed, and whether the pairing's first entrant is on the left.
struct LeagueBattle {
    std::size_t pairing = 0;
    int seed = 1;
    bool firstLeft = true;
};

// Where a battle's ending stands among its pairing's endings.
inline std::size_t EndingIndex(const LeagueBattle& battle) {
    return 2 * static_cast<std::size_t>(battle.seed - 1) + (battle.firstLeft ? 0 : 1);
}

// How the kept records went.
struct RecordTally {
    std::size_t written = 0;
    std::size_t failed = 0;
    std::string firstProblem; // the file and why it was not written
};

struct Progress {
    std::size_t battlesDone = 0;
    std::size_t battlesTotal = 0; // of the pairings still to play when the league started
    std::size_t pairingsDone = 0;
    std::size_t pairingsTotal = 0;
    std::size_t pairingsReused = 0; // taken from the cache
    bool finished = false;
};

struct StandingRow {
    std::size_t entrant = 0;
    int rank = 0;
    int battles = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    Rating rating;
};

struct Standings {
    std::vector<StandingRow> rows; // best first
    // winsOver[i][j]: battles entrant i won against entrant j; met[i][j]: battles they fought.
    std::vector<std::vector<int>> winsOver;
    std::vector<std::vector<int>> met;
    std::size_t pairingsCounted = 0;
};

class League {
  public:
    League(std::shared_ptr<const Roster> roster, const LeagueOptions& options);
    ~League();
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    const Roster& roster() const { return *roster_; }
    const std::vector<Entrant>& entrants() const { return entrants_; }
    const std::vector<Pairing>& pairings() const { return pairings_; }
    const LeagueOptions& options() const { return options_; }

    // Takes every pairing the cache knows; call before start.
    void reuse(const ResultCache& cache);
    // Plays the remaining pairings on `jobs` threads; returns at once.
    void start(int jobs);
    // Stops the workers after the battles they are playing; the pairings they leave are not counted.
    void cancel();
    // Waits for the workers to finish or stop.
    void wait();

    Progress progress() const;
    // The table of every pairing completed so far; safe while the workers run.
    Standings standings() const;
    // How each battle of a completed pairing ended (see Pairing), empty for one not completed.
    std::string endings(std::size_t pairing) const;
    // Puts every completed pairing into the cache.
    void keep(ResultCache& cache) const;

    // The pairing of two entrants, in either order.
    std::size_t pairingOf(std::size_t a, std::size_t b) const;
    // The battle of `seed` with entrant `left` on the left and `right` on the right.
    LeagueBattle battleOf(std::size_t left, std::size_t right, int seed) const;

    // Keeps the record of every battle it plays in `folder`, one file a battle named by
    // recordFileName; call before start. A pairing's records are written once all its battles are
    // played, so the records on disk are those of the pairings counted.
    void keepRecords(std::string folder);
    RecordTally recordTally() const;
    // The name of a battle's record file: both sides' numbers and names, the left first, and the seed.
    std::string recordFileName(const LeagueBattle& battle) const;
    // Plays one battle again and records it: the very battle the league counted, since its fighters,
    // sides and seed fix it. Nothing when it cannot be recorded. Safe while the workers run.
    std::optional<replay::BattleRecord> recordBattle(const LeagueBattle& battle) const;

  private:
    void playPairing(std::size_t p);
    bool cancelled() const { return pool_.cancelled(); }
    // The pairing's endings in their order; empty when the league was cancelled before the last.
    // With `records`, each battle's record is kept there in the same order.
    std::string play(std::size_t pairing, std::vector<std::optional<replay::BattleRecord>>* records);
    headless::BattleSetup setupOf(const LeagueBattle& battle) const;
    // Plays a battle on `runner`; with `recorder`, on its platform and recorded.
    char playBattle(headless::BattleRunner& runner, const LeagueBattle& battle,
                    replay::RunRecorder* recorder) const;
    void writeRecords(std::size_t pairing, const std::vector<std::optional<replay::BattleRecord>>& records);

    std::shared_ptr<const Roster> roster_;
    LeagueOptions options_;
    std::vector<Entrant> entrants_;
    std::vector<Pairing> pairings_;
    std::vector<std::string> endings_;               // written once by one worker, then only read
    std::unique_ptr<std::atomic<bool>[]> completed_; // publishes endings_[i]
    std::vector<std::size_t> queue_;                 // the pairings to play
    std::atomic<std::size_t> battlesDone_{0};
    std::atomic<std::size_t> pairingsDone_{0};
    std::size_t reused_ = 0;
    std::string recordFolder_; // empty: no records kept
    mutable std::mutex tallyMutex_;
    RecordTally tally_; // guarded by tallyMutex_
    WorkPool pool_;     // last: its threads stop before the rest goes
};

// The pairing key of two entrant keys under these options.
std::uint64_t PairingKey(std::uint64_t first, std::uint64_t second, const LeagueOptions& options);

} // namespace vk2::league
