#include "headless/battle_checksum.h"

#include <array>
#include <charconv>
#include <string_view>

namespace vk2::headless {
namespace {

void MixByte(std::uint64_t& hash, char c) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
}

void Mix(std::uint64_t& hash, std::string_view text) {
    for (const char c : text) MixByte(hash, c);
}

// The hash runs over the bytes in order, so a number is mixed where it stands instead of being
// joined to the text after it: a turn costs no allocation.
void MixNumber(std::uint64_t& hash, std::int64_t n) {
    // Slots are single digits, and most numbers a turn mixes are slots.
    if (n >= 0 && n <= 9) return MixByte(hash, static_cast<char>('0' + n));
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    Mix(hash, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

} // namespace

void MixTurn(std::uint64_t& hash, const TurnRecord& turn) {
    MixNumber(hash, turn.actor);
    Mix(hash, turn.command);
    MixNumber(hash, turn.target);
    for (const auto& [slot, text] : turn.lines) {
        MixNumber(hash, slot);
        Mix(hash, text);
    }
}

} // namespace vk2::headless
