/*
 * Runs a round-robin league. Entrants are single fighters, or teams of three drawn by a fixed
 * shuffle. Each unordered pair of entrants forms one pairing with the smaller key first, and plays
 * two battles per seed with the sides swapped. A pairing's endings are kept as one character per
 * battle and published through its own atomic flag. They can be taken from a result cache by the
 * pairing key or written to record files. Standings fold all published endings into win counts and
 * fitted ratings.
 */
#include "league/league.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "core/random.h"
#include "headless/headless_platform.h"
#include "league/record_files.h"
#include "league/result_cache.h"
#include "replay/run_recorder.h"

namespace vk2::league {
namespace {

// A fixed seed, so the same roster in the same order always gives the same teams.
constexpr std::uint64_t kTeamDrawSeed = 1;

// Orders two entrants by key, so a pairing's battles do not depend on where the files lie.
Pairing MakePairing(const std::vector<Entrant>& entrants, std::size_t a, std::size_t b,
                    const LeagueOptions& options) {
    // After the swap the first entrant has the smaller key; on equal keys the given order stays.
    if (entrants[b].key < entrants[a].key) std::swap(a, b);
    return {a, b, PairingKey(entrants[a].key, entrants[b].key, options)};
}

// NoneLeft and Refused both map to kNoneLeft, so standings count a battle that could not be played
// as a draw.
char EndingCode(headless::BattleResult::Ending ending) {
    switch (ending) {
    case headless::BattleResult::Ending::LeftWins:
        return kLeftWins;
    case headless::BattleResult::Ending::RightWins:
        return kRightWins;
    case headless::BattleResult::Ending::TurnLimit:
        return kTurnLimit;
    case headless::BattleResult::Ending::NoneLeft:
    case headless::BattleResult::Ending::Refused:
        break;
    }
    return kNoneLeft;
}

} // namespace

// Any size other than 3 makes each fighter an entrant of its own. With size 3 and fewer than three
// fighters, there are no entrants at all.
std::vector<Entrant> DrawEntrants(const Roster& roster, int size) {
    const std::vector<Fighter>& fighters = roster.fighters;
    std::vector<Entrant> entrants;
    if (size != 3) {
        for (std::size_t i = 0; i < fighters.size(); ++i)
            entrants.push_back({{i}, fighters[i].name, fighters[i].key});
        return entrants;
    }
    if (fighters.size() < 3) return entrants;
    std::vector<std::size_t> order(fighters.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    SeededRandom random(kTeamDrawSeed);
    // A Fisher–Yates shuffle of the fighter indices, driven by the fixed seed.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<std::size_t>(RandomIndex(random, static_cast<int>(i + 1)))]);
    // Teams are cut from the shuffled order in threes, and the last team wraps to the start when
    // the count is not a multiple of three. For example, seven fighters give three teams, the
    // third being order[6], order[0] and order[1].
    for (std::size_t start = 0; start < order.size(); start += 3) {
        Entrant team;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t member = order[(start + k) % order.size()];
            team.members.push_back(member);
            team.name += (k > 0 ? "・" : "") + fighters[member].name;
            // The key chains FNV-1a over each member's key followed by a space, and the first
            // member starts from the hash of empty input; swapping members changes the key.
            team.key =
                Fnv1a(std::to_string(fighters[member].key) + ' ', team.key == 0 ? Fnv1a({}) : team.key);
        }
        entrants.push_back(std::move(team));
    }
    return entrants;
}

// The key covers the game version and every option that shapes the battles. A cached result is
// therefore found again only under the same version, size, seed count and turn limit.
std::uint64_t PairingKey(std::uint64_t first, std::uint64_t second, const LeagueOptions& options) {
    return Fnv1a(std::string(GameVersion()) + ' ' + std::to_string(options.size) + ' ' +
                 std::to_string(options.seeds) + ' ' + std::to_string(options.maxTurns) + ' ' +
                 std::to_string(first) + ' ' + std::to_string(second));
}

League::League(std::shared_ptr<const Roster> roster, const LeagueOptions& options)
    : roster_(std::move(roster)), options_(options), entrants_(DrawEntrants(*roster_, options.size)) {
    // Pairings are listed row by row with a < b, which is the order pairingOf computes.
    for (std::size_t a = 0; a < entrants_.size(); ++a)
        for (std::size_t b = a + 1; b < entrants_.size(); ++b)
            pairings_.push_back(MakePairing(entrants_, a, b, options_));
    endings_.resize(pairings_.size());
    // Each pairing has its own flag, so threads can publish endings one pairing at a time.
    completed_ = std::make_unique<std::atomic<bool>[]>(pairings_.size());
    queue_.resize(pairings_.size());
    // At first every pairing is queued; reuse may shorten the queue.
    std::iota(queue_.begin(), queue_.end(), std::size_t{0});
}

// The pool, the last member, stops its threads before anything they use goes.
League::~League() = default;

// A cached string counts only if it holds exactly two endings per seed. For example, with 5 seeds
// a 10-character string is reused, and any other length sends the pairing back to the queue.
void League::reuse(const ResultCache& cache) {
    const std::size_t battles = 2 * static_cast<std::size_t>(options_.seeds);
    queue_.clear();
    for (std::size_t p = 0; p < pairings_.size(); ++p) {
        const std::string* known = cache.find(pairings_[p].key);
        if (known == nullptr || known->size() != battles) {
            queue_.push_back(p);
            continue;
        }
        endings_[p] = *known;
        // The release store follows the write of the endings, so a reader whose acquire load sees
        // true also sees the string.
        completed_[p].store(true, std::memory_order_release);
        ++reused_;
    }
    // Progress therefore counts reused pairings as already done.
    pairingsDone_ = reused_;
}

// Each pool slot plays the queued pairing at that position. Reuse has to come before start,
// because the threads read the queue.
void League::start(int jobs) {
    pool_.start(queue_.size(), jobs, [this](std::size_t slot) { playPairing(queue_[slot]); });
}

void League::cancel() {
    pool_.cancel();
}

void League::wait() {
    pool_.wait();
}

// A cancelled pairing returns empty text. It is then neither marked completed nor written, so it
// stays out of the cache and the standings.
void League::playPairing(std::size_t p) {
    std::vector<std::optional<replay::BattleRecord>> records;
    std::string played = play(p, recordFolder_.empty() ? nullptr : &records);
    if (played.empty()) return;
    endings_[p] = std::move(played);
    completed_[p].store(true, std::memory_order_release);
    ++pairingsDone_;
    if (!recordFolder_.empty()) writeRecords(p, records);
}

// Each call builds its own platform and runner, so pairings on different threads share no game or
// platform. Battles go seed by seed: first entrant on the left, then on the right.
std::string League::play(std::size_t pairing, std::vector<std::optional<replay::BattleRecord>>* records) {
    headless::HeadlessPlatform platform;
    std::optional<replay::RunRecorder> recorder;
    if (records != nullptr) recorder.emplace(platform);
    headless::BattleRunner runner(recorder ? recorder->platform() : platform);
    std::string played;
    for (int seed = 1; seed <= options_.seeds; ++seed) {
        for (const bool firstLeft : {true, false}) {
            if (cancelled()) return {};
            played += playBattle(runner, {pairing, seed, firstLeft}, recorder ? &*recorder : nullptr);
            // Taking the last record after each battle keeps the records in battle order, which is
            // the order writeRecords decodes.
            if (records != nullptr) records->push_back(recorder->last());
            ++battlesDone_;
        }
    }
    return played;
}

headless::BattleSetup League::setupOf(const LeagueBattle& battle) const {
    const Pairing& pairing = pairings_[battle.pairing];
    const auto paths = [this](std::size_t entrant) {
        std::vector<std::string> into;
        for (const std::size_t m : entrants_[entrant].members) into.push_back(roster_->fighters[m].path);
        return into;
    };
    headless::BattleSetup setup;
    setup.left = paths(battle.firstLeft ? pairing.first : pairing.second);
    setup.right = paths(battle.firstLeft ? pairing.second : pairing.first);
    // The battle's seed number, from 1 to the seed count, is the runner's seed itself.
    setup.seed = static_cast<std::uint64_t>(battle.seed);
    setup.maxTurns = options_.maxTurns;
    return setup;
}

char League::playBattle(headless::BattleRunner& runner, const LeagueBattle& battle,
                        replay::RunRecorder* recorder) const {
    const headless::BattleSetup setup = setupOf(battle);
    headless::BattleObserver observer;
    // A recorder fills the observer. Without one the observer stays empty, and the runner never
    // reads the boxes.
    if (recorder != nullptr) recorder->observe(observer, setup.maxTurns);
    return EndingCode(runner.play(setup, observer, roster_->made.get()).ending);
}

std::size_t League::pairingOf(std::size_t a, std::size_t b) const {
    if (b < a) std::swap(a, b);
    // The pairings run a < b in rows: row a holds n - a - 1 of them.
    const std::size_t n = entrants_.size();
    // For example, with n = 4 the pair (1, 3) gives 1 * (8 - 1 - 1) / 2 + 1 = 4, since row 0 holds
    // pairings 0 to 2 and row 1 starts at 3.
    return a * (2 * n - a - 1) / 2 + (b - a - 1);
}

LeagueBattle League::battleOf(std::size_t left, std::size_t right, int seed) const {
    const std::size_t p = pairingOf(left, right);
    // firstLeft holds when the requested left entrant is the pairing's first.
    return {p, seed, pairings_[p].first == left};
}

void League::keepRecords(std::string folder) {
    recordFolder_ = std::move(folder);
}

RecordTally League::recordTally() const {
    const std::lock_guard lock(tallyMutex_);
    return tally_;
}

std::string League::recordFileName(const LeagueBattle& battle) const {
    const Pairing& pairing = pairings_[battle.pairing];
    const std::size_t left = battle.firstLeft ? pairing.first : pairing.second;
    const std::size_t right = battle.firstLeft ? pairing.second : pairing.first;
    // Entrants are numbered from 1 in the file name.
    return RecordFileName({left + 1, entrants_[left].name}, {right + 1, entrants_[right].name}, battle.seed,
                          entrants_.size());
}

// Plays the battle once more, on a platform and runner of its own, only to get its record.
std::optional<replay::BattleRecord> League::recordBattle(const LeagueBattle& battle) const {
    headless::HeadlessPlatform platform;
    replay::RunRecorder recorder(platform);
    headless::BattleRunner runner(recorder.platform());
    playBattle(runner, battle, &recorder);
    return recorder.last();
}

void League::writeRecords(std::size_t pairing,
                          const std::vector<std::optional<replay::BattleRecord>>& records) {
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Record k is battle k: seed k / 2 + 1, with the first entrant on the left for even k. For
        // example, k = 3 is seed 2 with the sides swapped.
        const LeagueBattle battle{pairing, static_cast<int>(k / 2) + 1, k % 2 == 0};
        const std::string path = (std::filesystem::path(recordFolder_) / recordFileName(battle)).string();
        const std::string problem = replay::WriteRecordFile(path, records[k]);
        // Files are written outside the lock; only the tally update is serialized.
        const std::lock_guard lock(tallyMutex_);
        if (problem.empty()) {
            ++tally_.written;
            continue;
        }
        // Only the first failure's path and problem are kept; later failures only raise the count.
        if (tally_.failed++ == 0) tally_.firstProblem = path + ": " + problem;
    }
}

