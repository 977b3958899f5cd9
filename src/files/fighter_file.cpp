#include "files/fighter_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cp932.h"
#include "core/file_paths.h"
#include "core/safe_file.h"
#include "core/text.h"
#include "core/text_file.h"
#include "game/game.h"
#include "model/accessories.h"
#include "model/fighter_fields.h"
#include "model/proficiency.h"
#include "model/types.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

// A fighter file of 67 commands and a long path stays under 10 KiB; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// The longest path the system accepts; no line of a fighter file is longer.
constexpr std::size_t kMaxLineBytes = 4096;

constexpr int kLastItemLine = 10;
constexpr int kFirstFieldLine = kLastItemLine + 1; // the fields follow the items
constexpr int kLastReadLine = 100;

constexpr std::size_t kDigitCodeLength = 16;
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kNoItem = "/";
constexpr std::int64_t kLargestCode = 99; // two digits

constexpr std::string_view kRefusedHeading = "このファイルは読み込めません。";
constexpr std::string_view kPartialHeading = "ファイルの一部が欠けています。";

// One line of a field the file saves: the field, and for bytes which of them.
struct FieldAtLine {
    const FighterField* field = nullptr;
    std::size_t at = 0;
};

int LineCount(const FighterField& field) {
    return field.kind == FieldKind::Bytes ? field.size : 1;
}

int LastLineOf(const FighterField& field) {
    return field.file.line + LineCount(field) - 1;
}

// The field of each line between the items and the commands, from the first on.
const std::vector<FieldAtLine>& FieldsByLine() {
    static const std::vector<FieldAtLine> byLine = [] {
        std::vector<FieldAtLine> lines;
        for (const FighterField& field : FighterFields()) {
            if (field.file.line == 0) continue;
            for (int k = 0; k < LineCount(field); ++k) {
                const auto at = static_cast<std::size_t>(field.file.line - kFirstFieldLine + k);
                if (lines.size() <= at) lines.resize(at + 1);
                lines[at] = {&field, static_cast<std::size_t>(k)};
            }
        }
        return lines;
    }();
    return byLine;
}

// The commands follow the last field.
int FirstCommandLine() {
    return kFirstFieldLine + static_cast<int>(FieldsByLine().size());
}

// The last line a reading reaches: a search stops once it has the fields it needs.
int LastLine(AnalysisMode mode) {
    if (mode != AnalysisMode::Search) return kLastReadLine;
    static const int lastSearched = [] {
        int last = 0;
        for (const FighterField& field : FighterFields())
            if (field.file.line != 0 && PreviewField(field).in(kSearchField))
                last = std::max(last, LastLineOf(field));
        return last;
    }();
    return lastSearched;
}

// The field that holds `field` in `slot`: a candidate keeps in its level the base level it is saved with.
const FighterField& FieldIn(const FighterField& field, SlotIndex slot) {
    return slot < field.slots ? field : PreviewField(field);
}

// Line numbers in messages count from 1, as a text editor shows them.
std::string LineLabel(int line) {
    return Num(line + 1) + "行目";
}

// The lines of a fighter file after its opening quote, still in the file's encoding.
struct FighterLines {
    std::vector<std::string_view> raw;
    bool utf8 = false;
    std::string refusal; // not empty: this is not a fighter file
};

// Bytes without a byte-order mark are taken for an editor's UTF-8 copy when they are well-formed
// UTF-8 beyond ASCII.
bool ReadsAsUtf8(std::string_view bytes) {
    return HasNonAscii(bytes) && IsValidUtf8(bytes);
}

