/*
 * Replays a battle record in a fresh game and reports where the replay parts from the record. A
 * State holds the replaying platform that answers the rules from the record, the turn capture
 * wrapped round it, a generator seeded from the record's start, and the game built on these. Its
 * members are declared in the order they must be built. The constructor restores the starting
 * state, reseeds the generator and only then lets the record answer. Each step ticks the clock
 * once, mixes the shown turn into a running checksum, checks it against the record, and delivers
 * the inputs recorded at that tick. outcome() compares the end, and PlayRecord drives it all
 * headless.
 */
#include "replay/player.h"

#include "core/random.h"
#include "core/text.h"
#include "game/game.h"
#include "headless/battle_checksum.h"
#include "headless/turn_capture.h"
#include "play/turns.h"
#include "replay/battle_start.h"
#include "replay/recording_platform.h"
#include "window/menu_handlers.h"
#include "window/session.h"

namespace vk2::replay {
namespace {

// A headless replay shows nothing and has no picture to read: every answer comes from the record.
class NothingShown final : public Platform {
  public:
    // Any path gives an empty picture.
    LoadedPicture loadPicture(const std::string& path) override {
        (void)path;
        return {};
    }
};

// The inputs whose handlers write files: saving fighters, and leaving the game (which keeps the
// settings). A replay writes neither a fighter file nor the settings, so it leaves them out.
bool WritesFiles(const RecordedInput& input) {
    // A recorded save or quit menu item is skipped whatever its index; among controls only Exi is.
    if (input.kind == RecordedInput::Kind::Menu) return input.name == "mnuSave" || input.name == "mnuQuit";
    return input.kind == RecordedInput::Kind::Control && input.name == "Exi";
}

void Deliver(Game& game, const RecordedInput& input) {
    // A skipped input still advances nextInput in deliverDue, so it is counted among lastInputs()
    // though no handler ran.
    if (WritesFiles(input)) return;
    switch (input.kind) {
    case RecordedInput::Kind::Control:
        HandleControlEvent(game, {input.name, input.index}, input.event, input.args);
        return;
    case RecordedInput::Kind::Menu:
        ClickMenuItem(game, input.name, input.index);
        return;
    case RecordedInput::Kind::OpenMenu:
        OpenMenu(game, input.name);
        return;
    }
}

// What differs between two outcomes, in words; empty when they agree.
std::string Difference(const BattleOutcome& played, const BattleOutcome& recorded) {
    // Ticks are compared first, so a longer battle reports only that, e.g. "the battle ran 40
    // ticks, the record 38", even if the survivors differ too.
    if (played.ticks != recorded.ticks)
        return "the battle ran " + Num(played.ticks) + " ticks, the record " + Num(recorded.ticks);
    if (played.survivors != recorded.survivors) return "the fighters left standing or their HP differ";
    if (played.checksum != recorded.checksum) return "the checksum differs";
    return {};
}

} // namespace

struct RecordPlayer::State {
    State(const BattleRecord& record, Platform& shown)
        : record(record), replaying(record.answers, shown), capture(replaying),
          random(record.start.randomState), game(capture, random) {}

    // Only referenced, which is why the record must outlive the player.
    const BattleRecord& record;
    ReplayingPlatform replaying;
    headless::TurnCapture capture;
    SeededRandom random;
    Game game;
    // deliverDue stops at the first input whose tick is not the current one, so inputs are taken
    // strictly in their recorded order.
    std::size_t nextInput = 0;
    std::size_t nextCheck = 0;
    std::size_t delivered = 0; // where the last step's inputs start
    // Ticks run so far; step increments it before the clock handler, so the first clock tick is 1
    // and tick-0 inputs come before it.
    int tick = 0;
    bool started = false;
    bool over = false;
    headless::TurnRecord last;
    std::uint64_t checksum = headless::kChecksumStart;
    // One (tick, checksum) pair for each tick that showed a turn, in the form the record keeps.
    std::vector<std::pair<int, std::uint64_t>> checks;
    int firstDifferingTick = -1;
    std::string difference;

