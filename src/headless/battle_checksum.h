// The checksum `battle` prints: FNV-1a over everything the battles showed, turn by turn, so two runs
// (or a battle and its replay) can be compared at a glance.
#pragma once

#include <cstdint>

#include "headless/battle_runner.h"

namespace vk2::headless {

inline constexpr std::uint64_t kChecksumStart = 0xCBF29CE484222325ull;

// Mixes one turn into the running checksum.
void MixTurn(std::uint64_t& hash, const TurnRecord& turn);

} // namespace vk2::headless