// A reading that stops at line `lastLine` splits no further than the line after it, which tells
// whether the file goes on.
FighterLines SplitFighterFile(std::string_view bytes, int lastLine) {
    FighterLines file;
    if (bytes.empty()) {
        file.refusal = "ファイルが空です。";
        return file;
    }
    if (bytes.size() > kMaxFileBytes) {
        file.refusal = "ファイルが大きすぎます。";
        return file;
    }
    if (StartsWith(bytes, kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        file.utf8 = true;
    } else {
        file.utf8 = ReadsAsUtf8(bytes);
    }
    if (!StartsWith(bytes, kQuote)) {
        file.refusal = "セーブファイルではありません。";
        return file;
    }
    bytes.remove_prefix(kQuote.size());
    file.raw = SplitLines(bytes, static_cast<std::size_t>(lastLine) + 2);
    if (file.raw.empty()) file.raw.emplace_back(); // a lone quote: line 0 is empty
    return file;
}

std::string_view Raw(const FighterLines& file, int index) {
    return file.raw[static_cast<std::size_t>(index)];
}

// Line `index` as UTF-8, or nothing with the reason the file is refused. The line is converted
// into `decoded`, which a reading keeps from line to line so that its lines share one buffer; the
// view returned lasts until the next line is decoded.
std::optional<std::string_view> DecodeLine(const FighterLines& file, int index, std::string& decoded,
                                           std::string& refusal) {
    const std::string_view raw = Raw(file, index);
    if (raw.size() > kMaxLineBytes) {
        refusal = LineLabel(index) + "が長すぎます。";
        return std::nullopt;
    }
    if (HoldsControlBytes(raw)) {
        refusal = LineLabel(index) + "に文字でないデータがあります。";
        return std::nullopt;
    }
    // An editor's UTF-8 copy and ASCII need no converting: such lines are read where they lie.
    const bool converts = !file.utf8 && HasNonAscii(raw);
    const bool ok = converts ? Cp932ToUtf8(raw, decoded) : !file.utf8 || IsValidUtf8(raw);
    if (!ok) {
        refusal = LineLabel(index) + "に読めない文字があります。";
        return std::nullopt;
    }
    return converts ? std::string_view(decoded) : raw;
}

// A heading and what follows it, a line each.
void AddLine(std::string& message, std::string_view line) {
    message += kCrLf;
    message += line;
}

// What a damaged file missed, one line a note, each naming its line. Room for several notes is
// taken with the first rather than grown note by note.
void AddNote(std::string& notes, int index, std::string_view what) {
    constexpr std::size_t kRoomForNotes = 1024;
    if (notes.empty()) notes.reserve(kRoomForNotes);
    AddLine(notes, LineLabel(index));
    notes += what;
}

bool IsTerminator(std::string_view raw) {
    return raw.empty() || raw == kQuote;
}

bool IsDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

// Empty is what the game saves for a fighter whose file was cut short before its code.
bool IsDigitCode(std::string_view text) {
    return text.empty() || (IsDigits(text) && text.size() <= kDigitCodeLength);
}

// An item or command line: the entry's text followed by its code in two digits. A line that
// cannot hold both is left out, and the note says so.
// A digit is one byte, so two digits closing the line are its last two bytes.
void ReadEntry(std::string_view line, int index, std::vector<ListEntry>& entries, std::string& notes) {
    const std::string_view code = line.substr(line.size() - std::min<std::size_t>(line.size(), 2));
    if (Len(line) < 3) {
        AddNote(notes, index, "が短すぎます。");
    } else if (!IsDigits(code)) {
        AddNote(notes, index, "の末尾２桁が数字ではありません。");
    } else {
        entries.push_back(
            {std::string(line.substr(0, line.size() - 2)), (code[0] - '0') * 10 + (code[1] - '0')});
    }
}

// A number line, saturated into 0..highest; nothing when the line is no number.
std::optional<std::int64_t> ReadNumber(std::string_view line, std::int64_t highest) {
    const std::optional<std::int64_t> value = ParseDecimal(line);
    if (!value) return std::nullopt;
    return std::clamp<std::int64_t>(*value, 0, highest);
}

// A text line. The weapon's empty line is bare hands; the medal gives 99 in every weapon whatever
// the proficiency lines say, also where the file stops before them.
bool ReadText(FighterTable& f, const FighterField& field, int index, std::string_view line,
              std::string& refusal) {
    const void* member = field.address(f);
    if (member == &f.digitCode && !IsDigitCode(line)) {
        refusal = LineLabel(index) + "が数字１６桁ではありません。";
        return false;
    }
    const bool bareHands = member == &f.weapon && line.empty();
    field.setText(f, kPreviewSlot, bareHands ? std::string_view(kBareHands) : line);
    if (member == &f.accessory && line == kMedal) f.proficiency[kPreviewSlot].fill(kMedalProficiency);
    return true;
}

// A number line, or one byte of a field held one byte a line.
bool ReadNumberLine(FighterTable& f, const FighterField& field, const FieldAtLine& at, int index,
                    std::string_view line, std::string& refusal) {
    if (field.address(f) == &f.proficiency && f.accessory[kPreviewSlot] == kMedal) return true;
    const std::optional<std::int64_t> value = ReadNumber(line, at.field->file.highest);
    if (!value) {
        refusal = LineLabel(index) + "が数値ではありません。";
        return false;
    }
    if (field.kind == FieldKind::Number)
        field.set(f, kPreviewSlot, *value);
    else
        field.values(f, kPreviewSlot)[at.at] = static_cast<std::uint8_t>(*value);
    return true;
}

// Reads line `index` (1 to 100) into the record. Returns false, with the reason, when the line
// shows that this is not a fighter file.
bool ReadLine(FighterRecord& record, int index, std::string_view line, std::string& notes,
              std::string& refusal) {
    if (index <= kLastItemLine) {
        if (index == 1) record.items.reserve(kLastItemLine); // the items are read one by one
        if (line != kNoItem) ReadEntry(line, index, record.items, notes);
        return true;
    }
    if (index >= FirstCommandLine()) {
        ReadEntry(line, index, record.commands, notes);
        return true;
    }
    const FieldAtLine& at = FieldsByLine()[static_cast<std::size_t>(index - kFirstFieldLine)];
    const FighterField& field = PreviewField(*at.field);
    if (field.kind == FieldKind::Text) return ReadText(record.fighter, field, index, line, refusal);
    return ReadNumberLine(record.fighter, field, at, index, line, refusal);
}

ParsedFighterFile Refused(std::string_view reason) {
    ParsedFighterFile parsed;
    parsed.outcome.kind = FighterFileOutcome::Kind::Refused;
    std::string& message = parsed.outcome.message;
    message.reserve(kRefusedHeading.size() + kCrLf.size() + reason.size());
    message = kRefusedHeading;
    AddLine(message, reason);
    return parsed;
}

// Says what a damaged file missed, below a heading.
FighterFileOutcome Loaded(const std::string& notes) {
    if (notes.empty()) return {FighterFileOutcome::Kind::Read, {}};
    return {FighterFileOutcome::Kind::Partial, std::string(kPartialHeading) + notes};
}

// A file's own text, as written: lines ended by CR LF inside one pair of quotes. The text is
// built in one string, the opening quote first.
void AddTextLine(std::string& text, std::string_view line) {
    text += line;
    text += kCrLf;
}

void CloseQuotedText(std::string& text) {
    text += kQuote;
    text += kCrLf;
}

// An item or command entry as a line: its text and its code in two digits.
std::string EntryLine(const ListEntry& entry) {
    const std::int64_t code = std::clamp<std::int64_t>(entry.number, 0, kLargestCode);
    std::string line = entry.text;
    if (code < 10) line += '0';
    line += Num(code);
    return line;
}

// A field's line: its text, its number, or byte `at` of its bytes.
std::string FieldLine(const FighterField& field, const FighterTable& f, SlotIndex slot, std::size_t at) {
    switch (field.kind) {
    case FieldKind::Number:
        return Num(field.get(f, slot));
    case FieldKind::Text:
        return field.text(f, slot);
    default:
        return Num(field.bytesOf(f, slot)[at]);
    }
}

} // namespace

