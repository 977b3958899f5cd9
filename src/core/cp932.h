// Text at the edge of the program. Inside, every string is UTF-8; fighter files are CP932, the
// Japanese code page of Windows, so that files written on a Japanese Windows system load here and
// ours load there. CP932 rather than plain Shift_JIS: only CP932 holds ～ and － and reads the byte
// 0x5C as a backslash, as those files mean it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vk2 {

struct Conversion {
    bool ok = false;
    std::string text; // the whole converted text; empty unless ok
    // Where the first sequence that could not be converted starts, in bytes of the input.
    std::size_t badOffset = 0;
};

// Decodes CP932 bytes. A byte sequence that is not CP932 is refused, never replaced: callers say
// which line was unreadable instead of showing a guess.
Conversion Cp932ToUtf8(std::string_view bytes);
// The same into `out`, whose storage is kept: a reader decoding line after line allocates once.
// False, with `out` empty, when the bytes are not CP932.
bool Cp932ToUtf8(std::string_view bytes, std::string& out);

// Encodes UTF-8 text as CP932. A character CP932 cannot hold is refused, and so is one it would
// only hold as a look-alike (¥ as a backslash, ‖ as ∥): reading such a file back would give a
// different text, and for a path a different file.
Conversion Utf8ToCp932(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Whether any byte lies outside ASCII.
bool HasNonAscii(std::string_view bytes);

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace vk2
