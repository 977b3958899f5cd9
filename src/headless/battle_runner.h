// A whole battle without a window: fighters entered from pictures or fighter files, every slot played by the
// automatic player, the clock ticked until one side is left. What each turn showed in the message
// boxes is captured at every pause, as a player would have read it before the boxes were emptied.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "files/fighter_file.h"
#include "model/fighter_table.h"

namespace vk2 {
struct Game;
}

namespace vk2::headless {

struct BattleSetup {
    std::vector<std::string> left;  // 1-3 pictures
    std::vector<std::string> right; // 1-3 pictures
    std::uint64_t seed = 1;
    bool booty = true;
    int maxTurns = 2000;
    // After the battle every fighter still standing is saved to its fighter file.
    bool save = false;
};

struct TurnRecord {
    int turn = 0;
    SlotIndex actor = -1; // -1 when the turn was skipped before any command was chosen
    std::string actorName;
    std::string command;
    SlotIndex target = -1;
    std::string targetName;
    std::vector<std::pair<SlotIndex, std::string>> lines; // message box lines in the order shown
};

struct BattleResult {
    enum class Ending { LeftWins, RightWins, NoneLeft, TurnLimit, Refused };
    Ending ending = Ending::Refused;
    int turns = 0;
    std::string problem;                  // why the battle could not be set up or went on
    std::vector<FighterSaveResult> saved; // with `save`: each standing fighter's file
};

struct BattleObserver {
    std::function<void(const TurnRecord&)> turn; // after every turn
    std::function<void(const Game&)> afterTick;  // after every tick, for invariant checks
};

// The preview candidate of every picture analysed in a run, as the analysis left it: a run of many
// battles enters its fighters from these instead of decoding and analysing each picture again.
class AnalysedPictures {
  public:
    AnalysedPictures();
    ~AnalysedPictures();
    AnalysedPictures(const AnalysedPictures&) = delete;
    AnalysedPictures& operator=(const AnalysedPictures&) = delete;

    // Puts the stored candidate of path into the preview slot; false when path was not analysed.
    // Only reads, so battles on many threads may restore from one store.
    bool restore(const std::string& path, Game& game) const;
    // Stores the candidate the analysis of path has just left in the preview slot.
    void store(const std::string& path, const Game& game);

  private:
    struct Candidate;
    std::unordered_map<std::string, std::unique_ptr<Candidate>> candidates_;
};

// Plays many battles on one game, built once and put back as new before each battle: the same
// results as a fresh game for every battle, without laying out a form each time. `files` reads
// the pictures (the disk, or pictures a test made in memory).
class BattleRunner {
  public:
    explicit BattleRunner(Platform& files);
    ~BattleRunner();
    BattleRunner(const BattleRunner&) = delete;
    BattleRunner& operator=(const BattleRunner&) = delete;

    // With `analysed`, each picture is analysed once for all the battles that share it.
    BattleResult play(const BattleSetup& setup, const BattleObserver& observer = {},
                      AnalysedPictures* analysed = nullptr);

  private:
    struct Table;
    std::unique_ptr<Table> table_;
};

// Plays one battle on a game of its own.
BattleResult RunBattle(const BattleSetup& setup, Platform& files, const BattleObserver& observer = {},
                       AnalysedPictures* analysed = nullptr);

std::string EndingText(const BattleResult& result);

} // namespace vk2::headless
