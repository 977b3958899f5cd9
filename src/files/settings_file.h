// The settings file: the player's choices kept between runs, 34 lines each ended by CR LF, plus
// one more CR LF. Line 0 is empty; 1 the browser's folder; 2 the background picture; 3-4 the
// party sizes; 5-10 the control modes ("1" automatic); 11-20 the recent files; 21-30 the music
// slots; 31 the combined setting (11 x herb option + music slot); 32 the random-entry mode;
// 33 the processing speed.
//
// Encoding: CP932 like the fighter files, so that the two read alike. A path CP932 cannot hold
// (an accented or emoji file name is legal here) must not be lost or changed, so when any line
// needs it the whole file is written as UTF-8 behind a byte-order mark instead; the reader takes
// a file with the mark as UTF-8 and any other as CP932.
//
// Reading never gives up on the whole file for one bad line: a line that is unreadable, longer
// than a path can be, or not a number where one belongs keeps its default and is listed in the
// outcome. Party sizes outside 1-3, the random-entry mode outside 0-2 and the speed outside the
// slider's range saturate into their range.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk2 {

struct Game;

inline constexpr int kSettingsLines = 34;
inline constexpr int kRecentFiles = 10;

struct SettingsOutcome {
    bool found = false;            // false: no settings file yet, every default stands
    std::string error;             // the file exists but could not be read
    std::vector<int> ignoredLines; // lines (from 0) that kept their defaults
};

// The settings file's place: log.txt in the configuration folder.
std::string SettingsPath();

// Reads the settings file at `path` into the game, as the window does once when it opens:
// defaults first, then every line in order. A background picture too large to show is dropped
// with the message "画像が大きすぎます。" and the rest of the file is still read. The game is
// left idle (phase 7).
SettingsOutcome LoadSettings(Game& game, const std::string& path);

// The same for the file's bytes; `cutShort` says the file went on past them, so their last line
// is incomplete and not read.
SettingsOutcome LoadSettingsBytes(Game& game, std::string_view bytes, bool cutShort = false);

// A fighter just entered from `path` goes to the top of the recent-files list, unless it is
// already the newest entry; the list keeps the ten newest.
void RememberRecentFile(Game& game, const std::string& path);

// The settings file's lines as they would be written, without their line ends.
std::vector<std::string> SettingsLines(const Game& game);

// The settings file's bytes: the lines with their ends, in CP932, or in UTF-8 behind a byte-order
// mark when some line needs it.
std::string SettingsBytes(const Game& game);

// Writes SettingsBytes to `path` safely (the old file stays whole when writing fails), creating
// its folder when needed. Returns an empty string on success, otherwise the reason.
std::string SaveSettings(const Game& game, const std::string& path);

} // namespace vk2
