// One picture file open for reading. The path is used as the bytes it is made of, so a name that
// is not valid UTF-8 opens like any other; every failure carries the system's own reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace vk2 {

class PictureFile {
  public:
    // Opens path, or leaves the file closed with the reason in problem().
    explicit PictureFile(const std::string& path);
    // Reads `size` bytes held in memory as if they were the file; they must outlive this object.
    PictureFile(const void* bytes, std::size_t size);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    const std::optional<std::string>& problem() const { return problem_; }
    std::FILE* stream() const { return file_; }
    std::uint64_t size() const { return size_; }

    // Reads exactly `count` bytes at `offset`; false when the file ends first or the read fails.
    bool readAt(std::uint64_t offset, void* into, std::size_t count);
    // Reads up to `count` bytes from the current position; returns how many were read.
    std::size_t read(void* into, std::size_t count);
    // Why the last read came up short: the system's reason, or that the file ended.
    std::string readProblem() const;

  private:
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
    std::optional<std::string> problem_;
    int readError_ = 0;
};

} // namespace vk2
