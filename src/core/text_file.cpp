/*
 * Reads small files whole up to a byte ceiling, telling a missing file from an unreadable one and
 * marking a cut-off read. SplitLines returns views into the text it is given, so that text must
 * outlive the lines. HoldsControlBytes and ParseDecimal check the lines that result.
 */
#include "core/text_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vk2 {
namespace {

// Closes the descriptor whichever way reading ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

FileBytes ReadSmallFile(const std::string& path, std::size_t limit) {
    FileBytes result;
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer; a read from an empty pipe
    // then fails and the file counts as Unreadable.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        // errno is read straight after the failed open, before anything else can change it.
        result.status =
            errno == ENOENT || errno == ENOTDIR ? FileBytes::Status::Missing : FileBytes::Status::Unreadable;
        return result;
    }
    // One byte past the limit tells a file of exactly `limit` bytes from a longer one. A regular
    // file is read at its size plus that byte in one go; anything else, or a file that grows
    // meanwhile, a small chunk at a time.
    constexpr std::size_t kChunk = 4096;
    struct stat info {};
    // For a 100-byte file and a limit of 1000, the first read asks for 101 bytes and gets 100, and
    // the next asks up to 1001 and gets 0, which ends the loop.
    std::size_t chunk = ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode)
                            ? static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1
                            : kChunk;
    std::string buffer;
    // The loop also ends once the buffer holds limit + 1 bytes, which marks the file as longer
    // than the limit.
    while (buffer.size() <= limit) {
        const std::size_t used = buffer.size();
        buffer.resize(std::min(used + chunk, limit + 1));
        chunk = kChunk;
        const ssize_t got = ::read(fd.get(), buffer.data() + used, buffer.size() - used);
        // A read interrupted by a signal is retried with the buffer trimmed back.
        if (got < 0 && errno == EINTR) {
            buffer.resize(used);
            continue;
        }
        // status stays Unreadable and bytes stays empty.
        if (got < 0) return result; // a folder, or a failing device
        buffer.resize(used + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    const std::size_t used = buffer.size();
    result.truncated = used > limit;
    buffer.resize(result.truncated ? limit : used);
    result.bytes = std::move(buffer);
    result.status = FileBytes::Status::Ok;
    return result;
}

std::vector<std::string_view> SplitLines(std::string_view text, std::size_t most) {
    // The line breaks are counted first, so that the list is taken from memory once.
    std::size_t breaks = 0;
    // Counting stops at `most`, so the reserve matches the lines actually taken.
    for (std::size_t at = text.find('\n'); at != std::string_view::npos && breaks < most;
         at = text.find('\n', at + 1))
        ++breaks;
    std::vector<std::string_view> lines;
    lines.reserve(std::min(breaks + 1, most));
    // Empty text gives no lines. A final LF leaves nothing to split, so no empty last line is
    // added, while "a\n\nb" gives "a", "" and "b".
    while (!text.empty() && lines.size() < most) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool HoldsControlBytes(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
    return false;
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        for (const char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    // The text "", "-" or ".5" is no number, while "5." is. Fraction digits must be digits but are
    // dropped: "  -12.9 " gives -12.
    if (whole.empty() || !digits(whole) || !digits(fraction)) return std::nullopt;

    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : whole) {
        const int digit = c - '0';
        // The check comes before the multiply, so nothing overflows: a longer number stays at the
        // maximum, and a negative one ends at minus the maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace vk2
