// Character-based text helpers. Names and messages are UTF-8; every rule that looks at
// "the first two characters" of a name counts code points, never bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vk2 {

// Number of characters (code points).
std::size_t Len(std::string_view s);
// The first n characters.
std::string Left(std::string_view s, std::size_t n);
// The first n characters, without a copy: the keys that lookups take at every step.
std::string_view LeftView(std::string_view s, std::size_t n);
// The last n characters.
std::string Right(std::string_view s, std::size_t n);
// n characters starting at character `start` (1-based, as the rules count); the rest when n is omitted.
std::string Mid(std::string_view s, std::size_t start, std::size_t n = std::string::npos);

// A number as written into a message: a leading blank when it is 0 or more, a minus sign otherwise.
std::string Str(std::int64_t n);
// A number as written into a box or a sheet: plain decimal.
std::string Num(std::int64_t n);

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it does not start
// with one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text);

// Inline: the rules test texts against literal prefixes at every step of a battle.
inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
inline bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

inline constexpr std::string_view kCrLf = "\r\n";
// The full-width space that pads names and sheet columns.
inline constexpr std::string_view kWideSpace = "\u3000";

// Appends the pieces in turn: text is built in place rather than joined from a string per piece.
void Append(std::string& text, std::initializer_list<std::string_view> pieces);
// Appends the pieces and a CR LF.
void AppendLine(std::string& text, std::initializer_list<std::string_view> pieces);

} // namespace vk2
