#include "core/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk2 {
namespace {

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rights of the file being replaced, so that a player's own choice survives a save; a new
// file gets the usual rights (mkstemp would leave it readable by its owner only).
mode_t RightsFor(const std::string& path) {
    struct stat old {};
    return ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 0777 : 0644;
}

// Makes the rename itself last: the folder's entry is written out as the file's data was.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string WriteFileSafely(const std::string& path, std::string_view data) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Reason("cannot create a temporary file for", path);
    const bool ok = WriteAll(fd, data) && ::fchmod(fd, RightsFor(path)) == 0 && ::fsync(fd) == 0;
    const std::string failure = ok ? std::string() : Reason("cannot write", temp);
    ::close(fd);
    if (!ok) {
        ::unlink(temp.c_str());
        return failure;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = Reason("cannot replace", path);
        ::unlink(temp.c_str());
        return reason;
    }
    SyncFolderOf(path);
    return {};
}

} // namespace vk2
