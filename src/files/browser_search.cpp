// The search by element and level. Each file's element and level follow from its size and the
// colour sums of its sample pixels (a fighter file states them), so a picture is read once and
// its sums are kept in the game's sample cache: searching the same folder again only looks at
// each file's length and modification time. The pictures not in the cache are decoded on the
// platform's picture workers, the costly part; their analysis, which works in the game, follows
// on this thread in the folder's order.
#include <optional>
#include <vector>

#include "core/folders.h"
#include "core/text.h"
#include "core/work_pool.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "game/analysis.h"
#include "game/game.h"

namespace vk2 {
namespace {

struct FighterClass {
    int element = 0;
    int level = 0;
};

// What the search knows of a file before reading any picture: a fighter file is read as it
// comes, a picture the cache knows needs no reading, and the rest are read by the workers.
struct SearchFile {
    std::string path;
    bool fighterFile = false;
    std::optional<PictureSums> cached;
    std::size_t picture = 0; // its place among the pictures to read
};

std::vector<SearchFile> SearchFiles(const Game& game, std::vector<const std::string*>& unread) {
    const Form& form = game.form;
    std::vector<SearchFile> files;
    files.reserve(form.File1.entries.size()); // the list never moves: `unread` points into it
    for (const ListEntry& entry : form.File1.entries) {
        SearchFile& file = files.emplace_back();
        file.path = JoinPath(form.browserFolder, entry.text);
        file.fighterFile = IsFighterFile(file.path);
        if (!file.fighterFile) file.cached = game.sampleCache.find(file.path);
        file.picture = unread.size();
        if (!file.fighterFile && !file.cached) unread.push_back(&file.path);
    }
    return files;
}

// The pictures to read, in the folder's order, on the platform's workers when it has a reader
// that is safe on them.
OrderedWork<LoadedPicture> ReadPictures(Game& game, const std::vector<const std::string*>& paths) {
    PictureWorkers workers = game.platform.pictureWorkers();
    if (!workers.read) {
        workers.read = [&game](const std::string& path) { return game.platform.loadPicture(path); };
        workers.count = 0;
    }
    // A thread pays for itself only by reading beside another: a lone picture is read here.
    if (paths.size() < 2) workers.count = 0;
    return OrderedWork<LoadedPicture>(
        paths.size(), workers.count,
        [&paths, read = std::move(workers.read)](std::size_t k) { return read(*paths[k]); });
}

// The sums of a picture, as the analysis of the preview reads them.
PictureSums AnalysedSums(Game& game, const std::string& path, const LoadedPicture& picture) {
    game.previewPicturePath = path;
    return PreviewSums(game, AnalyseLoadedPicture(game, picture, AnalysisMode::Search).kind);
}

// Element and level of a picture's sums; nothing for a picture that cannot be analysed, which
// never matches.
std::optional<FighterClass> ClassOfSums(const PictureSums& sums) {
    if (sums.kind != PictureSums::Kind::Analysed) return std::nullopt;
    const std::string code = MakeDigitCode(sums.red, sums.green, sums.blue, sums.width, sums.height);
    return FighterClass{ElementFromSums(sums.red, sums.green, sums.blue), LevelFromCode(code)};
}

// Element and level of the file; nothing for a file that cannot be analysed, which never matches.
std::optional<FighterClass> ClassOf(Game& game, const SearchFile& file,
                                    OrderedWork<LoadedPicture>& pictures) {
    if (file.fighterFile) {
        const ParsedFighterFile parsed = ReadFighterRecord(file.path, AnalysisMode::Search);
        if (parsed.outcome.kind == FighterFileOutcome::Kind::Refused) return std::nullopt;
        const FighterTable& candidate = parsed.record.fighter;
        return FighterClass{candidate.element[kPreviewSlot], candidate.level[kPreviewSlot]};
    }
    if (file.cached) return ClassOfSums(*file.cached);
    const PictureSums sums = AnalysedSums(game, file.path, *pictures.take(file.picture));
    game.sampleCache.store(file.path, sums);
    return ClassOfSums(sums);
}

bool Matches(const FighterClass& found, int elementFilter, int levelFilter) {
    return (elementFilter <= 0 || found.element + 1 == elementFilter) &&
           (levelFilter <= 0 || found.level + 1 == levelFilter);
}

} // namespace

void RunSearch(Game& game) {
    Form& form = game.form;
    const int elementFilter = form.Groups.selected;
    const int levelFilter = form.Levels.selected;
    if (elementFilter <= 0 && levelFilter <= 0) {
        form.TFiles.visible = false;
        form.File1.visible = true;
        return;
    }
    form.TFiles.visible = true;
    form.File1.visible = false;
    form.TFiles.clear();
    const std::string caption = form.Scouting.caption;
    form.Scouting.caption += kSearching;
    game.platform.repaint();

    std::vector<const std::string*> unread;
    const std::vector<SearchFile> files = SearchFiles(game, unread);
    OrderedWork<LoadedPicture> pictures = ReadPictures(game, unread);
    const int total = static_cast<int>(files.size());
    for (int i = 0; i < total; ++i) {
        const std::optional<FighterClass> found = ClassOf(game, files[static_cast<std::size_t>(i)], pictures);
        const std::string& name = form.File1.entries[static_cast<std::size_t>(i)].text;
        if (found && Matches(*found, elementFilter, levelFilter)) form.TFiles.add(name, i);
        if (!game.platform.progress(i + 1, total)) {
            // Stopped by the player: the files searched so far are the result, and the pictures
            // still to read are left unread.
            pictures.cancel();
            break;
        }
    }
    game.sampleCache.save();

    form.Scouting.caption = caption;
    if (form.TFiles.count() > 0) return ClickSearchResult(game, 0);
    ClearPreview(game);
    form.StatusPrev.text = kNothingFound;
    RefreshEntryButtons(game);
}

void SelectElementFilter(Game& game, int index) {
    if (index < 0 || index >= game.form.Groups.count()) return;
    game.form.Groups.selected = index;
    RunSearch(game);
}

void SelectLevelFilter(Game& game, int index) {
    if (index < 0 || index >= game.form.Levels.count()) return;
    game.form.Levels.selected = index;
    RunSearch(game);
}

} // namespace vk2
