/*
 * Reads one candidate into the preview slot by its path. A picture goes through the picture
 * analysis, and any outcome other than Analysed becomes the error. A fighter file is read with its
 * stored profile, and a missing picture or a partial read gives notes instead of an error.
 */
#include "headless/candidate.h"

#include "core/text_file.h"
#include "files/fighter_file.h"
#include "game/analysis.h"

namespace vk2::headless {

CandidateLoad LoadCandidate(Game& game, const std::string& path) {
    CandidateLoad load;
    game.f.filePath[kPreviewSlot] = path;
    if (!IsFighterFile(path)) {
        game.previewPicturePath = path;
        const AnalysisOutcome outcome = AnalysePicture(game);
        if (outcome.kind != AnalysisOutcome::Kind::Analysed) load.error = outcome.reason;
        return load;
    }
    // Clearing the size first means no size left by an earlier candidate in the preview slot
    // survives a read that sets none.
    game.f.pictureWidth[kPreviewSlot] = 0;
    game.f.pictureHeight[kPreviewSlot] = 0;
    const FighterFileOutcome outcome = ReadFighterFile(game);
    if (outcome.kind == FighterFileOutcome::Kind::Refused) {
        load.error = outcome.message;
        return load;
    }
    // A bordered frame is taken as the picture being missing, so the size is cleared again even if
    // the read set one.
    if (game.form.ViewFrame[kPreviewSlot].borderStyle != 0) {
        game.f.pictureWidth[kPreviewSlot] = 0;
        game.f.pictureHeight[kPreviewSlot] = 0;
        load.notes.push_back("the picture " + game.previewPicturePath +
                             " is missing: the size is unknown, the stored profile is shown");
    }
    // A partial read keeps what it read and turns each line of its message into a note.
    if (outcome.kind == FighterFileOutcome::Kind::Partial)
        for (const std::string_view line : SplitLines(outcome.message)) load.notes.emplace_back(line);
    return load;
}

} // namespace vk2::headless
