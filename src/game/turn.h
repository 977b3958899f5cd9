// The vocabulary of a turn: the game's phases and the slot they concern, the action being prepared
// (its targeting class and its kind) and the states of a target mark.
#pragma once

#include <cstdint>

#include "core/slots.h"

namespace vk2 {

// Game phases: 0-5 an entry into that slot is under way, 7 no battle (or the battle is over),
// 9 the clock runs, 10 + s slot s has its turn.
inline constexpr std::int16_t kPhaseNoBattle = 7;
inline constexpr std::int16_t kPhaseClockRuns = 9;
inline constexpr std::int16_t kPhaseTurn = 10;

inline constexpr std::int16_t TurnPhase(SlotIndex s) {
    return static_cast<std::int16_t>(kPhaseTurn + s);
}
inline constexpr bool IsTurnPhase(int phase) {
    return phase >= kPhaseTurn;
}
// The clock runs or a fighter has its turn.
inline constexpr bool BattleRuns(int phase) {
    return phase >= kPhaseClockRuns;
}
// The slot whose turn it is; -1 outside a turn.
inline constexpr SlotIndex ActingSlot(int phase) {
    return IsTurnPhase(phase) ? phase - kPhaseTurn : -1;
}
inline constexpr std::int16_t EntryPhase(SlotIndex s) {
    return static_cast<std::int16_t>(s);
}
// The slot an entry is under way for; -1 outside an entry.
inline constexpr SlotIndex EnteringSlot(int phase) {
    return IsBattleSlot(phase) ? phase : -1;
}

// A fighter may act once its time counter passes this; an action costs as much.
inline constexpr std::int16_t kTurnCost = 1000;

// actionCode, the targeting class of the action. Below 200 a target is chosen among the fighters
// (mod 100 = 99 the whole hovered side, 94 fallen fighters may be marked, 93 the automatic player
// looks on the other side too), 200-249 the actor alone, 250-254 every fighter.
inline constexpr int kOtherSideCode = 93;
inline constexpr int kRevivalCode = 94;
inline constexpr int kSideCode = 99;
inline constexpr int kSelfCodes = 200;
inline constexpr int kEveryoneCodes = 250;
// A command or item that cannot be used now (no target can be marked for it); also the automatic
// player's choice before it has chosen anything.
inline constexpr std::uint8_t kNoAction = 255;

// actionKind: what reflects the action and what a blow of it does.
enum ActionKind : std::uint8_t {
    kOtherAction = 0,
    kReflectableSpell = 1, // mirrors reflect it
    kPhysicalAction = 2,
    kCriticalBlow = 3, // physical, and the blow just landed was critical: its bonus follows
};
inline constexpr bool IsPhysical(int kind) {
    return kind >= kPhysicalAction;
}

// What CursorState reports of a slot's target mark.
enum CursorMark : int {
    kMarkNone = 0,
    kMarkValid = 10, // white: a click carries the action out
    kMarkGrey = 11,  // grey: a click costs the turn
};

} // namespace vk2
