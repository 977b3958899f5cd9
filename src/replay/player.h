// Playing a record again: its starting state restored into a fresh game, the platform's answers
// given back from the record, the inputs delivered at their ticks, and the outcome compared with
// the record's.
//
// How a window drives it (playback with animation): construct a RecordPlayer with the window's
// platform as `shown` (pauses, repaints and sounds go there, so the hit animations run), show
// game() instead of the window's own game, and call step() from a timer at the recorded speed or
// faster (the ATB timer's interval of game().form); lastInputs() names the inputs the step delivered, to mark
// the cursor moved or the command chosen. step() returns false once the battle has ended; outcome() then
// compares. Stopping is simply not stepping any further. Nothing a replay does writes a fighter file or the
// settings: a recorded save or quit is left out.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "headless/battle_runner.h"
#include "replay/battle_record.h"

namespace vk2 {
struct Game;
}

namespace vk2::replay {

struct PlayOutcome {
    BattleOutcome outcome;       // what the replay gave
    bool matches = false;        // the same as the record's outcome
    int firstDifferingTick = -1; // the first tick whose checksum, answer or end differs; -1 when none
    std::string difference;      // in words, for the player: what differs there
};

class RecordPlayer {
  public:
    // `record` must outlive the player. A game `shownInWindow` is laid out as a fresh window shows
    // it before the record answers the rules' first question, so that the layout asks nothing of it.
    RecordPlayer(const BattleRecord& record, Platform& shown, bool shownInWindow = false);
    ~RecordPlayer();
    RecordPlayer(const RecordPlayer&) = delete;
    RecordPlayer& operator=(const RecordPlayer&) = delete;

    Game& game();
    // Ticks the clock once (the first step delivers the input that starts the battle before), then
    // delivers the inputs recorded after that tick. False, doing nothing, once the battle is over or
    // the record's ticks are spent; a replay that differs from the record plays on to its end.
    bool step();
    // The turn the last step showed.
    const headless::TurnRecord& lastTurn() const;
    // The inputs the last step delivered.
    std::span<const RecordedInput> lastInputs() const;
    PlayOutcome outcome() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Plays the whole record headless; `turn` sees every turn as `battle` would print it.
PlayOutcome PlayRecord(const BattleRecord& record,
                       const std::function<void(const headless::TurnRecord&)>& turn = {});

} // namespace vk2::replay
