#include "league/roster.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "core/folders.h"
#include "core/random.h"
#include "core/sample_cache.h"
#include "core/work_pool.h"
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

// One file made into a fighter, on a worker: a fresh game for it, as a battle enters its fighters
// into a fresh game, with the platform and generator that game talks to.
struct MadeFile {
    headless::HeadlessPlatform platform;
    SeededRandom random{0};
    Game game{platform, random};
    std::optional<std::uint64_t> key;
    std::string problem;                // empty when the fighter stands in the preview slot
    std::optional<PictureSums> learned; // what the cache did not know of the picture
};

// Puts the picture's fighter in the preview slot, from the sums the cache knew when it knew them;
// a problem text, empty when the fighter stands there.
std::string MakePictureFighter(MadeFile& made, const std::string& path,
                               const std::optional<PictureSums>& known) {
    Game& game = made.game;
    game.previewPicturePath = path;
    game.f.filePath[kPreviewSlot] = path;
    // A refused picture's reason is not in the cache, so it is read again to say why.
    if (known && known->kind == PictureSums::Kind::Analysed) {
        AnalyseSums(game, *known);
        return {};
    }
    const AnalysisOutcome outcome = AnalysePicture(game);
    made.learned = PreviewSums(game, outcome.kind);
    return outcome.kind == AnalysisOutcome::Kind::Analysed ? std::string() : outcome.reason;
}

std::unique_ptr<MadeFile> MakeFile(const std::string& path, const std::optional<PictureSums>& known) {
    auto made = std::make_unique<MadeFile>();
    made->key = ContentKey(path);
    made->problem = !made->key            ? "cannot read the file"
                    : IsFighterFile(path) ? headless::LoadCandidate(made->game, path).error
                                          : MakePictureFighter(*made, path, known);
    return made;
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
    // The cache is asked here and told below, on this thread; the files are made on the workers and
    // taken back in the file list's order.
    std::vector<std::optional<PictureSums>> known(files.files.size());
    for (std::size_t i = 0; i < files.files.size(); ++i)
        if (!IsFighterFile(files.files[i])) known[i] = sums.find(files.files[i]);
    OrderedWork<std::unique_ptr<MadeFile>> work(files.files.size(), DefaultWorkers(), [&](std::size_t i) {
        return MakeFile(files.files[i], known[i]);
    });
    for (std::size_t i = 0; i < files.files.size(); ++i) {
        if (progress && !progress(i, files.files.size())) {
            work.cancel();
            break;
        }
        const std::string& path = files.files[i];
        const std::unique_ptr<MadeFile> made = *work.take(i);
        if (made->learned) sums.store(path, *made->learned);
        if (!made->problem.empty()) {
            roster.refusedFiles.push_back({path, made->problem});
            continue;
        }
        const Game& game = made->game;
        roster.made->store(path, game);
        roster.fighters.push_back({path, FighterName(path), game.previewPicturePath,
                                   game.f.element[kPreviewSlot], game.f.level[kPreviewSlot], *made->key});
    }
    return roster;
}

} // namespace vk2::league
