/*
 * Accepts an option's text only as plain decimal digits whose value fits in [low, high]; signs,
 * blanks, overflow and trailing characters are all refused.
 */
#include "cli/arguments.h"

#include <charconv>

namespace vk2::cli {

bool ParseCount(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && value >= low && value <= high;
}

} // namespace vk2::cli
