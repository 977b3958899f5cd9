// The results of earlier leagues, so a league of the same folder plays only the pairings that
// changed. One file for each choice of folders and options, in the cache folder; each line holds a
// pairing's key (of both entrants' bytes, the options, the seeds and the game's version) and how
// its battles ended. The file is written safely; a damaged line is skipped, and a file of another
// format or version is ignored and written anew.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vk2::league {

struct LeagueOptions;

class ResultCache {
  public:
    // Reads `file` (nothing when it is missing, damaged or of another version).
    explicit ResultCache(std::string file);

    const std::string* find(std::uint64_t pairing) const;
    void store(std::uint64_t pairing, std::string endings);
    void clear() { entries_.clear(); }
    // Writes the file; an empty string on success, otherwise the reason.
    std::string save() const;

    std::size_t size() const { return entries_.size(); }
    const std::string& file() const { return file_; }

  private:
    std::string file_;
    std::unordered_map<std::uint64_t, std::string> entries_;
};

// Where the results of a league of these folders with these options are kept.
std::string ResultCachePath(const std::vector<std::string>& folders, bool recursive,
                            const LeagueOptions& options);

// The game's version, which every key includes: another version may play another battle.
std::string_view GameVersion();

} // namespace vk2::league
