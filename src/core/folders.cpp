#include "core/folders.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk2 {
namespace {

namespace fs = std::filesystem;

// Every byte with its letters folded to lower case. A table rather than a test: a sorted list
// compares names letter by letter.
constexpr std::array<char, 256> kFolded = [] {
    std::array<char, 256> folded{};
    for (int c = 0; c < 256; ++c)
        folded[static_cast<std::size_t>(c)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
}();

char FoldCase(char c) {
    return kFolded[static_cast<unsigned char>(c)];
}

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
    if (name.size() <= ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), ending.end(),
                      [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

} // namespace

bool HasExtension(std::string_view name, std::span<const std::string_view> extensions) {
    for (const std::string_view extension : extensions)
        if (name.size() >= extension.size() + 1 && name[name.size() - extension.size() - 1] == '.' &&
            EndsWithIgnoringCase(name, extension))
            return true;
    return false;
}

namespace {

FolderError Classify(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return FolderError::PathNotFound;
    if (error.value() == ENOMEDIUM || error.value() == ENXIO || error.value() == ENODEV ||
        error == std::errc::io_error)
        return FolderError::DriveNotReady;
    return FolderError::Other;
}

enum class EntryKind { Folder, File, Other };

// What an entry is, a link taken for what it points to. The folder's own listing names the kind
// of most entries, so only links and entries of an unnamed kind are looked up; one that cannot be
// looked up (a dangling link, an entry removed meanwhile) is neither.
EntryKind KindOf(int folder, const dirent64& entry) {
    if (entry.d_type == DT_DIR) return EntryKind::Folder;
    if (entry.d_type == DT_REG) return EntryKind::File;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::Other;
    struct stat status {};
    if (::fstatat(folder, entry.d_name, &status, 0) != 0) return EntryKind::Other;
    if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Calls visit(folder's descriptor, entry) for every entry of the folder but "." and "..", and
// returns 0, or the system's error number when the folder cannot be opened or read. The entries
// are read in batches into a buffer on the stack: a folder is listed each time the browser shows
// it, and a directory stream would take a buffer from the heap every time.
template <class Visit> int ForEachEntry(const char* path, Visit visit) {
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno;
    alignas(dirent64) std::array<char, 8192> buffer;
    int failure = 0;
    while (true) {
        const ssize_t read = ::getdents64(folder, buffer.data(), buffer.size());
        if (read <= 0) {
            failure = read < 0 ? errno : 0;
            break;
        }
        for (ssize_t at = 0; at < read;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
            at += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") visit(folder, *entry);
        }
    }
    ::close(folder);
    return failure;
}

// A name listed, kept in one buffer of names until the list is sorted.
struct ListedName {
    std::size_t at;
    std::size_t size;
    bool folder;
    // The first eight bytes folded, the first the highest and missing ones zero: most names
    // differ within them, and one comparison of these numbers then orders two names.
    std::uint64_t head;
};

std::uint64_t HeadOf(std::string_view name) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i)
        head = head << 8 | (i < name.size() ? static_cast<unsigned char>(FoldCase(name[i])) : 0u);
    return head;
}

// The folders directly below `root` that are mounted volumes or hold them (/media/USER/VOLUME).
void AddVolumes(const fs::path& root, int depth, std::vector<Drive>& drives) {
    std::error_code error;
    fs::directory_iterator it(root, error);
    std::vector<std::string> names;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), ListOrder);
    for (const std::string& name : names) {
        const fs::path volume = root / name;
        if (depth > 1) {
            AddVolumes(volume, depth - 1, drives);
        } else {
            drives.push_back({volume.string(), name + " (" + volume.string() + ")"});
        }
    }
}

} // namespace

bool ListOrder(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(FoldCase(a[i]));
        const auto y = static_cast<unsigned char>(FoldCase(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b; // names that differ only in case keep one fixed order
}

std::vector<Drive> ListDrives() {
    std::vector<Drive> drives{{"/", "/ (システム)"}};
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        drives.push_back({home, "ホーム (" + std::string(home) + ")"});
    AddVolumes("/media", 2, drives);
    AddVolumes("/mnt", 1, drives);
    AddVolumes("/run/media", 2, drives);
    return drives;
}

FolderListing ListFolder(const std::string& folder, std::span<const std::string_view> extensions) {
    FolderListing listing;
    std::string buffer;
    std::vector<ListedName> names;
    // An entry removed or unreadable meanwhile is simply not listed.
    const int failure =
        ForEachEntry(folder.empty() ? "/" : folder.c_str(), [&](int open, const dirent64& entry) {
            const std::string_view name = entry.d_name;
            const EntryKind kind = KindOf(open, entry);
            if (kind == EntryKind::Folder || (kind == EntryKind::File && HasExtension(name, extensions))) {
                names.push_back({buffer.size(), name.size(), kind == EntryKind::Folder, HeadOf(name)});
                buffer += name;
            }
        });
    if (failure != 0) {
        const std::error_code error(failure, std::generic_category());
        listing.error = Classify(error);
        listing.reason = error.message();
        return listing;
    }
    const auto text = [&](const ListedName& name) {
        return std::string_view(buffer.data() + name.at, name.size);
    };
    std::sort(names.begin(), names.end(), [&](const ListedName& a, const ListedName& b) {
        return a.head != b.head ? a.head < b.head : ListOrder(text(a), text(b));
    });
    const auto folders = static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(), [](const ListedName& name) { return name.folder; }));
    listing.folders.reserve(folders);
    listing.files.reserve(names.size() - folders);
    for (const ListedName& name : names)
        (name.folder ? listing.folders : listing.files).emplace_back(text(name));
    return listing;
}

std::string ParentFolder(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const fs::path parent = fs::path(folder).parent_path();
    return parent.empty() ? std::string("/") : parent.string();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

} // namespace vk2