FighterRecord::FighterRecord() {
    fighter.weapon[kPreviewSlot] = kBareHands;
    fighter.equippedKind[kPreviewSlot] = kFist;
}

std::vector<std::string> FieldLines(const FighterTable& f, SlotIndex slot) {
    std::vector<std::string> lines;
    for (const FieldAtLine& at : FieldsByLine())
        lines.push_back(FieldLine(FieldIn(*at.field, slot), f, slot, at.at));
    return lines;
}

void StoreRecordFields(FighterTable& f, const FighterRecord& record, AnalysisMode mode) {
    const int last = LastLine(mode);
    for (const FighterField& field : FighterFields())
        if (field.file.line != 0 && LastLineOf(field) <= last)
            PreviewField(field).copy(f, kPreviewSlot, record.fighter, kPreviewSlot);
}

ParsedFighterFile ParseFighterFile(std::string_view bytes, AnalysisMode mode) {
    const int last = LastLine(mode);
    const FighterLines file = SplitFighterFile(bytes, last);
    if (!file.refusal.empty()) return Refused(file.refusal);
    std::string decoded;
    std::string refusal;
    ParsedFighterFile parsed;
    const std::optional<std::string_view> path = DecodeLine(file, 0, decoded, refusal);
    if (!path) return Refused(refusal);
    parsed.record.picturePath = *path;

    std::string notes;
    const int size = static_cast<int>(file.raw.size());
    const int firstCommand = FirstCommandLine();
    bool terminated = false;
    int index = 1;
    for (; index <= last && index < size && Raw(file, index) != kQuote; ++index) {
        const std::optional<std::string_view> line = DecodeLine(file, index, decoded, refusal);
        if (!line) return Refused(refusal);
        if (index >= firstCommand && line->empty()) {
            terminated = true;
            break;
        }
        if (!ReadLine(parsed.record, index, *line, notes, refusal)) return Refused(refusal);
    }

    // The closing quote may end the command list; before it, or at the end of the bytes, the
    // file was cut short.
    const bool pastLimit = index > last;
    if (!terminated && !pastLimit && (index >= size || index < firstCommand)) {
        AddNote(notes, index, "から先がありません。");
    } else if (!terminated && pastLimit && mode == AnalysisMode::Full) {
        // The staff gives its holder every command as it enters, and a save writes them all: past
        // the last line read, a staff holder's file loses nothing.
        const bool staff = parsed.record.fighter.weapon[kPreviewSlot] == kStaffEshiMesa;
        if (index >= size)
            AddNote(notes, index, "から先がありません。");
        else if (!IsTerminator(Raw(file, index)) && !staff)
            AddNote(notes, index, "から先のコマンドは読み込みません。");
    }
    parsed.outcome = Loaded(notes);
    return parsed;
}

