// Reading the game's small text files (fighter files, the settings file) whole, with a ceiling:
// a huge file, or a device that never ends, cannot exhaust memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk2 {

struct FileBytes {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Unreadable;
    std::string bytes;      // at most the limit asked for
    bool truncated = false; // the file goes on past the limit
};

// Reads up to `limit` bytes of the file. A folder, a pipe or a file without read rights is
// Unreadable.
FileBytes ReadSmallFile(const std::string& path, std::size_t limit);

// The lines of a text, split at LF with a CR before it dropped, so CR LF and LF files read
// alike. The text after the last line break counts as a line only when it is not empty. A reader
// that looks at no more than `most` lines leaves the rest unsplit.
std::vector<std::string_view> SplitLines(std::string_view text,
                                         std::size_t most = std::numeric_limits<std::size_t>::max());

// Whether the text holds control bytes other than tab: binary data, not a line of text.
bool HoldsControlBytes(std::string_view text);

// A number as the game's text files write it: decimal, optionally signed, blanks around it
// allowed, a fraction truncated. Values beyond the 64-bit range saturate; anything else is no
// number at all.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

} // namespace vk2
