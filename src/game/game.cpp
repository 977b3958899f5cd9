#include "game/game.h"

namespace vk2 {

void Game::reset() {
    // Made once: a new game lays out every control of its form and copies the menu bar.
    static const GameState fresh;
    static_cast<GameState&>(*this) = fresh;
}

} // namespace vk2
