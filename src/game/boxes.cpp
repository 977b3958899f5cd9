#include "game/boxes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/numbers.h"
#include "core/text.h"
#include "game/game.h"

namespace vk2 {
namespace {

// Clamping the real before flooring keeps the conversion to a whole number defined for any
// value a formula produces.
void WriteCorrected(TextBox& box, double value, std::int64_t maximum) {
    const double highest = static_cast<double>(std::max<std::int64_t>(maximum, 0));
    const std::int64_t whole = Int(std::clamp(value, 0.0, highest));
    box.text = Num(whole);
    // The box is read again at once: the number written is the number its text reads as.
    box.readText = box.text;
    box.readValue = whole;
}

constexpr double kReadLimit = 1e15; // far beyond any HP or MP, well inside a whole number

// The digits of a plain whole number below the limit, as the rules write it; false for any other
// text, which is read as a real number.
bool ReadDigits(std::string_view text, std::int64_t& value) {
    constexpr std::size_t kMostDigits = 15;
    if (text.empty() || text.size() > kMostDigits) return false;
    std::int64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    value = n;
    return true;
}

} // namespace

std::int64_t ReadBoxValue(const TextBox& box) {
    const std::string_view text = box.text;
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::int64_t whole = 0;
    if (!ReadDigits(text.substr(start), whole)) {
        double value = 0;
        std::from_chars(text.data() + start, text.data() + text.size(), value);
        whole = Int(std::clamp(value, -kReadLimit, kReadLimit));
    }
    box.readText = box.text;
    box.readValue = whole;
    return box.readValue;
}

void SetHp(Game& game, SlotIndex slot, double value) {
    const auto s = static_cast<std::size_t>(slot);
    WriteCorrected(game.form.HP[s], value, game.f.maxHp[s]);
}

void SetMp(Game& game, SlotIndex slot, double value) {
    const auto s = static_cast<std::size_t>(slot);
    WriteCorrected(game.form.MP[s], value, game.f.maxMp[s]);
}

} // namespace vk2
