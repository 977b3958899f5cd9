// The command strings of the music device, read in one place: keywords in any case, blanks
// collapsed, a path in double quotes. The rules keep sending the strings; only the device reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vk2 {

enum class MusicVerb { Open, Play, Stop, Close, Status };
enum class MusicStatusItem { Length, Position, Mode, Tempo };

struct MusicCommand {
    MusicVerb verb = MusicVerb::Status;
    std::string alias;                // lower case; for Open the name the device will answer to
    std::string path;                 // Open only
    std::optional<std::int64_t> from; // Play only: the start in milliseconds, as written (may be negative)
    MusicStatusItem item = MusicStatusItem::Mode; // Status only
};

// The command, or nothing when the text is not a command this device understands.
std::optional<MusicCommand> ParseMusicCommand(std::string_view text);

} // namespace vk2
