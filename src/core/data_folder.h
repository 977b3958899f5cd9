// Where the game's own files live: sound effects, sample pictures and icons. In the build tree they
// are generated into `data/` beside the executables; an installed game keeps them in
// `share/vellumark2/` under its prefix. The user's own files live elsewhere (configuration and cache
// folders), since the program's folder may be read-only.
#pragma once

#include <filesystem>

namespace vk2 {

// The data folder of the running program: `<folder of the executable>/data` when it exists, else
// `<folder of the executable>/../share/vellumark2`. Empty when neither exists.
std::filesystem::path DataFolder();

// The same search from a given executable path, for tests.
std::filesystem::path DataFolderBeside(const std::filesystem::path& executable);

// $XDG_CONFIG_HOME/vellumark2 (by default ~/.config/vellumark2): the settings file.
std::filesystem::path ConfigFolder();

// $XDG_CACHE_HOME/vellumark2 (by default ~/.cache/vellumark2): caches that may be thrown away.
std::filesystem::path CacheFolder();

} // namespace vk2