    // Only the first difference is kept, so firstDifferingTick is the earliest one found.
    void differs(int at, std::string what) {
        if (firstDifferingTick >= 0) return;
        firstDifferingTick = at;
        difference = std::move(what);
    }
    void deliverDue() {
        while (nextInput < record.inputs.size() && record.inputs[nextInput].tick == tick)
            Deliver(game, record.inputs[nextInput++]);
    }
    // Compares the turn just shown with the record's check of this tick.
    void compareTurn() {
        const auto& recorded = record.outcome.checks;
        // A recorded check whose tick has passed was never matched: with checks at ticks 3 and 5
        // and nextCheck still on 3 at tick 5, tick 3 showed no turn here.
        if (nextCheck < recorded.size() && recorded[nextCheck].first < tick)
            differs(recorded[nextCheck].first, "the record shows a turn where the replay shows none");
        while (nextCheck < recorded.size() && recorded[nextCheck].first < tick) ++nextCheck;
        // Every tick is mixed in, as `battle` mixes it; only a tick that showed a turn is checked.
        headless::MixTurn(checksum, last);
        // A tick with no actor and no lines showed no turn; it still changes the checksum, as in
        // the recorder's turnShown.
        if (last.actor < 0 && last.lines.empty()) return;
        checks.emplace_back(tick, checksum);
        const bool checked = nextCheck < recorded.size() && recorded[nextCheck].first == tick;
        if (!checked)
            differs(tick, "the replay shows a turn where the record shows none");
        else if (recorded[nextCheck++].second != checksum)
            differs(tick, "the turn shown differs from the record");
    }
};

RecordPlayer::RecordPlayer(const BattleRecord& record, Platform& shown, bool shownInWindow)
    : state_(std::make_unique<State>(record, shown)) {
    State& s = *state_;
    // A failed restore is noted at tick 0 and ends the replay before its first step.
    if (std::string problem = RestoreStart(s.game, record.start); !problem.empty()) {
        s.differs(0, "the starting state cannot be restored: " + problem);
        s.over = true;
    }
    // Laid out before start(), so any question the layout asks gets a windowless answer and uses
    // up none of the record's.
    if (shownInWindow) ShowFreshGame(s.game);
    // Entering the fighters may have drawn from the generator: the battle starts where the record says.
    s.random = SeededRandom(record.start.randomState);
    s.capture.attach(s.game);
    // From here every question takes the record's answers in order.
    s.replaying.start();
}

RecordPlayer::~RecordPlayer() = default;

Game& RecordPlayer::game() {
    return state_->game;
}

bool RecordPlayer::step() {
    State& s = *state_;
    if (s.over) return false;
    s.delivered = s.nextInput;
    // The first step delivers the tick-0 inputs, among them the one that started the recorded
    // battle; if no battle runs after them, the replay ends.
    if (!s.started) {
        s.started = true;
        s.deliverDue();
        if (s.game.phase == kPhaseNoBattle) {
            s.differs(0, "the battle did not start");
            s.over = true;
            return false;
        }
    }
    // Incrementing first matches the recorder, whose tick() counts a tick before its handler runs.
    s.capture.startTurn(++s.tick);
    BattleClockTick(s.game);
    s.last = s.capture.finishTurn();
    s.compareTurn();
    // The mismatch is checked each step, but differs keeps only the first, so it is placed at the
    // tick where it was first seen.
    if (!s.replaying.mismatch().empty()) s.differs(s.tick, s.replaying.mismatch());
    // Inputs were stamped with the ticks already run, so those stamped with this tick came after
    // its clock handler.
    s.deliverDue();
    // Stopping at the record's tick count ends a turn-limit replay where the recording stopped,
    // though both sides still stand.
    s.over = s.game.phase == kPhaseNoBattle || s.tick >= s.record.outcome.ticks;
    return true;
}

const headless::TurnRecord& RecordPlayer::lastTurn() const {
    return state_->last;
}

std::span<const RecordedInput> RecordPlayer::lastInputs() const {
    const State& s = *state_;
    // Empty when the step delivered nothing.
    return std::span(s.record.inputs).subspan(s.delivered, s.nextInput - s.delivered);
}

PlayOutcome RecordPlayer::outcome() const {
    const State& s = *state_;
    PlayOutcome result;
    BattleOutcome& outcome = result.outcome;
    outcome.ticks = s.tick;
    outcome.survivors = Survivors(s.game);
    outcome.ending = EndingWord(outcome.survivors);
    outcome.checksum = s.checksum;
    outcome.checks = s.checks;
    result.firstDifferingTick = s.firstDifferingTick;
    result.difference = s.difference;
    // When no difference arose during play, the final outcome is compared, and a difference found
    // there is placed at the last tick.
    if (result.firstDifferingTick < 0) {
        result.difference = Difference(outcome, s.record.outcome);
        if (!result.difference.empty()) result.firstDifferingTick = s.tick;
    }
    result.matches = result.firstDifferingTick < 0;
    return result;
}

PlayOutcome PlayRecord(const BattleRecord& record,
                       const std::function<void(const headless::TurnRecord&)>& turn) {
    NothingShown nothingShown;
    RecordPlayer player(record, nothingShown);
    // `turn` sees the turn of every tick stepped, including ticks that showed nothing.
    while (player.step())
        if (turn) turn(player.lastTurn());
    return player.outcome();
}

} // namespace vk2::replay
