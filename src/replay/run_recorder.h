// Recording the battles the battle runner plays: the start as the click on ReadyGo, every tick and
// every turn shown. The command line records the battles it is asked to, the league the battles of
// its pairings.
#pragma once

#include <optional>
#include <string>

#include "headless/battle_runner.h"
#include "replay/battle_record.h"
#include "replay/recorder.h"
#include "replay/recording_platform.h"

namespace vk2::replay {

class RunRecorder {
  public:
    // `files` reads the pictures; the runner must play on platform() for its answers to be kept.
    explicit RunRecorder(Platform& files) : platform_(files) {}

    Platform& platform() { return platform_; }
    // Hooks the next battle into the recorder, forgetting the last one. The runner stops a battle
    // after `maxTurns` ticks; the record ends there too.
    void observe(headless::BattleObserver& observer, int maxTurns);
    // The record of the battle observed last; nothing when it could not be recorded.
    const std::optional<BattleRecord>& last() const { return recorder_->last(); }

  private:
    RecordingPlatform platform_;
    std::optional<BattleRecorder> recorder_{std::in_place, platform_};
    int ticks_ = 0;
};

// Writes `record` safely to `path`, making its folder; returns why not (also when there is no record),
// empty when written.
std::string WriteRecordFile(const std::string& path, const std::optional<BattleRecord>& record);

} // namespace vk2::replay