Progress League::progress() const {
    Progress now;
    now.battlesDone = battlesDone_;
    // Only queued pairings count, so reused pairings add nothing to either battle count.
    now.battlesTotal = (queue_.size()) * 2 * static_cast<std::size_t>(options_.seeds);
    now.pairingsDone = pairingsDone_;
    now.pairingsTotal = pairings_.size();
    now.pairingsReused = reused_;
    now.finished = pool_.finished();
    return now;
}

std::string League::endings(std::size_t pairing) const {
    // An unfinished pairing reads as empty text.
    return completed_[pairing].load(std::memory_order_acquire) ? endings_[pairing] : std::string();
}

void League::keep(ResultCache& cache) const {
    // The cache is rebuilt from completed pairings alone, so it keeps no entry from outside this
    // league.
    cache.clear();
    for (std::size_t p = 0; p < pairings_.size(); ++p)
        if (completed_[p].load(std::memory_order_acquire)) cache.store(pairings_[p].key, endings_[p]);
}

Standings League::standings() const {
    const std::size_t n = entrants_.size();
    Standings table;
    table.winsOver.assign(n, std::vector<int>(n));
    table.met.assign(n, std::vector<int>(n));
    ResultTable results(n);
    std::vector<StandingRow> rows(n);
    for (std::size_t i = 0; i < n; ++i) rows[i].entrant = i;
    for (std::size_t p = 0; p < pairings_.size(); ++p) {
        if (!completed_[p].load(std::memory_order_acquire)) continue;
        ++table.pairingsCounted;
        const std::size_t a = pairings_[p].first, b = pairings_[p].second;
        const std::string& played = endings_[p];
        for (std::size_t k = 0; k < played.size(); ++k) {
            // Even battles have the first entrant on the left.
            const bool firstLeft = k % 2 == 0;
            const std::size_t left = firstLeft ? a : b, right = firstLeft ? b : a;
            // met counts every battle between a and b in both cells, draws included.
            ++table.met[a][b], ++table.met[b][a];
            ++rows[a].battles, ++rows[b].battles;
            if (played[k] == kLeftWins || played[k] == kRightWins) {
                const std::size_t winner = played[k] == kLeftWins ? left : right;
                const std::size_t loser = winner == left ? right : left;
                ++table.winsOver[winner][loser];
                ++rows[winner].wins, ++rows[loser].losses;
                results.addWin(winner, loser);
            } else {
                ++rows[a].draws, ++rows[b].draws;
                results.addDraw(a, b);
            }
        }
    }
    const std::vector<Rating> ratings = FitRatings(results);
    for (std::size_t i = 0; i < n; ++i) rows[i].rating = ratings[i];
    // stable_sort keeps entrant order among equal ratings, so ties rank by position.
    std::stable_sort(rows.begin(), rows.end(), [](const StandingRow& x, const StandingRow& y) {
        return x.rating.value > y.rating.value;
    });
    // Ranks start at 1 and follow the sorted order, so tied ratings still get distinct ranks.
    for (std::size_t r = 0; r < n; ++r) rows[r].rank = static_cast<int>(r) + 1;
    table.rows = std::move(rows);
    return table;
}

} // namespace vk2::league
