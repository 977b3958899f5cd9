// The fighters of a league: every picture and fighter file of the chosen folders, each made into a
// fighter once, exactly as the entry panel makes it, and kept for every battle it fights. A file
// that cannot be made into a fighter, or a folder that cannot be read, is listed with its reason.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/battle_runner.h"

namespace vk2 {
class SampleCache;
}

namespace vk2::league {

struct Fighter {
    std::string path;
    std::string name;
    std::string picturePath; // what the window shows: the picture, or the one a fighter file names
    int element = 0;
    int level = 0;
    std::uint64_t key = 0; // of the file's bytes and name: the same fighter whatever its path
};

struct Refusal {
    std::string path;
    std::string reason;
};

struct Roster {
    std::vector<Fighter> fighters;
    std::vector<Refusal> refusedFiles;
    std::vector<Refusal> unreadableFolders;
    // Every fighter's candidate by path. Only read once the roster is made, by many threads.
    std::shared_ptr<headless::AnalysedPictures> made = std::make_shared<headless::AnalysedPictures>();
};

// The files a league takes from `folders` (and their subfolders with `recursive`), in the order of
// the file list, each path once.
struct FolderFiles {
    std::vector<std::string> files;
    std::vector<Refusal> unreadableFolders;
};
FolderFiles ListLeagueFiles(const std::vector<std::string>& folders, bool recursive);

// Called after each file with the number made and the total; returning false stops the making.
using RosterProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Makes every file into a fighter. A picture's size and sample sums come from `sums` when it knows
// the file unchanged, and are stored there when it did not.
Roster MakeRoster(const FolderFiles& files, SampleCache& sums, const RosterProgress& progress = {});

// FNV-1a, 64 bits: the keys of fighters and results. Not std::hash, whose values differ between
// standard libraries and would make the cache unreadable elsewhere.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xCBF29CE484222325ull);

} // namespace vk2::league
