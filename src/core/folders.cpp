#include "core/folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vk2 {
namespace {

namespace fs = std::filesystem;

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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
        if (EndsWithIgnoringCase(name, "." + std::string(extension))) return true;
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
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path("/") : fs::path(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // An entry removed or unreadable meanwhile is simply not listed.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            listing.folders.push_back(name);
        } else if (!typeError && HasExtension(name, extensions) && it->is_regular_file(typeError)) {
            listing.files.push_back(name);
        }
    }
    if (error) {
        listing.folders.clear();
        listing.files.clear();
        listing.error = Classify(error);
        listing.reason = error.message();
        return listing;
    }
    std::sort(listing.folders.begin(), listing.folders.end(), ListOrder);
    std::sort(listing.files.begin(), listing.files.end(), ListOrder);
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
