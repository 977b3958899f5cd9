// The folders and drives the picture browser shows, read from the file system. Names are kept as
// the bytes the system gives (a name need not be valid UTF-8), and lists are sorted as a file list
// box sorts them: by name, ignoring the case of letters.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk2 {

// A place a player starts browsing from: the root, the home folder and mounted volumes.
struct Drive {
    std::string path;
    std::string name; // what the drive list shows
};

// "/" (システム), the home folder (ホーム) and every volume mounted under /media, /mnt or
// /run/media, each named by its folder ("USB (/media/me/USB)").
std::vector<Drive> ListDrives();

enum class FolderError {
    None,
    PathNotFound,  // the folder does not exist (any more), or a part of its path is no folder
    DriveNotReady, // the volume is gone or has no medium
    Other,         // no permission, or any other failure
};

struct FolderListing {
    std::vector<std::string> folders; // subfolder names
    std::vector<std::string> files;   // file names that match the patterns
    FolderError error = FolderError::None;
    std::string reason; // the system's words for the error
};

// The subfolders of `folder` and its files whose names end in one of `extensions` (compared
// without regard to case, given without the dot), both sorted. An entry that vanishes while the
// folder is read is left out; the folder itself failing gives the error and empty lists.
FolderListing ListFolder(const std::string& folder, std::span<const std::string_view> extensions);

// Whether the file name ends in "." and one of the extensions, in any case.
bool HasExtension(std::string_view name, std::span<const std::string_view> extensions);

// The order of a file list box: letters compared without regard to case, then byte by byte.
bool ListOrder(std::string_view a, std::string_view b);

// The folder that holds `path` ("/" for a path just below the root), and the path joined with a
// name below it.
std::string ParentFolder(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace vk2
