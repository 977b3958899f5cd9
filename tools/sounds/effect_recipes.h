// The game's sound effects, one recipe for every number the battle plays: blows and slashes,
// spells of each element, heals, barriers, ailments and curses.
#pragma once

#include <vector>

#include "synth.h"

namespace vk2::sounds {

// Sorted by number, one recipe per number.
const std::vector<Recipe>& EffectRecipes();

} // namespace vk2::sounds