ParsedFighterFile ReadFighterRecord(const std::string& path, AnalysisMode mode) {
    const FileBytes file = ReadSmallFile(path, kMaxFileBytes);
    if (file.status == FileBytes::Status::Missing) return Refused("ファイルが見つかりません。");
    if (file.status != FileBytes::Status::Ok) return Refused("ファイルを開けません。");
    if (file.truncated) return Refused("ファイルが大きすぎます。");
    return ParseFighterFile(file.bytes, mode);
}

std::optional<std::string> ReadPicturePath(const std::string& fighterFile) {
    const FileBytes file = ReadSmallFile(fighterFile, kMaxFileBytes);
    if (file.status != FileBytes::Status::Ok || file.truncated) return std::nullopt;
    const FighterLines lines = SplitFighterFile(file.bytes, 0);
    if (!lines.refusal.empty()) return std::nullopt;
    std::string decoded;
    std::string refusal;
    const std::optional<std::string_view> path = DecodeLine(lines, 0, decoded, refusal);
    if (!path) return std::nullopt;
    return std::string(*path);
}

std::string RelinkFighterFile(const std::string& fighterFile, const std::string& picturePath) {
    const FileBytes file = ReadSmallFile(fighterFile, kMaxFileBytes);
    if (file.status != FileBytes::Status::Ok) return "cannot read " + fighterFile;
    if (file.truncated) return fighterFile + " is too large for a fighter file";
    const RelinkedFighterFile relinked = RelinkFighterText(file.bytes, picturePath);
    if (!relinked.error.empty()) return fighterFile + ": " + relinked.error;
    return WriteFileSafely(fighterFile, relinked.bytes);
}

