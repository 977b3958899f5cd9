// The battle clock. One tick a second refreshes the caption, the looping music and the status
// icons; while a battle runs it also advances every fighter's time counter until one passes 1000,
// runs that fighter's start-of-turn upkeep and hands it the turn.
#pragma once

#include <cstdint>

#include "game/turn.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// The caption, the looping music and the status icons, refreshed at every tick of the ATB timer.
void RefreshOnTick(Game& game);

// While the clock runs: advances every time counter until one passes 1000, runs the start-of-turn
// upkeep of the fighter that acts and opens its turn. Returns that slot, or -1 when the upkeep
// skipped every turn that came up.
SlotIndex AdvanceToNextTurn(Game& game);

// Timed effects of slot s that run out as its turn begins, in their fixed order. Returns true
// when sleep or paralysis skips the turn (the skip costs the turn's 1000).
bool StartOfTurnUpkeep(Game& game, SlotIndex s);

// The click on ReadyGo: counters, tension and status carry over from any earlier battle.
void StartBattle(Game& game);

// After a fighter of `side` (0 left, 1 right) enters or leaves: offers the start of a battle once
// both sides have a fighter on the field, otherwise ends any battle.
void CheckSidesReady(Game& game, int side);

// The "ポーズ" menu: pauses or resumes a running battle and its music.
void TogglePause(Game& game);

// Pauses a battle that runs unpaused, as "ポーズ" would, before the player changes the music or the
// background; a paused battle or none is left as it is.
void PauseRunningBattle(Game& game);

} // namespace vk2
