// What a search needs of a picture file, kept between searches: its size and the colour sums of
// its sixteen sample pixels, keyed by the file's path, length and modification time, so a file
// that changed is read again. The cache can live in a file that survives the program; that file
// is written safely, and a damaged one costs only the entries it cannot give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace vk2 {

struct PictureSums {
    enum class Kind : int { Analysed, TooLarge, Unreadable };
    Kind kind = Kind::Unreadable;
    int width = 0;
    int height = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const PictureSums&) const = default;
};

class SampleCache {
  public:
    // Keeps the cache in `file` from now on, reading what it holds; an empty path keeps it in
    // memory only.
    void attach(const std::string& file);

    // The sums stored for `path` while the file's length and modification time are unchanged.
    std::optional<PictureSums> find(const std::string& path) const;
    void store(const std::string& path, const PictureSums& sums);

    // Writes the cache to its file when it changed. Returns an empty string on success (or when
    // nothing needed writing), otherwise the reason.
    std::string save();

    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::uintmax_t length = 0;
        std::int64_t modified = 0; // nanoseconds of the file's modification time
        PictureSums sums;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::string file_;
    bool changed_ = false;
};

} // namespace vk2
