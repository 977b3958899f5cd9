// Script commands that play a battle: the clock and the start button.
#include "cli/script_context.h"
#include "play/turns.h"

namespace vk2::cli {
namespace {

constexpr std::int64_t kMostTicks = 100000;

} // namespace

void TickCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 1, "tick [N]");
    const std::int64_t ticks = words.empty() ? 1 : ParseInteger(words[0], 1, kMostTicks, "ticks");
    for (std::int64_t i = 0; i < ticks; ++i) {
        BattleClockTick(script.game);
        // Boxes emptied between two turns are seen empty, so the next turn's lines count as new
        // even when they repeat the last ones word for word.
        script.platform.capture();
    }
}

void StartCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "start");
    HandleControlEvent(script.game, {"ReadyGo"}, ControlEvent::Click);
}

} // namespace vk2::cli