RelinkedFighterFile RelinkFighterText(std::string_view bytes, const std::string& picturePath) {
    const FighterLines lines = SplitFighterFile(bytes, kLastReadLine);
    if (!lines.refusal.empty()) return {{}, "not a fighter file"};

    // Everything after the path is kept up to the empty line that ends the command list, and one
    // more empty line closes it even when the file was cut short inside its commands. A file cut
    // short before its commands stays cut where it was: an empty line there would stand for a
    // missing number and refuse the whole file.
    std::string quoted(kQuote);
    quoted.reserve(bytes.size() + picturePath.size()); // the lines kept take about their bytes
    AddTextLine(quoted, picturePath);
    std::string decoded;
    std::string refusal;
    const int size = static_cast<int>(lines.raw.size());
    const int firstCommand = FirstCommandLine();
    int kept = 1;
    for (int index = 1; index <= kLastReadLine && index < size && Raw(lines, index) != kQuote; ++index) {
        const std::optional<std::string_view> line = DecodeLine(lines, index, decoded, refusal);
        if (!line) return {{}, "unreadable line " + Num(index)};
        AddTextLine(quoted, *line);
        ++kept;
        if (index >= firstCommand && line->empty()) break;
    }
    if (kept >= firstCommand) AddTextLine(quoted, {});
    CloseQuotedText(quoted);

    // An editor's UTF-8 copy may hold characters CP932 lacks in any line, not only in the path.
    Conversion encoded = EncodeFighterText(quoted);
    if (!encoded.ok)
        return {{},
                "\"" + Left(std::string_view(quoted).substr(encoded.badOffset), 1) +
                    "\" cannot be written in CP932"};
    return {std::move(encoded.text), {}};
}

Conversion EncodeFighterText(std::string_view text) {
    Conversion encoded = Utf8ToCp932(text);
    // Every weapon's name is ill-formed UTF-8 in CP932, so only a fighter from a file edited by
    // hand can get here; such CP932 bytes would read back as other characters.
    if (encoded.ok && ReadsAsUtf8(encoded.text)) encoded.text = std::string(kUtf8Bom) + std::string(text);
    return encoded;
}

bool IsFighterFile(std::string_view path) {
    return EndsWith(path, "2");
}

std::string FighterFileTarget(std::string_view filePath) {
    return IsFighterFile(filePath) ? std::string(filePath) : WithExtension(filePath, "vk2");
}

std::optional<std::string> BuildFighterText(const Game& game, SlotIndex slot,
                                            const std::string& picturePath) {
    const auto s = static_cast<std::size_t>(slot);
    std::string text(kQuote);
    // A line break inside a name or a path would shift every line after it.
    bool breaksLine = false;
    const auto add = [&](std::string_view line) {
        breaksLine = breaksLine || line.find_first_of("\r\n") != std::string_view::npos;
        AddTextLine(text, line);
    };
    add(picturePath);

    const std::vector<ListEntry>& items = game.form.Item[s].entries;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLastItemLine); ++i)
        add(i < items.size() ? EntryLine(items[i]) : std::string(kNoItem));

    for (const std::string& line : FieldLines(game.f, slot)) add(line);

    // The commands between the basic command and the four fixed ones are the fighter's own.
    const std::vector<ListEntry>& commands = game.form.Command[s].entries;
    if (commands.size() >= 6)
        for (std::size_t i = 1; i + 4 < commands.size(); ++i) add(EntryLine(commands[i]));
    add({});
    if (breaksLine) return std::nullopt;
    CloseQuotedText(text);
    return text;
}

} // namespace vk2
