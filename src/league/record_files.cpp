#include "league/record_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text.h"
#include "replay/battle_record.h"

namespace vk2::league {
namespace {

// The longest a name may take in a record's file name: two of them and the rest stay far below the
// 255 bytes most file systems allow.
constexpr std::size_t kNameBytes = 48;

// Code points no file name should hold: controls, blanks, the marks Windows and FAT reserve, and
// characters that show nothing or turn the text round.
constexpr std::array<std::pair<char32_t, char32_t>, 16> kRefused{{
    {0x00, 0x20},
    {U'"', U'"'},
    {U'*', U'*'},
    {U'/', U'/'},
    {U':', U':'},
    {U'<', U'<'},
    {U'>', U'>'},
    {U'?', U'?'},
    {U'\\', U'\\'},
    {U'|', U'|'},
    {0x7F, 0xA0},
    {0x2000, 0x200F},
    {0x2028, 0x202F},
    {0x2066, 0x2069},
    {0x3000, 0x3000},
    {0xFEFF, 0xFEFF},
}};

bool Refused(char32_t c) {
    return std::any_of(kRefused.begin(), kRefused.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The code point of the well-formed UTF-8 sequence of `length` bytes at the front of `text`.
char32_t CodePoint(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

std::string Padded(std::size_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

std::string SafeNamePart(std::string_view name, std::size_t maxBytes) {
    std::string safe;
    while (!name.empty()) {
        const std::size_t length = Utf8SequenceLength(name);
        const std::string part =
            length > 0 && !Refused(CodePoint(name, length)) ? std::string(name.substr(0, length)) : "_";
        if (safe.size() + part.size() > maxBytes) break;
        safe += part;
        name.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return safe.empty() ? "_" : safe;
}

std::string RecordFileName(const RecordSide& left, const RecordSide& right, int seed, std::size_t entrants) {
    const std::size_t width = std::to_string(entrants).size();
    const auto side = [&](const RecordSide& s) {
        return Padded(s.number, width) + '-' + SafeNamePart(s.name, kNameBytes);
    };
    return side(left) + "_vs_" + side(right) + "_seed-" + std::to_string(seed) + replay::kRecordExtension;
}

} // namespace vk2::league
