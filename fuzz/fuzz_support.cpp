#include "fuzz_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace vk2::fuzz {
namespace {

// Removes the scratch folder at exit; libFuzzer ends a campaign through exit().
struct Scratch {
    std::filesystem::path path;
    Scratch() {
        // /dev/shm keeps the writes of millions of runs off the disk.
        const std::filesystem::path base = ::access("/dev/shm", W_OK) == 0
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        path = base / ("vk2-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::string& ScratchFolder() {
    static const Scratch scratch;
    static const std::string path = scratch.path.string();
    return path;
}

std::string WriteScratch(const std::string& name, std::string_view bytes) {
    std::string path = ScratchFolder();
    path += '/';
    path += name;
    // Plain system calls: a file stream's set-up costs more than writing a small input.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(fd >= 0, "the scratch file is opened");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (got < 0 && errno == EINTR) continue;
        Require(got > 0, "the scratch file is written");
        written += static_cast<std::size_t>(got);
    }
    Require(::close(fd) == 0, "the scratch file is closed");
    return path;
}

std::string ReadScratch(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace vk2::fuzz
