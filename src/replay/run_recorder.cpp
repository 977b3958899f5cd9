/*
 * Hooks a BattleRecorder onto the battle runner's observer, and writes a finished record to a
 * file.
 */
#include "replay/run_recorder.h"

#include <filesystem>
#include <system_error>

#include "core/safe_file.h"

namespace vk2::replay {

void RunRecorder::observe(headless::BattleObserver& observer, int maxTurns) {
    // A fresh recorder: a battle that cannot be recorded must not leave the one before as its record.
    recorder_.emplace(platform_);
    ticks_ = 0;
    observer.beforeStart = [this](const Game& game) {
        // The start is recorded as a click on ReadyGo at tick 0, which a replay delivers like a
        // window's click.
        recorder_->input(game, {0, RecordedInput::Kind::Control, "ReadyGo", -1, ControlEvent::Click, {}});
    };
    observer.turn = [this, shown = observer.turn](const headless::TurnRecord& turn) {
        recorder_->tick();
        recorder_->turnShown(turn);
        if (shown) shown(turn);
    };
    observer.afterTick = [this, maxTurns](const Game& game) {
        recorder_->handled(game);
        // ticks_ counts from 1, so with maxTurns of 0 or less it never matches, and only the
        // battle's end finishes the record.
        if (++ticks_ == maxTurns) recorder_->stopAt(game);
    };
}

std::string WriteRecordFile(const std::string& path, const std::optional<BattleRecord>& record) {
    if (!record) return "the battle could not be recorded (a name or box holds a line break)";
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return WriteFileSafely(path, WriteRecord(*record));
}

} // namespace vk2::replay
