#include "battle/clock.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/targeting.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"
#include "game/stats.h"
#include "model/bonds.h"
#include "model/types.h"

namespace vk2 {
namespace {

inline constexpr int kAnnouncePauseMs = 1000;
inline constexpr int kSkipPauseMs = 400;
// Every pass adds the same amount modulo 2^16 to each counter, so after this many passes all
// counters are back where they started: no counter that has not passed 1000 by then ever will.
inline constexpr int kPassPeriod = 65536;

// A command chosen in one turn whose boost is in force during the fighter's next turn only.
struct OneTurnBoost {
    int counter;
    std::string_view command;
    PerSlot<std::int16_t> FighterTable::*ability;
    PerBattleSlot<std::int16_t> FighterTable::*modifier;
    int factor;
};

// counter, command, ability, modifier, factor
inline constexpr auto kOneTurnBoosts = std::to_array<OneTurnBoost>({
    {kChargeCounter, "気合ため", &FighterTable::attack, &FighterTable::attackMod, 14},
    {kConcentrationCounter, "精神統一", &FighterTable::spirit, &FighterTable::spiritMod, 15},
});

// Effects announced as they run out at the turn start, in the order of their lines.
inline constexpr auto kAnnouncedEndings =
    std::to_array<int>({kHiddenCounter, kElectrifiedCounter, kMadnessCounter, kParalysisCounter,
                        kBlindnessCounter, kSleepCounter});

// Effects counted down at every turn start of their holder.
inline constexpr auto kTurnCountdowns = std::to_array<int>(
    {kPropositionCounter, kWetCounter, kHiddenCounter, kTimeBombCounter, kElectrifiedCounter, kMadnessCounter,
     kParalysisCounter, kBlindnessCounter, kSleepCounter});

struct SkippedTurn {
    int counter;
    std::string_view line;
};

// counter, line (the first in force skips the turn)
inline constexpr auto kSkippedTurns = std::to_array<SkippedTurn>({
    {kParalysisCounter, "身体が動かない…"},
    {kSleepCounter, "眠っている…"},
});

// Wandering madness never runs out: the countdown takes it to 99 and it is put back.
inline constexpr std::uint8_t kWanderingMadness = 100;

// The clock's arithmetic is 16-bit and wraps.
std::int16_t Wrap16(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

std::uint8_t& Counter(Game& game, SlotIndex s, int k) {
    return game.f.counter(s, k);
}

void KeepMusicLooping(Game& game) {
    if (game.musicPlaying != 1) return;
    std::string state = Left(game.platform.musicCommand("Status bgm mode"), 7);
    for (char& c : state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (state == "STOPPED") game.platform.musicCommand("play bgm from 0");
}

void CycleStatusIcons(Game& game) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        if (game.form.StPic[s].visible) ShowStatusIcon(game, s);
}

bool SomeoneMayAct(const Game& game) {
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        if (game.f.timeGauge[s] > kTurnCost) return true;
    return false;
}

void AdvanceOnePass(Game& game) {
    FighterTable& f = game.f;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        if (!OnField(game, s)) continue;
        const SlotIndex i = s;
        const int step = f.speed[i] + 10 + f.counter(s, kStepCounter);
        f.timeGauge[i] = Wrap16(static_cast<int>(Int(f.tension[i] * 0.5)) + (f.timeGauge[i] + step));
    }
}

// Time passes in jumps: a whole round of steps inside one tick, until someone may act. Every pass
// adds the same step to each gauge, so when the first pass moves none (nobody on the field, or
// steps that wrap to nothing) the rest of the period would leave them as they are.
void AdvanceTimeGauges(Game& game) {
    const PerSlot<std::int16_t> start = game.f.timeGauge;
    for (int pass = 0; pass < kPassPeriod; ++pass) {
        AdvanceOnePass(game);
        if (SomeoneMayAct(game) || (pass == 0 && game.f.timeGauge == start)) return;
    }
}

bool HasLargestGauge(const Game& game, SlotIndex s) {
    for (SlotIndex other = 0; other < kBattleSlots; ++other)
        if (game.f.timeGauge[other] > game.f.timeGauge[s]) return false;
    return true;
}

void ClearMessages(Game& game) {
    for (TextBox& box : game.form.Message) box.text.clear();
}

void RunDownFieldEffect(Game& game) {
    if (game.fieldEffectTurns > 1) {
        --game.fieldEffectTurns;
    } else if (game.fieldEffectTurns == 1) {
        game.fieldEffectTurns = 0;
        game.form.backColour = kButtonFace;
    }
}

void EndBoost(Game& game, SlotIndex s, const OneTurnBoost& boost) {
    std::uint8_t& amount = Counter(game, s, boost.counter);
    if (amount == 0) return;
    auto& modifier = (game.f.*boost.modifier)[s];
    modifier = ToInt16(modifier - amount * boost.factor);
    RecomputeStats(game, s);
    amount = 0;
}

void StartBoost(Game& game, SlotIndex s, const OneTurnBoost& boost) {
    // A tenth of an ability below 2560 fits the byte counter.
    const std::uint8_t amount = ToByte(Int((game.f.*boost.ability)[s] / 10.0));
    Counter(game, s, boost.counter) = amount;
    auto& modifier = (game.f.*boost.modifier)[s];
    modifier = ToInt16(modifier + amount * boost.factor);
    RecomputeStats(game, s);
}

// The command chosen last turn is still the selected entry of the command list. Read in place:
// meditation and the boosts change boxes and abilities, never the list.
void ApplyLastCommand(Game& game, SlotIndex s) {
    const std::string& command = SelectedCommand(game, s);
    if (command == "瞑想") SetMp(game, s, static_cast<double>(MpOf(game, s) + Int(game.f.spirit[s] * 0.15)));
    for (const OneTurnBoost& boost : kOneTurnBoosts)
        if (command == boost.command) StartBoost(game, s, boost);
}

void CountDownHolyVoid(Game& game, SlotIndex s) {
    std::uint8_t& turns = Counter(game, s, kHolyVoidCounter);
    if (turns == 1)
        EndTimedEffect(game, s, kHolyVoidCounter, "ホーリーヴォイド", true);
    else if (turns > 1)
        --turns;
}

std::string_view EndingLine(int k) {
    if (k == kHiddenCounter) return "姿を現した。";
    if (k == kSleepCounter) return "目を覚ました。";
    return StatusExpiryName(k);
}

void AnnounceEndings(Game& game, SlotIndex s) {
    for (const int k : kAnnouncedEndings) {
        if (Counter(game, s, k) != 1) continue;
        AppendLine(game, s, EndingLine(k));
        game.platform.pause(kAnnouncePauseMs);
    }
}

void CountDownStatusEffects(Game& game, SlotIndex s) {
    for (const int k : kTurnCountdowns)
        if (Counter(game, s, k) != 0) --Counter(game, s, k);
    if (Counter(game, s, kMadnessCounter) == kWanderingMadness - 1)
        Counter(game, s, kMadnessCounter) = kWanderingMadness;
}

// The units digit counts the turns; the tens digit names the sealed ability.
void CountDownStatLock(Game& game, SlotIndex s) {
    std::uint8_t& lock = Counter(game, s, kStatLockCounter);
    if (lock % 10 == 0) return;
    --lock;
    if (lock % 10 == 0) EndTimedEffect(game, s, kStatLockCounter, "クラムボン", false);
}

bool SkipTurn(Game& game, SlotIndex s) {
    for (const SkippedTurn& skip : kSkippedTurns) {
        std::uint8_t& turns = Counter(game, s, skip.counter);
        if (turns == 0) continue;
        AppendLine(game, s, skip.line);
        game.platform.pause(kSkipPauseMs);
        --turns;
        game.f.timeGauge[s] = Wrap16(game.f.timeGauge[s] - kTurnCost);
        return true;
    }
    return false;
}

std::int32_t ParseNumber(const std::string& text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool MusicChosen(Game& game) {
    for (int i = 1; i <= 10; ++i) {
        const MenuItem* item = game.form.menus.find("mnuBGM", i);
        if (item != nullptr && item->checked) return true;
    }
    return false;
}

// The fighter in slot s gets the turn: its panel opens with nothing chosen yet.
void OpenTurn(Game& game, SlotIndex s) {
    game.phase = TurnPhase(s);
    game.actionCode = kNoAction;
    PlaceMessageBox(game, s, 1);
    RefreshStatusIconVisibility(game, s);
    game.form.Chara[s].visible = true;
    if (game.form.WinCh[s].caption == kShowCommandsCaption) ToggleStatusView(game, s);
    if (game.form.Command[s].visible) GiveFocus(game, FocusControl::Command, s);
}

} // namespace

void RefreshOnTick(Game& game) {
    game.form.caption = IsOwnWindowActive(game) ? "Vellumark2" : "Vellumark2 ";
    KeepMusicLooping(game);
    CycleStatusIcons(game);
}

SlotIndex AdvanceToNextTurn(Game& game) {
    AdvanceTimeGauges(game);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        if (game.f.timeGauge[s] <= kTurnCost) continue;
        ClearMessages(game);
        if (!OnField(game, s) || !HasLargestGauge(game, s)) continue;
        if (StartOfTurnUpkeep(game, s)) continue;
        OpenTurn(game, s);
        return s;
    }
    return -1;
}

bool StartOfTurnUpkeep(Game& game, SlotIndex s) {
    RunDownFieldEffect(game);
    for (const OneTurnBoost& boost : kOneTurnBoosts) EndBoost(game, s, boost);
    ApplyLastCommand(game, s);
    CountDownHolyVoid(game, s);
    AnnounceEndings(game, s);
    CountDownStatusEffects(game, s);
    CountDownBarriers(game, s);
    CountDownStatLock(game, s);
    Counter(game, s, kWetCounter) = 0;
    return SkipTurn(game, s);
}

void StartBattle(Game& game) {
    game.form.ReadyGo.visible = false;
    const MenuItem* silence = game.form.menus.find("mnuBGM", 0);
    if (silence != nullptr && !silence->checked) {
        game.platform.musicCommand("Play  bgm from 0 notify");
        game.musicPlaying = 1;
    }
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        game.form.Message[s].text.clear();
        if (!OnField(game, s)) continue;
        AdjustTension(game, s, 0);
        game.form.TGage[s].visible = true;
        // Opening an entry hid every message box; the battle's text must be seen.
        game.form.Message[s].visible = true;
    }
    game.phase = kPhaseClockRuns;
}

