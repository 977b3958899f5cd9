#include "league/roster.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "core/folders.h"
#include "core/random.h"
#include "core/sample_cache.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "game/analysis.h"
#include "game/game.h"
#include "headless/candidate.h"
#include "headless/headless_platform.h"

namespace vk2::league {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 1 << 20;

// The key of a file: its bytes, then its name, which the rules read as the fighter's name.
std::optional<std::uint64_t> ContentKey(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string chunk(kReadChunk, '\0');
    std::uint64_t hash = Fnv1a({});
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        hash = Fnv1a(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())), hash);
    }
    if (in.bad()) return std::nullopt;
    return Fnv1a(FighterName(path), Fnv1a("\n", hash));
}

// A folder and, with `recursive`, every folder below it that was not seen before (a link may
// lead back up).
void ListInto(const std::string& folder, bool recursive, std::set<fs::path>& seen, FolderFiles& into) {
    std::error_code error;
    const fs::path canonical = fs::canonical(folder, error);
    if (!error && !seen.insert(canonical).second) return;
    const FolderListing listing = ListFolder(folder, kBrowserExtensions);
    if (listing.error != FolderError::None) {
        into.unreadableFolders.push_back(
            {folder, listing.reason.empty() ? "cannot be read" : listing.reason});
        return;
    }
    for (const std::string& name : listing.files) into.files.push_back(JoinPath(folder, name));
    if (recursive)
        for (const std::string& name : listing.folders) ListInto(JoinPath(folder, name), true, seen, into);
}

// Puts the picture's fighter in the preview slot, through the sample cache; a problem text, empty
// when the fighter stands there.
std::string MakePictureFighter(Game& game, const std::string& path, SampleCache& sums) {
    game.previewPicturePath = path;
    game.f.filePath[kPreviewSlot] = path;
    // A refused picture's reason is not in the cache, so it is read again to say why.
    if (const std::optional<PictureSums> known = sums.find(path);
        known && known->kind == PictureSums::Kind::Analysed) {
        AnalyseSums(game, *known);
        return {};
    }
    const AnalysisOutcome outcome = AnalysePicture(game);
    sums.store(path, PreviewSums(game, outcome.kind));
    return outcome.kind == AnalysisOutcome::Kind::Analysed ? std::string() : outcome.reason;
}

} // namespace

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

FolderFiles ListLeagueFiles(const std::vector<std::string>& folders, bool recursive) {
    FolderFiles listed;
    std::set<fs::path> seen;
    for (const std::string& folder : folders) ListInto(folder, recursive, seen, listed);
    return listed;
}

Roster MakeRoster(const FolderFiles& files, SampleCache& sums, const RosterProgress& progress) {
    Roster roster;
    roster.unreadableFolders = files.unreadableFolders;
    headless::HeadlessPlatform platform;
    SeededRandom random(0);
    for (std::size_t i = 0; i < files.files.size(); ++i) {
        if (progress && !progress(i, files.files.size())) break;
        const std::string& path = files.files[i];
        // A fresh game for each, as a battle enters its fighters into a fresh game.
        Game game(platform, random);
        const std::optional<std::uint64_t> key = ContentKey(path);
        std::string problem = !key                  ? "cannot read the file"
                              : IsFighterFile(path) ? headless::LoadCandidate(game, path).error
                                                    : MakePictureFighter(game, path, sums);
        if (!problem.empty()) {
            roster.refusedFiles.push_back({path, std::move(problem)});
            continue;
        }
        roster.made->store(path, game);
        roster.fighters.push_back({path, FighterName(path), game.previewPicturePath,
                                   game.f.element[kPreviewSlot], game.f.level[kPreviewSlot], *key});
    }
    return roster;
}

} // namespace vk2::league
