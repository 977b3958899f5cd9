/*
 * Builds a BattleRecord from the calls a window or the battle runner makes around its handlers.
 * Outside a battle, input() keeps a snapshot of the starting state and the input, and resets the
 * answers, ticks and checksum. handled() after that handler checks whether a battle began, and if
 * so begin() opens the record. While recording, inputs and answers are stamped with the ticks run
 * so far, and a handled() that finds no battle moves the record into last_.
 */
#include "replay/recorder.h"

#include "form/version.h"
#include "game/game.h"
#include "headless/battle_checksum.h"
#include "replay/player.h"

namespace vk2::replay {

void BattleRecorder::input(const Game& game, const RecordedInput& what) {
    if (recording_) {
        RecordedInput input = what;
        input.tick = ticks_;
        current_.inputs.push_back(std::move(input));
        return;
    }
    // An input while a battle runs but no record is open, such as after stopAt, is dropped and
    // leaves the snapshot as it was.
    if (game.phase != kPhaseNoBattle) return;
    // Each input outside a battle may be the one that starts it: the state before it is kept.
    snapshot_ = CaptureStart(game);
    starting_ = what;
    starting_->tick = 0;
    // Answers given before this input are discarded, so the record holds only those from its
    // handler on.
    platform_.takeAnswers();
    ticks_ = 0;
    sawTurns_ = false;
    checksum_ = headless::kChecksumStart;
    checks_.clear();
}

void BattleRecorder::tick() {
    ++ticks_;
}

void BattleRecorder::turnShown(const headless::TurnRecord& turn) {
    sawTurns_ = true;
    headless::MixTurn(checksum_, turn);
    // Same rule as the player's compareTurn: only a tick with an actor or lines gets a check.
    if (turn.actor >= 0 || !turn.lines.empty()) checks_.emplace_back(ticks_, checksum_);
}

void BattleRecorder::begin() {
    recording_ = true;
    current_ = BattleRecord{};
    current_.gameVersion = std::string(ProgramVersion());
    current_.start = std::move(*snapshot_);
    current_.inputs.push_back(std::move(*starting_));
    snapshot_.reset();
    starting_.reset();
}

void BattleRecorder::handled(const Game& game) {
    std::vector<PlatformAnswer> answers = platform_.takeAnswers();
    if (!recording_) {
        // A battle began if the clock ran since the input, even one that already ended in the
        // ticks since (a fighter felled at the first stroke).
        if ((game.phase == kPhaseNoBattle && ticks_ == 0) || !snapshot_ || !starting_) return;
        begin();
    }
    for (PlatformAnswer& answer : answers) {
        answer.tick = ticks_;
        AddAnswer(current_.answers, std::move(answer));
    }
    // The ending handler's answers are stamped and kept before the record is finished.
    if (game.phase == kPhaseNoBattle) finish(game);
}

void BattleRecorder::finish(const Game& game) {
    BattleOutcome& outcome = current_.outcome;
    outcome.ticks = ticks_;
    outcome.survivors = Survivors(game);
    outcome.ending = EndingWord(outcome.survivors);
    if (sawTurns_) {
        outcome.checksum = checksum_;
        outcome.checks = std::move(checks_);
    } else {
        const PlayOutcome played = PlayRecord(current_);
        outcome.checksum = played.outcome.checksum;
        outcome.checks = played.outcome.checks;
    }
    last_ = std::move(current_);
    current_ = BattleRecord{};
    recording_ = false;
}

void BattleRecorder::stopAt(const Game& game) {
    if (recording_) finish(game);
}

} // namespace vk2::replay