void CheckSidesReady(Game& game, int side) {
    const SlotIndex first = 3 * side;
    bool present = false;
    for (SlotIndex s = first; s < first + game.partySize[static_cast<std::size_t>(side)]; ++s)
        present = present || OnField(game, s);
    game.sidePresent[static_cast<std::size_t>(side)] = present ? 1 : 0;

    if (game.sidePresent[0] + game.sidePresent[1] != 2) {
        game.form.ReadyGo.visible = false;
        game.phase = kPhaseNoBattle;
        return;
    }
    game.form.ReadyGo.visible = true;
    game.musicPlaying = 0;
    game.platform.musicCommand("Stop bgm");
    if (Menu* pause = game.form.menus.findMenu("mnuPause")) pause->caption = "ポーズ";
    game.form.ATB.enabled = true;
    GiveFocus(game, FocusControl::ReadyGo);
}

void TogglePause(Game& game) {
    if (!BattleRuns(game.phase)) return;
    Menu* pause = game.form.menus.findMenu("mnuPause");
    if (pause == nullptr) return;
    if (pause->caption == "ポーズ") {
        const std::string position = game.platform.musicCommand("Status bgm position");
        game.platform.musicCommand("Stop bgm");
        if (MusicChosen(game)) game.musicPausePosition = ParseNumber(position);
        game.musicPlaying = 0;
        pause->caption = "再開";
        game.form.ATB.enabled = false;
    } else {
        game.platform.musicCommand("Play bgm from " + Num(game.musicPausePosition - 4) + " notify");
        game.musicPlaying = 1;
        pause->caption = "ポーズ";
        game.form.ATB.enabled = true;
    }
    GiveFocus(game, FocusControl::LetsClose);
}

void PauseRunningBattle(Game& game) {
    const Menu* pause = game.form.menus.findMenu("mnuPause");
    if (BattleRuns(game.phase) && pause != nullptr && pause->caption == "ポーズ") TogglePause(game);
}

} // namespace vk2
