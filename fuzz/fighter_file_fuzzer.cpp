// Fighter files as a player may have them on disk: any bytes. A file the reader takes must save
// and read back to the same fighter; a refused one must leave the preview slot as it was; a search
// of the bytes must agree with the game's reading of the file; relinking the bytes must keep
// everything the game read but the picture's path.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/text.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "model/weapons.h"
#include "support/test_support.h"

namespace vk2::fuzz {
namespace {

constexpr std::string_view kNewPicture = "/新しい絵/赤い花.png";

// The fighters are compared as text, built by appending: a string stream would cost more than
// the reading it checks.
void PutNumbers(std::string& out, std::initializer_list<std::int64_t> values) {
    for (const std::int64_t value : values) {
        out += Num(value);
        out += ' ';
    }
    out += '\n';
}

template <class Values> void PutAll(std::string& out, const Values& values) {
    for (const auto value : values) {
        out += Num(value);
        out += ',';
    }
    out += '\n';
}

void PutEntries(std::string& out, const std::vector<ListEntry>& entries) {
    for (const ListEntry& entry : entries) {
        out += entry.text;
        out += '=';
        out += Num(entry.number);
        out += ';';
    }
    out += '\n';
}

// The preview fighter as the entry panel shows it, without the panel's status text.
std::string PreviewFighter(const Game& game, bool withCommands = true) {
    const FighterTable& f = game.f;
    constexpr std::size_t p = kPreviewSlot;
    std::string out;
    out.reserve(512); // the whole text, taken once
    for (const std::string* text : {&f.digitCode[p], &f.weapon[p], &f.accessory[p]}) {
        out += *text;
        out += ' ';
    }
    out += '\n';
    PutNumbers(out, {f.redSum[p], f.greenSum[p], f.blueSum[p], f.level[p], f.element[p], f.equippedKind[p],
                     f.longReach[p]});
    PutNumbers(out,
               {f.baseMaxHp[p], f.maxHp[p], f.baseMaxMp[p], f.maxMp[p], f.baseAttack[p], f.attack[p],
                f.baseDefense[p], f.defense[p], f.baseSpeed[p], f.speed[p], f.baseSpirit[p], f.spirit[p]});
    PutAll(out, f.proficiency[p]);
    PutAll(out, f.affinity[p]);
    PutAll(out, f.weaponElements[p]);
    PutEntries(out, game.form.ItemPrev.entries);
    if (withCommands) PutEntries(out, game.form.Command[p].entries);
    return out;
}

// The status sheet the panel shows, without the note on what a damaged file missed.
std::string StatusSheet(const Game& game, const FighterFileOutcome& outcome) {
    std::string text = game.form.StatusPrev.text;
    if (outcome.kind == FighterFileOutcome::Kind::Partial) {
        const std::string note = std::string(kCrLf) + outcome.message;
        Require(text.ends_with(note), "what a damaged file missed follows the status sheet");
        text.resize(text.size() - note.size());
    }
    return text;
}

// An earlier candidate that a refused file must leave alone.
void FillPreview(Game& game) {
    game.f.weapon[kPreviewSlot] = "前の武器";
    game.f.baseMaxHp[kPreviewSlot] = 4321;
    game.f.level[kPreviewSlot] = 3;
    game.form.ItemPrev.entries = {{"前の薬草", 0}};
    game.form.Command[kPreviewSlot].entries = {{"前の技", 4}};
}

// Two records hold the same fighter when their items, commands and saved fields agree; the
// fields are compared as the lines a save writes.
bool SameFighter(const FighterRecord& a, const FighterRecord& b) {
    return a.items == b.items && a.commands == b.commands &&
           FieldLines(a.fighter, kPreviewSlot) == FieldLines(b.fighter, kPreviewSlot);
}

// The game's full read came from the disk, the search from the bytes in memory: their agreeing
// also shows that the game reads the file the parser was given.
void CheckSearch(std::string_view bytes, const ParsedFighterFile& full) {
    const ParsedFighterFile search = ParseFighterFile(bytes, AnalysisMode::Search);
    if (full.outcome.kind == FighterFileOutcome::Kind::Refused) {
        // A search reads the first lines as a full read does, so it refuses a file for the reason
        // a full parse of the bytes would; only a file it takes needs that parse (lines past 22
        // may refuse it).
        const bool searchRefused = search.outcome.kind == FighterFileOutcome::Kind::Refused;
        const std::string parsed =
            searchRefused ? search.outcome.message : ParseFighterFile(bytes).outcome.message;
        Require(parsed == full.outcome.message, "a file the parser takes, the game takes");
        return;
    }
    Require(search.outcome.kind != FighterFileOutcome::Kind::Refused,
            "a search takes what a full read takes");
    const FighterTable& found = search.record.fighter;
    const FighterTable& read = full.record.fighter;
    Require(found.level[kPreviewSlot] == read.level[kPreviewSlot] &&
                found.element[kPreviewSlot] == read.element[kPreviewSlot],
            "a search reads the level and element a full read does");
}

void CheckRelink(std::string_view bytes, const ParsedFighterFile& full) {
    const RelinkedFighterFile relinked = RelinkFighterText(bytes, std::string(kNewPicture));
    if (full.outcome.kind == FighterFileOutcome::Kind::Refused) return;
    if (!relinked.error.empty()) {
        // Relinking writes CP932, which holds everything a CP932 file held: only an editor's UTF-8
        // copy can fail, on a character CP932 lacks.
        const bool utf8 = bytes.starts_with(kUtf8Bom) || (HasNonAscii(bytes) && IsValidUtf8(bytes));
        Require(utf8 && relinked.error.ends_with("cannot be written in CP932"),
                "a readable fighter file can be relinked unless it holds what CP932 cannot");
        return;
    }
    const ParsedFighterFile again = ParseFighterFile(relinked.bytes);
    Require(again.outcome.kind != FighterFileOutcome::Kind::Refused, "a relinked file is still readable");
    if (full.outcome.kind == FighterFileOutcome::Kind::Read)
        Require(again.outcome.kind == FighterFileOutcome::Kind::Read,
                "a whole file stays whole when relinked");
    Require(again.record.picturePath == kNewPicture, "relinking names the new picture");
    Require(SameFighter(again.record, full.record), "relinking keeps everything but the path");
}

// A refused file touches nothing of the preview, so one game serves every refusal, and the
// preview it must leave is the same each time.
void CheckRefusal(const std::string& path, const ParsedFighterFile& full) {
    static test::TestGame shared;
    Game& game = shared.game;
    FillPreview(game);
    static const std::string untouched = PreviewFighter(game);
    game.f.filePath[kPreviewSlot] = path;
    const FighterFileOutcome outcome = LoadFighterRecord(game, full);
    Require(outcome.kind == FighterFileOutcome::Kind::Refused, "a refused file is refused in the game");
    Require(PreviewFighter(game) == untouched, "a refused file leaves the preview as it was");
    Require(game.form.StatusPrev.text == outcome.message && !outcome.message.empty(),
            "a refused file says why");
}

// Loads the file the game read into a fresh game's preview, enters it into slot 0 and saves it
// again: the saved file must read back to the same fighter. The two games serve every input.
void CheckReadAndSave(const std::string& path, const ParsedFighterFile& full) {
    static test::TestGame firstGame;
    static test::TestGame secondGame;
    const LentGame lentFirst{firstGame};
    const LentGame lentSecond{secondGame};
    test::TestGame& second = lentSecond.t;
    Game& game = lentFirst.t.game;
    game.f.filePath[kPreviewSlot] = path;
    const FighterFileOutcome outcome = LoadFighterRecord(game, full);
    // The staff rebuilds its holder's commands as it enters, and the save writes those: a staff
    // holder comes back with the commands it entered with, whatever the first file listed.
    const bool staff = game.f.weapon[kPreviewSlot] == kStaffEshiMesa;
    const std::string fighter = PreviewFighter(game, !staff);
    const std::string sheet = StatusSheet(game, outcome);

    game.phase = 0;
    EnterFighter(game, 0, kFrontRow);
    const std::optional<std::string> text = BuildFighterText(game, 0, game.previewPicturePath);
    Require(text.has_value(), "a fighter read from a file can be written again");
    const Conversion encoded = EncodeFighterText(*text);
    if (!encoded.ok) return; // an editor's UTF-8 copy may hold what CP932 cannot: the save says so

    // The input came from the disk; the saved bytes are read back in memory, as the same file.
    second.game.f.filePath[kPreviewSlot] = path;
    const FighterFileOutcome reread = LoadFighterRecord(second.game, ParseFighterFile(encoded.text));
    Require(reread.kind == FighterFileOutcome::Kind::Read, "a saved fighter reads back whole");
    Require(PreviewFighter(second.game, !staff) == fighter, "a saved fighter reads back the same");
    Require(StatusSheet(second.game, reread) == sheet, "a saved fighter shows the same status sheet");
    if (!staff) return;
    second.game.phase = 0;
    EnterFighter(second.game, 0, kFrontRow);
    Require(second.game.form.Command[0].entries == game.form.Command[0].entries,
            "a staff holder enters with the same commands again");
}

} // namespace
} // namespace vk2::fuzz

// The file is read once, from the disk, as the game reads it (ReadFighterFile is the reading and
// the loading below, one after the other); the bytes themselves go to the search and the relink.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = vk2::fuzz::WriteScratch("read.vk2", bytes);
    const vk2::ParsedFighterFile full = vk2::ReadFighterRecord(path);
    vk2::fuzz::CheckSearch(bytes, full);
    vk2::fuzz::CheckRelink(bytes, full);
    if (full.outcome.kind == vk2::FighterFileOutcome::Kind::Refused)
        vk2::fuzz::CheckRefusal(path, full);
    else
        vk2::fuzz::CheckReadAndSave(path, full);
    return 0;
}
