// The battle clock's tick as the game drives it: the clock hands out the turn, then a forced action
// or the automatic player takes it; any other turn waits for the player.
#pragma once

namespace vk2 {

struct Game;

// The ATB timer's event.
void BattleClockTick(Game& game);

} // namespace vk2
