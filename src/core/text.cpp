/*
 * Counts and cuts UTF-8 text by code point. A character starts at every byte that is not of the
 * form 10xxxxxx, so the cutting helpers never split a sequence. Str and Num format numbers through
 * a stack buffer, and Append builds text in place.
 */
#include "core/text.h"

#include <array>
#include <charconv>

namespace vk2 {
namespace {

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte offset of character `index` (0-based); s.size() when the text is shorter.
std::size_t ByteOffset(std::string_view s, std::size_t index) {
    // Each step moves past one lead byte and its continuation bytes: in "aéb" (é takes two bytes)
    // index 2 gives offset 3.
    std::size_t pos = 0;
    while (index > 0 && pos < s.size()) {
        ++pos;
        while (pos < s.size() && IsContinuationByte(static_cast<unsigned char>(s[pos]))) ++pos;
        --index;
    }
    return pos;
}

// n in decimal, after a blank when asked, written straight into a buffer: a message states a
// number at every blow.
std::string Decimal(std::int64_t n, bool blank) {
    // 24 bytes hold a blank, a sign and the 19 digits of any int64.
    std::array<char, 24> digits{};
    char* start = digits.data();
    if (blank) *start++ = ' ';
    char* end = std::to_chars(start, digits.data() + digits.size(), n).ptr;
    return std::string(digits.data(), end);
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // text must hold at least one byte. low and high narrow the second byte for the leads that
    // need it: E0 and F0 exclude overlong forms, ED excludes surrogates, F4 stops at U+10FFFF.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // C0, C1, F5 and above, and a stray continuation byte, never start a sequence.
        return 0;
    }
    // A sequence cut short by the end of the text is rejected before its bytes are read.
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

std::size_t Len(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string Left(std::string_view s, std::size_t n) {
    return std::string(LeftView(s, n));
}

std::string_view LeftView(std::string_view s, std::size_t n) {
    return s.substr(0, ByteOffset(s, n));
}

std::string Right(std::string_view s, std::size_t n) {
    const std::size_t len = Len(s);
    // Asking for n or more characters returns the whole text.
    if (n >= len) return std::string(s);
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t n) {
    // A start of 0 counts as 1. Mid("abcd", 2, 2) starts at byte offset 1 and gives "bc".
    if (start < 1) start = 1;
    const std::size_t from = ByteOffset(s, start - 1);
    if (n == std::string::npos) return std::string(s.substr(from));
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, ByteOffset(rest, n)));
}

std::string Str(std::int64_t n) {
    // 5 gives " 5", -5 gives "-5".
    return Decimal(n, n >= 0);
}

std::string Num(std::int64_t n) {
    return Decimal(n, false);
}

void Append(std::string& text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text += piece;
}

void AppendLine(std::string& text, std::initializer_list<std::string_view> pieces) {
    Append(text, pieces);
    text += kCrLf;
}

} // namespace vk2
