// Recording a battle as it is played, in the window or by the battle runner.
//
// How a window drives it (recording is always on):
//   - its Game talks to a RecordingPlatform wrapped round the real platform, and draws from a
//     SeededRandom (the record keeps the generator's state);
//   - before the handler of each input of the player runs it calls input(game, what): a control's
//     event as HandleControlEvent gets it, a menu item's click as ClickMenuItem gets it, a menu
//     dropping down as OpenMenu gets it; input that arrives during a pause is recorded when it is
//     handled, after the handler that paused has returned;
//   - before each BattleClockTick handler it calls tick(), and after every handler (an input's or
//     a tick's) handled(game).
// The battle runner drives it the same way through its observer (the start as the click on
// ReadyGo) and also passes every turn it captured to turnShown(), which gives the record its
// checksum as it goes; a window's record gets its checksum by being played once headless as the
// battle ends (a few milliseconds).
// While no battle runs each input snapshots the starting state; the input whose handler starts a
// battle becomes the record's first input, and the battle's end (handled() finding no battle)
// finishes the record: last() then holds it, ready for WriteRecord, until the next battle ends.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "headless/battle_runner.h"
#include "replay/battle_record.h"
#include "replay/battle_start.h"
#include "replay/recording_platform.h"

namespace vk2 {
struct Game;
}

namespace vk2::replay {

class BattleRecorder {
  public:
    explicit BattleRecorder(RecordingPlatform& platform) : platform_(platform) {}

    void input(const Game& game, const RecordedInput& what);
    void tick();
    void handled(const Game& game);
    void turnShown(const headless::TurnRecord& turn);
    // Ends the record of a battle stopped while it still runs (the runner's turn limit).
    void stopAt(const Game& game);

    bool recording() const { return recording_; }
    // The battle under way, as far as it has come; meaningful while recording().
    const BattleRecord& current() const { return current_; }
    // The last battle that ended.
    const std::optional<BattleRecord>& last() const { return last_; }

  private:
    void begin();
    void finish(const Game& game);

    RecordingPlatform& platform_;
    bool recording_ = false;
    int ticks_ = 0;
    bool sawTurns_ = false;
    std::uint64_t checksum_ = 0;
    std::vector<std::pair<int, std::uint64_t>> checks_;
    std::optional<BattleStart> snapshot_;
    std::optional<RecordedInput> starting_;
    BattleRecord current_;
    std::optional<BattleRecord> last_;
};

} // namespace vk2::replay
