// The search by element and level. Each file's element and level follow from its size and the
// colour sums of its sample pixels (a fighter file states them), so a picture is read once and
// its sums are kept in the game's sample cache: searching the same folder again only looks at
// each file's length and modification time.
#include <optional>

#include "core/folders.h"
#include "core/text.h"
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

// The sums of a picture, as the analysis of the preview reads them.
PictureSums ReadSums(Game& game, const std::string& path) {
    game.previewPicturePath = path;
    return PreviewSums(game, AnalysePicture(game, AnalysisMode::Search).kind);
}

// Element and level of the file; nothing for a file that cannot be analysed, which never matches.
std::optional<FighterClass> ClassOf(Game& game, const std::string& path) {
    if (IsFighterFile(path)) {
        const ParsedFighterFile parsed = ReadFighterRecord(path, AnalysisMode::Search);
        if (parsed.outcome.kind == FighterFileOutcome::Kind::Refused) return std::nullopt;
        return FighterClass{parsed.record.element, parsed.record.level};
    }
    std::optional<PictureSums> sums = game.sampleCache.find(path);
    if (!sums) {
        sums = ReadSums(game, path);
        game.sampleCache.store(path, *sums);
    }
    if (sums->kind != PictureSums::Kind::Analysed) return std::nullopt;
    const std::string code = MakeDigitCode(sums->red, sums->green, sums->blue, sums->width, sums->height);
    return FighterClass{ElementFromSums(sums->red, sums->green, sums->blue), LevelFromCode(code)};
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

    const int total = form.File1.count();
    for (int i = 0; i < total; ++i) {
        const std::string& name = form.File1.entries[static_cast<std::size_t>(i)].text;
        const std::optional<FighterClass> found = ClassOf(game, JoinPath(form.browserFolder, name));
        if (found && Matches(*found, elementFilter, levelFilter)) form.TFiles.add(name, i);
        game.platform.progress(i + 1, total);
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
