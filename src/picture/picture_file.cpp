/*
 * Opens a picture from a path or from bytes in memory as a stdio stream, recording the reason it
 * cannot be read in problem_ instead of throwing. Decoders then read through read or readAt. read
 * keeps the errno of a failed fread, so readProblem can tell a system error from a file that
 * simply ended.
 */
#include "picture/picture_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vk2 {
namespace {

std::string SystemReason(int error) {
    return std::strerror(error);
}

} // namespace

PictureFile::PictureFile(const std::string& path) {
    // Checked before opening: opening a folder succeeds and only its reads fail.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem_ = errno == ENOENT ? "no such file" : "cannot open the file: " + SystemReason(errno);
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        problem_ = "is a directory";
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        problem_ = "not a regular file";
        return;
    }
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        problem_ = "cannot open the file: " + SystemReason(errno);
        return;
    }
    // The size comes from the stat taken before opening, not from the stream.
    size_ = static_cast<std::uint64_t>(info.st_size);
    if (size_ == 0) problem_ = "file is empty";
}

PictureFile::PictureFile(const void* bytes, std::size_t size) : size_(size) {
    if (size == 0) {
        problem_ = "file is empty";
        return;
    }
    // A memory stream seeks and reads like the file, so every decoder takes it unchanged.
    file_ = ::fmemopen(const_cast<void*>(bytes), size, "rb");
    if (!file_) problem_ = "cannot open the file: " + SystemReason(errno);
}

PictureFile::~PictureFile() {
    if (file_) std::fclose(file_);
}

bool PictureFile::readAt(std::uint64_t offset, void* into, std::size_t count) {
    // Comparing count with size_ - offset, rather than offset + count with size_, cannot overflow;
    // for example, offset 10 with size 8 fails at the first test.
    if (offset > size_ || count > size_ - offset) return false;
    if (::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return read(into, count) == count;
}

std::size_t PictureFile::read(void* into, std::size_t count) {
    const std::size_t got = std::fread(into, 1, count, file_);
    // A short read without ferror is the end of the file and leaves readError_ as it was.
    if (got < count && std::ferror(file_)) readError_ = errno;
    return got;
}

std::string PictureFile::readProblem() const {
    return readError_ ? "cannot read the file: " + SystemReason(readError_) : "the file ends too early";
}

} // namespace vk2
