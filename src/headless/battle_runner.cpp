#include "headless/battle_runner.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/clock.h"
#include "battle/recovery.h"
#include "core/random.h"
#include "core/text.h"
#include "files/entry.h"
#include "game/game.h"
#include "game/panel.h"
#include "headless/candidate.h"
#include "headless/turn_capture.h"
#include "play/manual_input.h"
#include "play/turns.h"

namespace vk2::headless {
namespace {

// Reads a picture or a fighter file into the preview slot, or brings back a picture's earlier
// analysis; returns a problem text, empty when the candidate stands in the preview slot.
std::string AnalyseCandidate(Game& game, const std::string& path, AnalysedPictures* analysed) {
    if (analysed != nullptr && analysed->restore(path, game)) return {};
    const CandidateLoad load = LoadCandidate(game, path);
    if (!load.error.empty()) return path + ": " + load.error;
    // A fighter file may have grown since it was last read (a battle saved it): only pictures are
    // remembered here. A caller that saves nothing may store fighter files itself.
    if (analysed != nullptr && !IsFighterFile(path)) analysed->store(path, game);
    return {};
}

// Enters one side's pictures; returns a problem text, empty when every picture was entered.
std::string EnterSide(Game& game, const std::vector<std::string>& pictures, int side,
                      AnalysedPictures* analysed) {
    game.partySize[static_cast<std::size_t>(side)] = static_cast<std::uint8_t>(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SlotIndex slot = side * 3 + static_cast<SlotIndex>(i);
        if (std::string problem = AnalyseCandidate(game, pictures[i], analysed); !problem.empty())
            return problem;
        game.phase = static_cast<std::int16_t>(slot);
        EnterFighter(game, slot, AutoRow(game));
        if (game.form.Mode[slot].text != "Auto") ToggleMode(game, slot);
    }
    return {};
}

BattleResult::Ending EndingOf(const Game& game) {
    if (game.sidePresent[0] && !game.sidePresent[1]) return BattleResult::Ending::LeftWins;
    if (game.sidePresent[1] && !game.sidePresent[0]) return BattleResult::Ending::RightWins;
    return BattleResult::Ending::NoneLeft;
}

} // namespace

// What the analysis leaves of a candidate: its record in the preview slot, its two lists, the entry
// panel's sheets and how its picture is shown.
struct AnalysedPictures::Candidate {
    std::string picturePath;
    FighterTable table;
    ListBox commands;
    ListBox items;
    std::string sheet;
    std::string sheet2;
    Frame frame;
    Frame view;
    Frame viewUnder;
    std::uint8_t actionCode = kNoAction;
};

AnalysedPictures::AnalysedPictures() = default;
AnalysedPictures::~AnalysedPictures() = default;

bool AnalysedPictures::restore(const std::string& path, Game& game) const {
    const auto it = candidates_.find(path);
    if (it == candidates_.end()) return false;
    const Candidate& c = *it->second;
    game.previewPicturePath = c.picturePath;
    CopySlot(game.f, c.table, kPreviewSlot);
    Form& form = game.form;
    form.Command[kPreviewSlot] = c.commands;
    form.ItemPrev = c.items;
    form.StatusPrev.text = c.sheet;
    form.StatusPrev2.text = c.sheet2;
    form.ViewFrame[kPreviewSlot] = c.frame;
    form.View[kPreviewSlot] = c.view;
    form.ViewUnder[kPreviewSlot] = c.viewUnder;
    game.actionCode = c.actionCode;
    return true;
}

void AnalysedPictures::store(const std::string& path, const Game& game) {
    const Form& form = game.form;
    auto candidate = std::make_unique<Candidate>(
        Candidate{game.previewPicturePath, game.f, form.Command[kPreviewSlot], form.ItemPrev,
                  form.StatusPrev.text, form.StatusPrev2.text, form.ViewFrame[kPreviewSlot],
                  form.View[kPreviewSlot], form.ViewUnder[kPreviewSlot], game.actionCode});
    candidates_[path] = std::move(candidate);
}

// The game as it stood once both sides were entered. Entering the same pictures from the same
// analyses again gives the same game whenever the entry drew no random number and turned to the
// outside world for nothing that shows, is kept or may be answered otherwise: the next battle of a
// run then starts from this copy.
struct EnteredSides {
    std::vector<std::string> left;
    std::vector<std::string> right;
    bool booty = true;
    const AnalysedPictures* analysed = nullptr;
    GameState state;

