// Reading the commands' option values.
#pragma once

#include <cstdint>
#include <string>

namespace vk2::cli {

// A whole number in [low, high] from an option's argument; any 64-bit value can be asked for.
bool ParseCount(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& value);

} // namespace vk2::cli
