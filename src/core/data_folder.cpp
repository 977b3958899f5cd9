/*
 * Finds the program's data folder from the executable's own path, read through /proc/self/exe, and
 * builds the user's configuration and cache folders from XDG variables. DataFolder only resolves
 * that path and hands it to DataFolderBeside, so a test can run the same search on a made-up path.
 */
#include "core/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace vk2 {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// An XDG base folder: the variable when it holds an absolute path, else the default under $HOME.
fs::path UserFolder(const char* variable, const char* defaultUnderHome) {
    // A relative value is ignored, so a variable holding "cfg" falls back to the default under the
    // home folder.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return fs::path(value) / "vellumark2";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the folder lands under /tmp, for example /tmp/.config/vellumark2.
    return fs::path(home != nullptr && home[0] != '\0' ? home : "/tmp") / defaultUnderHome / "vellumark2";
}

} // namespace

fs::path DataFolderBeside(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    if (IsFolder(folder / "data")) return folder / "data";
    const fs::path installed = (folder / ".." / "share" / "vellumark2").lexically_normal();
    if (IsFolder(installed)) return installed;
    return {};
}

fs::path DataFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return DataFolderBeside(executable);
}

fs::path ConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

fs::path CacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

} // namespace vk2
