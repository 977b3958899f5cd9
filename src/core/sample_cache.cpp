/*
 * Keeps a hash map from path to picture sums together with the file's length and modification time
 * in nanoseconds. attach reads a cache file: the header line, then lines of eight tab-ended
 * numbers followed by the path, where a line that fails to parse or leaves a range is skipped.
 * find gives sums only while the file's current stamp matches the stored one. store records the
 * current stamp and marks the cache changed, and save rewrites the whole file through
 * WriteFileSafely. attach adds to the entries already held and overwrites those with the same
 * path, so calling it after store can replace newer entries.
 */
#include "core/sample_cache.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/safe_file.h"
#include "core/text_file.h"

namespace vk2 {
namespace {

namespace fs = std::filesystem;

// Far more than the entries of every picture folder a player keeps; a larger file is read this
// far and its cut-off last line dropped.
constexpr std::size_t kMaxCacheBytes = 64 * 1024 * 1024;
// The first line must equal this exactly, or the whole file is ignored.
constexpr std::string_view kHeader = "vellumark2 sample cache 1";
constexpr int kNumberFields = 8; // length, modified, kind, width, height, red, green, blue

struct FileStamp {
    std::uintmax_t length = 0;
    std::int64_t modified = 0;
};

// Any error, a missing path or something other than a regular file gives nothing, so find misses
// and store keeps nothing.
std::optional<FileStamp> StampOf(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) return std::nullopt;
    FileStamp stamp;
    stamp.length = fs::file_size(path, error);
    if (error) return std::nullopt;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    stamp.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    return stamp;
}

// Each number must end in a tab, and from_chars must use every byte before it: "7\t3\tpic" gives 7
// and leaves "3\tpic", while "7x\t" fails. On failure `rest` is left as it was.
bool ReadNumber(std::string_view& rest, std::int64_t& value) {
    const std::size_t tab = rest.find('\t');
    if (tab == std::string_view::npos) return false;
    const auto [end, problem] = std::from_chars(rest.data(), rest.data() + tab, value);
    if (problem != std::errc() || end != rest.data() + tab) return false;
    rest.remove_prefix(tab + 1);
    return true;
}

bool InRange(std::int64_t value, std::int64_t lo, std::int64_t hi) {
    return value >= lo && value <= hi;
}

} // namespace

void SampleCache::attach(const std::string& file) {
    file_ = file;
    if (file.empty()) return;
    const FileBytes bytes = ReadSmallFile(file, kMaxCacheBytes);
    if (bytes.status != FileBytes::Status::Ok) return;
    std::vector<std::string_view> lines = SplitLines(bytes.bytes);
    // A file cut off at kMaxCacheBytes may end inside a line, so that last line is dropped rather
    // than read in part.
    if (bytes.truncated && !lines.empty()) lines.pop_back();
    if (lines.empty() || lines.front() != kHeader) return;
    // Each line: the numbers, then the path (which may hold any byte but a line break).
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view rest = lines[i];
        std::array<std::int64_t, kNumberFields> n{};
        bool ok = true;
        // Once one number fails, the && skips the remaining reads.
        for (std::int64_t& value : n) ok = ok && ReadNumber(rest, value);
        // The path must not be empty. kind must be one of the three Kind values, and the size and
        // sum limits keep the casts to int below from overflowing. modified may hold any value.
        if (!ok || rest.empty() || n[0] < 0 || !InRange(n[2], 0, 2) || !InRange(n[3], 0, 1 << 30) ||
            !InRange(n[4], 0, 1 << 30) || !InRange(n[5], 0, 1 << 20) || !InRange(n[6], 0, 1 << 20) ||
            !InRange(n[7], 0, 1 << 20))
            continue;
        Entry entry;
        entry.length = static_cast<std::uintmax_t>(n[0]);
        entry.modified = n[1];
        entry.sums = {static_cast<PictureSums::Kind>(n[2]),
                      static_cast<int>(n[3]),
                      static_cast<int>(n[4]),
                      static_cast<int>(n[5]),
                      static_cast<int>(n[6]),
                      static_cast<int>(n[7])};
        // Only the eight numbers are taken off, so the path may hold tabs. A later line for the
        // same path replaces an earlier one.
        entries_[std::string(rest)] = entry;
    }
}

std::optional<PictureSums> SampleCache::find(const std::string& path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    const std::optional<FileStamp> stamp = StampOf(path);
    // A mismatch leaves the old entry in the map; the caller reads the file again and store then
    // replaces the entry.
    if (!stamp || stamp->length != it->second.length || stamp->modified != it->second.modified)
        return std::nullopt;
    return it->second.sums;
}

void SampleCache::store(const std::string& path, const PictureSums& sums) {
    const std::optional<FileStamp> stamp = StampOf(path);
    // A path that holds a line break could not be written back as one line.
    if (!stamp || path.find_first_of("\r\n") != std::string::npos) return;
    entries_[path] = {stamp->length, stamp->modified, sums};
    changed_ = true;
}

std::string SampleCache::save() {
    // With no file, or nothing stored since the last successful save, nothing is written and the
    // result is success.
    if (file_.empty() || !changed_) return {};
    std::string text(kHeader);
    text += '\n';
    for (const auto& [path, entry] : entries_) {
        // Files that are gone are forgotten, so the cache never outgrows the player's pictures.
        std::error_code gone;
        // exists gives false when it cannot check, so such entries leave the file but stay in
        // memory until the program ends.
        if (!fs::exists(path, gone)) continue;
        const PictureSums& s = entry.sums;
        for (const std::int64_t value :
             {static_cast<std::int64_t>(entry.length), entry.modified, static_cast<std::int64_t>(s.kind),
              std::int64_t{s.width}, std::int64_t{s.height}, std::int64_t{s.red}, std::int64_t{s.green},
              std::int64_t{s.blue}})
            text += std::to_string(value) + '\t';
        // The path comes last, after the eighth tab, matching the order attach reads.
        text += path + '\n';
    }
    std::error_code error;
    const fs::path folder = fs::path(file_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    // On this early return changed_ stays true, so a later save tries again.
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    std::string problem = WriteFileSafely(file_, text);
    // changed_ is cleared only after the file was replaced, so a failed write is retried on the
    // next save.
    if (problem.empty()) changed_ = false;
    return problem;
}

} // namespace vk2
