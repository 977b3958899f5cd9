/*
 * Keeps each pairing's endings in a map by its 64-bit key, read from and saved to a text file
 * whose first line is the header and game version and whose other lines are sixteen hex digits, a
 * tab and the endings. The constructor leaves the map empty when the file cannot be read, is cut
 * short or has another header. ResultCachePath hashes the recursion choice, each folder and the
 * options into the file's name.
 */
#include "league/result_cache.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/data_folder.h"
#include "core/safe_file.h"
#include "core/text_file.h"
#include "league/league.h"
#include "league/roster.h"

namespace vk2::league {
namespace {

namespace fs = std::filesystem;

// A league of a thousand fighters keeps half a million pairings of a few dozen bytes each.
constexpr std::size_t kMaxCacheBytes = 256u * 1024 * 1024;
constexpr std::string_view kHeader = "vellumark2 league results 1 ";

// Always sixteen digits, most significant first, since the reader demands exactly that width: 255
// becomes fifteen zeros and "ff".
std::string Hex(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return text;
}

// Only the four ending letters of league.h, and at least one.
bool IsEndings(std::string_view text) {
    return !text.empty() && text.find_first_not_of("LRNT") == std::string_view::npos;
}

} // namespace

std::string_view GameVersion() {
    return VK2_VERSION;
}

ResultCache::ResultCache(std::string file) : file_(std::move(file)) {
    const FileBytes bytes = ReadSmallFile(file_, kMaxCacheBytes);
    if (bytes.status != FileBytes::Status::Ok || bytes.truncated) return;
    const std::vector<std::string_view> lines = SplitLines(bytes.bytes);
    if (lines.empty() || lines.front() != std::string(kHeader) + std::string(GameVersion())) return;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        std::uint64_t key = 0;
        // The key must end exactly at the sixteenth byte, followed by a tab and at least one
        // ending; any other line is skipped.
        const auto [end, problem] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
        if (problem != std::errc() || end != line.data() + 16 || line.size() < 18 || line[16] != '\t')
            continue;
        const std::string_view endings = line.substr(17);
        // A later line with the same key replaces the earlier one.
        if (IsEndings(endings)) entries_[key] = std::string(endings);
    }
}

const std::string* ResultCache::find(std::uint64_t pairing) const {
    const auto it = entries_.find(pairing);
    return it == entries_.end() ? nullptr : &it->second;
}

void ResultCache::store(std::uint64_t pairing, std::string endings) {
    entries_[pairing] = std::move(endings);
}

std::string ResultCache::save() const {
    std::string text = std::string(kHeader) + std::string(GameVersion()) + "\n";
    text.reserve(entries_.size() * 32);
    for (const auto& [key, endings] : entries_) text += Hex(key) + '\t' + endings + '\n';
    std::error_code error;
    const fs::path folder = fs::path(file_).parent_path();
    // An empty parent means the file sits in the current folder, so nothing is created and error
    // stays clear.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    return WriteFileSafely(file_, text);
}

std::string ResultCachePath(const std::vector<std::string>& folders, bool recursive,
                            const LeagueOptions& options) {
    std::uint64_t hash = Fnv1a(recursive ? "recursive" : "flat");
    for (const std::string& folder : folders) {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        // A newline follows each folder so that "a","bc" and "ab","c" hash apart; the folders'
        // order changes the hash.
        hash = Fnv1a((error ? fs::path(folder) : absolute.lexically_normal()).string() + '\n', hash);
    }
    hash = Fnv1a(std::to_string(options.size) + ' ' + std::to_string(options.seeds) + ' ' +
                     std::to_string(options.maxTurns),
                 hash);
    return (CacheFolder() / "league" / (Hex(hash) + ".txt")).string();
}

} // namespace vk2::league