    bool enters(const BattleSetup& setup, const AnalysedPictures* from) const {
        return from == analysed && setup.booty == booty && setup.left == left && setup.right == right;
    }
};

// The game a runner plays on, with the platform that reads its boxes and its random source.
struct BattleRunner::Table {
    // A battle without a window: nobody watches its hit animations.
    explicit Table(Platform& files) : platform(files, false) {}
    TurnCapture platform;
    SeededRandom random{1};
    Game game{platform, random};
    std::optional<EnteredSides> entered;

    // Enters both sides on a game put back as new; returns a problem text, empty when every picture
    // was entered.
    std::string enter(const BattleSetup& setup, AnalysedPictures* analysed);
};

std::string BattleRunner::Table::enter(const BattleSetup& setup, AnalysedPictures* analysed) {
    if (entered && entered->enters(setup, analysed)) {
        static_cast<GameState&>(game) = entered->state;
        return {};
    }
    const std::uint64_t dealingsBefore = platform.dealings();
    game.reset();
    if (MenuItem* booty = game.form.menus.find("mnuBooty")) booty->checked = setup.booty;
    for (const auto& [pictures, side] : {std::pair{&setup.left, 0}, std::pair{&setup.right, 1}}) {
        if (std::string problem = EnterSide(game, *pictures, side, analysed); !problem.empty())
            return problem;
    }
    // Fighter files are read anew for every battle (a battle may save them), so only pictures, each
    // analysed once, enter the same way every time.
    const auto pictures = [](const std::vector<std::string>& paths) {
        return std::none_of(paths.begin(), paths.end(),
                            [](const std::string& p) { return IsFighterFile(p); });
    };
    const bool repeatable = analysed != nullptr && platform.dealings() == dealingsBefore &&
                            random.state() == std::optional(setup.seed) && pictures(setup.left) &&
                            pictures(setup.right);
    if (repeatable)
        entered = EnteredSides{setup.left, setup.right, setup.booty, analysed, game};
    else
        entered.reset();
    return {};
}

BattleRunner::BattleRunner(Platform& files) : table_(std::make_unique<Table>(files)) {}
BattleRunner::~BattleRunner() = default;

BattleResult BattleRunner::play(const BattleSetup& setup, const BattleObserver& observer,
                                AnalysedPictures* analysed) {
    BattleResult result;
    if (setup.left.empty() || setup.left.size() > 3 || setup.right.empty() || setup.right.size() > 3) {
        result.problem = "each side takes one to three pictures";
        return result;
    }
    TurnCapture& platform = table_->platform;
    Game& game = table_->game;
    platform.detach();
    table_->random = SeededRandom(setup.seed);
    if (std::string problem = table_->enter(setup, analysed); !problem.empty()) {
        result.problem = std::move(problem);
        return result;
    }
    // The boxes are read only for someone who reads the turns: a run that only counts endings (a
    // league, a benchmark) plays without them.
    if (observer.turn) platform.attach(game);
    if (observer.beforeStart) observer.beforeStart(game);
    StartBattle(game);
    while (game.phase != kPhaseNoBattle) {
        if (result.turns == setup.maxTurns) {
            result.ending = BattleResult::Ending::TurnLimit;
            break;
        }
        platform.startTurn(++result.turns);
        BattleClockTick(game);
        const TurnRecord& record = platform.finishTurn();
        if (observer.turn) observer.turn(record);
        if (observer.afterTick) observer.afterTick(game);
        if (IsTurnPhase(game.phase)) {
            result.problem = "a turn waits for a player's command";
            return result;
        }
    }
    if (result.ending != BattleResult::Ending::TurnLimit) result.ending = EndingOf(game);
    // A battle stopped by the turn limit was fought all the same: its growth is kept too.
    if (setup.save) result.saved = SaveFighter(game, kBothSidesItem);
    return result;
}

BattleResult RunBattle(const BattleSetup& setup, Platform& files, const BattleObserver& observer,
                       AnalysedPictures* analysed) {
    return BattleRunner(files).play(setup, observer, analysed);
}

std::string EndingText(const BattleResult& result) {
    switch (result.ending) {
    case BattleResult::Ending::LeftWins:
        return "the left side wins after " + Num(result.turns) + " turns";
    case BattleResult::Ending::RightWins:
        return "the right side wins after " + Num(result.turns) + " turns";
    case BattleResult::Ending::NoneLeft:
        return "no fighter is left after " + Num(result.turns) + " turns";
    case BattleResult::Ending::TurnLimit:
        return "no end after " + Num(result.turns) + " turns: the turn limit stopped the battle";
    case BattleResult::Ending::Refused:
        break;
    }
    return "the battle could not be played: " + result.problem;
}

} // namespace vk2::headless
