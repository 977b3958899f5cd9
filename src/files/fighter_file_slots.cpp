// The fighter file's handlers on the game: saving battle slots (the "セーブ" menu) and reading a
// file into the preview slot.
#include <array>

#include "core/cp932.h"
#include "core/numbers.h"
#include "core/safe_file.h"
#include "core/text.h"
#include "files/fighter_file.h"
#include "game/game.h"

namespace vk2 {
namespace {

constexpr int kBothSidesItem = 10;
constexpr auto kWholeSideItems = std::to_array<int>({3, 8});

constexpr std::string_view kSaved = "セーブしました。";
constexpr std::string_view kNotSaved = "セーブできませんでした。";

void ShowSaveResult(Game& game, SlotIndex slot, const std::string& failure) {
    TextBox& box = game.form.Message[static_cast<std::size_t>(slot)];
    box.text = failure.empty() ? std::string(kSaved) : std::string(kNotSaved) + std::string(kCrLf) + failure;
    box.visible = true;
}

// Writes the slot's fighter file, or says in `failure` (for the player) and in the result (for a
// log) why it could not.
FighterSaveResult WriteFighterFile(const Game& game, SlotIndex slot, std::string& failure) {
    const std::string& source = game.f.filePath[static_cast<std::size_t>(slot)];
    FighterSaveResult result{slot, FighterFileTarget(source), {}};
    if (source.empty()) {
        result.error = "the fighter came from no file";
        failure = "セーブ先のファイルがありません。";
        return result;
    }
    // A fighter file whose path can no longer be read is saved all the same: the entry asks for
    // the picture again, while the fighter's growth is kept.
    const std::string picture = IsFighterFile(source) ? ReadPicturePath(source).value_or("") : source;
    const std::optional<std::string> text = BuildFighterText(game, slot, picture);
    if (!text) {
        result.error = "a name or the picture path holds a line break";
        failure = "改行を含む名前はセーブできません。";
        return result;
    }
    const Conversion encoded = EncodeFighterText(*text);
    if (!encoded.ok) {
        const std::string character = Left(std::string_view(*text).substr(encoded.badOffset), 1);
        result.error = "\"" + character + "\" cannot be written in CP932";
        failure = "「" + character + "」はファイルに書けない文字です。";
        return result;
    }
    result.error = WriteFileSafely(result.target, encoded.text);
    if (!result.error.empty()) failure = "ファイルに書き込めませんでした。";
    return result;
}

void SaveSlot(Game& game, SlotIndex slot, std::vector<FighterSaveResult>& results) {
    // Only a standing fighter is saved: an empty slot's or a fallen fighter's frame has a border.
    if (game.form.ViewFrame[static_cast<std::size_t>(slot)].borderStyle != 0) return;
    std::string failure;
    results.push_back(WriteFighterFile(game, slot, failure));
    ShowSaveResult(game, slot, failure);
}

void SaveItem(Game& game, int item, std::vector<FighterSaveResult>& results) {
    if (item == kBothSidesItem) {
        for (const int side : kWholeSideItems) SaveItem(game, side, results);
        return;
    }
    if (item == kWholeSideItems[0] || item == kWholeSideItems[1]) {
        const int members = game.partySize[static_cast<std::size_t>(item / 5)];
        for (int k = 0; k < members; ++k) SaveItem(game, item - 3 + k, results);
        return;
    }
    const SlotIndex slot = SlotOfMenuIndex(item);
    if ((item >= 0 && item < 3) || (item >= 5 && item < 8)) SaveSlot(game, slot, results);
}

void RefuseFile(Game& game, const std::string& message) {
    game.form.StatusPrev.text = message;
    for (Button& button : game.form.LetsOpen) button.visible = false;
}

// The picture is only shown, never analysed; without it the frame stays empty, which tells the
// entry to ask for a new picture.
void ShowStoredPicture(Game& game) {
    const LoadedPicture picture = game.platform.loadPicture(game.previewPicturePath);
    if (picture.status == LoadedPicture::Status::Ok) {
        game.f.pictureWidth[kPreviewSlot] = ToInt16(picture.width);
        game.f.pictureHeight[kPreviewSlot] = ToInt16(picture.height);
        ShowPreview(game);
        return;
    }
    game.form.ViewFrame[kPreviewSlot].borderStyle = 1;
    game.form.View[kPreviewSlot].visible = false;
    game.form.ViewUnder[kPreviewSlot].visible = false;
}

} // namespace

std::vector<FighterSaveResult> SaveFighter(Game& game, int item) {
    std::vector<FighterSaveResult> results;
    SaveItem(game, item, results);
    return results;
}

FighterFileOutcome ReadFighterFile(Game& game, AnalysisMode mode) {
    return LoadFighterRecord(game, ReadFighterRecord(game.f.filePath[kPreviewSlot], mode), mode);
}

FighterFileOutcome LoadFighterRecord(Game& game, const ParsedFighterFile& parsed, AnalysisMode mode) {
    const bool search = mode == AnalysisMode::Search;
    if (parsed.outcome.kind == FighterFileOutcome::Kind::Refused) {
        if (!search) RefuseFile(game, parsed.outcome.message);
        return parsed.outcome;
    }
    game.form.Command[kPreviewSlot].clear();
    if (!search) {
        game.previewPicturePath = parsed.record.picturePath;
        ShowStoredPicture(game);
    }
    game.form.ItemPrev.entries = parsed.record.items;
    game.form.ItemPrev.selected = -1;
    StoreRecordFields(game.f, parsed.record, mode);
    if (search) return parsed.outcome;

    game.form.Command[kPreviewSlot].entries = parsed.record.commands;
    if (Menu* saves = game.form.menus.findMenu("mnuSaves")) saves->enabled = true;
    FinishProfile(game, ProfileSource::FighterFile);
    if (parsed.outcome.kind == FighterFileOutcome::Kind::Partial)
        game.form.StatusPrev.text += std::string(kCrLf) + parsed.outcome.message;
    return parsed.outcome;
}

} // namespace vk2
