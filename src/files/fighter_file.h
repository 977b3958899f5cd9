// Fighter files: a fighter that grew in battle saved beside its picture (a.jpg gives a.vk2) and
// read back into the entry panel's preview with everything it had.
//
// The format is shared with fighter files written on Windows: CP932 text with CR LF line ends,
// wrapped in one pair of double quotes. Line 0 is the picture's path (as written, either
// separator), lines 1-10 the first ten item entries (text + two-digit item code, "/" when
// absent), lines 11-32 the fields the fighter table saves, each at the line its row names
// (model/fighter_fields.cpp), then one line per learned command (text + two-digit cost code), an
// empty line, and the closing quote. A candidate has no base level and element: it reads them
// into its level and element, which it enters with.
//
// Reading is forgiving where the file is merely damaged and strict where it is not a fighter
// file at all:
// - A file that is empty, larger than 64 KiB, holds a line over 4096 bytes or control bytes, does
//   not start with the quote, holds bytes that are not CP932, or a number line that is no number,
//   is refused with a clear message, and the preview slot is not touched.
// - A file that ends early, or an item or command line too short for its two-digit code, loads
//   what it can: missing values stay neutral (no item, bare hands, zeros; a medal still gives 99 in
//   every weapon) and the message says what was missing.
// - A number beyond its field saturates (a level of 300 reads as 255), never wraps; the weapon
//   kind and the element saturate at the last kind and element, since tables are indexed by them.
// - A file that is well-formed UTF-8 (with or without a byte-order mark) is read as UTF-8: an
//   editor may have saved it so. Real CP932 fighter files never are: their weapon line alone
//   ("素手" or a weapon's name) is not valid UTF-8.
// Saving always writes CP932; a character CP932 cannot hold (an accented letter in a path) makes
// the save fail with a message, and the old file stays as it was. Only where the CP932 bytes would
// themselves be well-formed UTF-8 (a weapon line that names no weapon, say) is the file written as
// UTF-8 behind a byte-order mark, so that it reads back as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp932.h"
#include "form/controls.h"
#include "game/analysis.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// Everything a fighter file holds.
struct FighterRecord {
    FighterRecord();

    std::string picturePath;
    std::vector<ListEntry> items;
    // The saved fields, in the preview slot of a table of their own: what a file cut short lacks
    // stays bare hands, zero or empty.
    FighterTable fighter;
    std::vector<ListEntry> commands;
};

struct FighterFileOutcome {
    enum class Kind { Read, Partial, Refused };
    Kind kind = Kind::Refused;
    // For the player, in Japanese: what was missing (Partial) or why the file is refused.
    std::string message;
};

struct ParsedFighterFile {
    FighterFileOutcome outcome;
    FighterRecord record; // meaningful unless refused
};

// Parses the bytes of a fighter file. A search needs element and level only, so it stops after
// their lines and does not miss what lies beyond.
ParsedFighterFile ParseFighterFile(std::string_view bytes, AnalysisMode mode = AnalysisMode::Full);

// Reads and parses the fighter file at `path`; a missing, unreadable or oversized file is refused.
ParsedFighterFile ReadFighterRecord(const std::string& path, AnalysisMode mode = AnalysisMode::Full);

// Reads the fighter file filePath(6) into the preview slot (the entry panel's search, while its
// caption is longer than three characters, passes AnalysisMode::Search). The picture the file
// names becomes previewPicturePath and is shown when it can be loaded, giving the picture's size;
// otherwise the preview frame stays empty (border style 1) so that the entry asks for a new one. The stored
// base abilities and commands are used as they are. A refused file leaves slot 6 untouched, shows why in
// StatusPrev and hides the entry buttons; what a partial file missed follows its status sheet in StatusPrev.
FighterFileOutcome ReadFighterFile(Game& game, AnalysisMode mode = AnalysisMode::Full);

// Copies the saved fields a reading in `mode` reaches from the record into the preview slot.
void StoreRecordFields(FighterTable& f, const FighterRecord& record, AnalysisMode mode);

// ReadFighterFile's work on a file already parsed: a replay enters its fighters from the text the
// record keeps, without a file.
FighterFileOutcome LoadFighterRecord(Game& game, const ParsedFighterFile& parsed,
                                     AnalysisMode mode = AnalysisMode::Full);

// The picture path on line 0 of a fighter file; nothing when the file cannot be read as one.
std::optional<std::string> ReadPicturePath(const std::string& fighterFile);

// Points a fighter file at another picture: line 0 becomes `picturePath`, lines 1 onward are
// kept up to the end of the command list, and the file is replaced safely. Returns an empty
// string on success, otherwise the reason in English for a log (the file is then unchanged).
std::string RelinkFighterFile(const std::string& fighterFile, const std::string& picturePath);

struct RelinkedFighterFile {
    std::string bytes; // the new file, CP932 with CR LF
    std::string error; // empty when relinked; otherwise why not, in English
};
// The rewrite itself, on the bytes of a fighter file.
RelinkedFighterFile RelinkFighterText(std::string_view bytes, const std::string& picturePath);

// The bytes a fighter file's text is written as: CP932, or UTF-8 behind a byte-order mark when the
// CP932 bytes would be taken for UTF-8 and read back as other characters. A character CP932
// cannot hold fails the conversion.
Conversion EncodeFighterText(std::string_view text);

// A fighter file's name ends in "2" (".vk2"); any such file is taken for one.
bool IsFighterFile(std::string_view path);

// Where a fighter from `filePath` is saved: a fighter file is saved over itself, a fighter from a
// picture to the picture's path with its extension replaced by "vk2".
std::string FighterFileTarget(std::string_view filePath);

// Lines 11 to 32 of slot `slot`'s fighter file, each saved field at its line; for the preview slot,
// the candidate's level and element stand in for the base ones it lacks.
std::vector<std::string> FieldLines(const FighterTable& f, SlotIndex slot);

// The text of battle slot `slot`'s fighter file, as UTF-8 with CR LF line ends; nothing when a
// name or the path holds a line break, which the file cannot keep.
std::optional<std::string> BuildFighterText(const Game& game, SlotIndex slot, const std::string& picturePath);

struct FighterSaveResult {
    SlotIndex slot = 0;
    std::string target; // the file written, or that could not be written
    std::string error;  // empty when saved; otherwise why not
};

// The click of mnuSave(item): 0-2 and 5-7 save one slot, 3 and 8 every member of a side, 10 both
// sides. A slot without a standing fighter is skipped. Each saved slot's message box says
// "セーブしました。", or that the save failed and why; a failed save leaves the old file as it was.
std::vector<FighterSaveResult> SaveFighter(Game& game, int item);

} // namespace vk2
