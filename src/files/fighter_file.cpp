#include "files/fighter_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/cp932.h"
#include "core/file_paths.h"
#include "core/safe_file.h"
#include "core/text.h"
#include "core/text_file.h"
#include "game/game.h"
#include "model/accessories.h"
#include "model/fighter_fields.h"
#include "model/proficiency.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

// A fighter file of 67 commands and a long path stays under 10 KiB; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// The longest path the system accepts; no line of a fighter file is longer.
constexpr std::size_t kMaxLineBytes = 4096;

constexpr int kLastItemLine = 10;
constexpr int kWeaponLine = 11;
constexpr int kAccessoryLine = 13;
constexpr int kFirstProficiencyLine = 14;
constexpr int kLastProficiencyLine = 20;
constexpr int kElementLine = 22; // a search reads no further
constexpr int kDigitCodeLine = 29;
constexpr int kFirstCommandLine = 33;
constexpr int kLastReadLine = 100;

constexpr std::size_t kDigitCodeLength = 16;
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kNoItem = "/";
constexpr std::int64_t kLargestCode = 99; // two digits

constexpr std::string_view kRefusedHeading = "このファイルは読み込めません。";
constexpr std::string_view kPartialHeading = "ファイルの一部が欠けています。";

struct NumberLine {
    int line;
    std::int64_t highest; // the lowest is 0: the file writes no signs
    void (*store)(FighterRecord&, std::int64_t);
};

constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// line, highest value, field (proficiencies, by the medal rule, are read on their own)
constexpr auto kNumberLines = std::to_array<NumberLine>({
    {12, kBowGun, [](FighterRecord& r, std::int64_t v) { r.equippedKind = static_cast<std::uint8_t>(v); }},
    {21, 255, [](FighterRecord& r, std::int64_t v) { r.level = static_cast<std::uint8_t>(v); }},
    {22, kHoly, [](FighterRecord& r, std::int64_t v) { r.element = static_cast<std::uint8_t>(v); }},
    {23, kInt32Max, [](FighterRecord& r, std::int64_t v) { r.baseMaxHp = static_cast<std::int32_t>(v); }},
    {24, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.baseMaxMp = static_cast<std::int16_t>(v); }},
    {25, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.baseAttack = static_cast<std::int16_t>(v); }},
    {26, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.baseDefense = static_cast<std::int16_t>(v); }},
    {27, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.baseSpeed = static_cast<std::int16_t>(v); }},
    {28, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.baseSpirit = static_cast<std::int16_t>(v); }},
    {30, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.redSum = static_cast<std::int16_t>(v); }},
    {31, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.greenSum = static_cast<std::int16_t>(v); }},
    {32, kInt16Max, [](FighterRecord& r, std::int64_t v) { r.blueSum = static_cast<std::int16_t>(v); }},
});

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

FighterLines SplitFighterFile(std::string_view bytes) {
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
    file.raw = SplitLines(bytes);
    if (file.raw.empty()) file.raw.emplace_back(); // a lone quote: line 0 is empty
    return file;
}

// Line `index` as UTF-8, or nothing with the reason the file is refused.
std::string_view Raw(const FighterLines& file, int index) {
    return file.raw[static_cast<std::size_t>(index)];
}

std::optional<std::string> DecodeLine(const FighterLines& file, int index, std::string& refusal) {
    const std::string_view raw = Raw(file, index);
    if (raw.size() > kMaxLineBytes) {
        refusal = LineLabel(index) + "が長すぎます。";
        return std::nullopt;
    }
    if (HoldsControlBytes(raw)) {
        refusal = LineLabel(index) + "に文字でないデータがあります。";
        return std::nullopt;
    }
    Conversion decoded;
    if (file.utf8) {
        decoded.ok = IsValidUtf8(raw);
        decoded.text = raw;
    } else {
        decoded = Cp932ToUtf8(raw);
    }
    if (!decoded.ok) {
        refusal = LineLabel(index) + "に読めない文字があります。";
        return std::nullopt;
    }
    return std::move(decoded.text);
}

bool IsTerminator(std::string_view raw) {
    return raw.empty() || raw == kQuote;
}

bool IsDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

// An item or command line: the entry's text followed by its code in two digits. A line that
// cannot hold both is left out, and the note says so.
void ReadEntry(const std::string& line, int index, std::vector<ListEntry>& entries,
               std::vector<std::string>& notes) {
    const std::size_t length = Len(line);
    const std::string code = Right(line, 2);
    if (length < 3) {
        notes.push_back(LineLabel(index) + "が短すぎます。");
    } else if (!IsDigits(code)) {
        notes.push_back(LineLabel(index) + "の末尾２桁が数字ではありません。");
    } else {
        entries.push_back({Left(line, length - 2), (code[0] - '0') * 10 + (code[1] - '0')});
    }
}

// A number line, saturated into 0..highest; nothing when the line is no number.
std::optional<std::int64_t> ReadNumber(const std::string& line, std::int64_t highest) {
    const std::optional<std::int64_t> value = ParseDecimal(line);
    if (!value) return std::nullopt;
    return std::clamp<std::int64_t>(*value, 0, highest);
}

// Reads line `index` (1 to 100) into the record. Returns false, with the reason, when the line
// shows that this is not a fighter file.
bool ReadLine(FighterRecord& record, int index, const std::string& line, std::vector<std::string>& notes,
              std::string& refusal) {
    const auto notANumber = [&] {
        refusal = LineLabel(index) + "が数値ではありません。";
        return false;
    };
    if (index <= kLastItemLine) {
        if (line != kNoItem) ReadEntry(line, index, record.items, notes);
    } else if (index == kWeaponLine) {
        record.weapon = line.empty() ? std::string(kBareHands) : line;
    } else if (index == kAccessoryLine) {
        record.accessory = line;
        // The medal gives 99 in every weapon whatever the file says, also where it stops short.
        if (line == kMedal) record.proficiency.fill(kMedalProficiency);
    } else if (index <= kLastProficiencyLine && index >= kFirstProficiencyLine) {
        if (record.accessory != kMedal) {
            const std::optional<std::int64_t> value = ReadNumber(line, 255);
            if (!value) return notANumber();
            record.proficiency[static_cast<std::size_t>(index - kFirstProficiencyLine)] =
                static_cast<std::uint8_t>(*value);
        }
    } else if (index == kDigitCodeLine) {
        // Empty is what the game saves for a fighter whose file was cut short before its code.
        if (!line.empty() && (!IsDigits(line) || line.size() > kDigitCodeLength)) {
            refusal = LineLabel(index) + "が数字１６桁ではありません。";
            return false;
        }
        record.digitCode = line;
    } else if (index >= kFirstCommandLine) {
        ReadEntry(line, index, record.commands, notes);
    } else {
        for (const NumberLine& field : kNumberLines) {
            if (field.line != index) continue;
            const std::optional<std::int64_t> value = ReadNumber(line, field.highest);
            if (!value) return notANumber();
            field.store(record, *value);
        }
    }
    return true;
}

ParsedFighterFile Refused(const std::string& reason) {
    ParsedFighterFile parsed;
    parsed.outcome = {FighterFileOutcome::Kind::Refused,
                      std::string(kRefusedHeading) + std::string(kCrLf) + reason};
    return parsed;
}

// Says what a damaged file missed, one note a line.
FighterFileOutcome Loaded(const std::vector<std::string>& notes) {
    if (notes.empty()) return {FighterFileOutcome::Kind::Read, {}};
    std::string message(kPartialHeading);
    for (const std::string& note : notes) message += std::string(kCrLf) + note;
    return {FighterFileOutcome::Kind::Partial, message};
}

// The file's own text, as written: lines joined by CR LF inside one pair of quotes.
std::string QuotedText(const std::vector<std::string>& lines) {
    std::string text(kQuote);
    for (const std::string& line : lines) text += line + std::string(kCrLf);
    return text + std::string(kQuote) + std::string(kCrLf);
}

// An item or command entry as a line: its text and its code in two digits.
std::string EntryLine(const ListEntry& entry) {
    const std::int64_t code = std::clamp<std::int64_t>(entry.number, 0, kLargestCode);
    return entry.text + (code < 10 ? "0" : "") + Num(code);
}

// The lines a field takes in the fighter file: its text, its number, or one number per byte.
std::vector<std::string> FileLines(const FighterField& field, const FighterTable& f, SlotIndex slot) {
    switch (field.kind) {
    case FieldKind::Number:
        return {Num(field.get(f, slot))};
    case FieldKind::Text:
        return {field.text(f, slot)};
    default: {
        std::vector<std::string> lines;
        for (const std::uint8_t byte : field.bytesOf(f, slot)) lines.push_back(Num(byte));
        return lines;
    }
    }
}

// Lines 11 to 32: every field the fighter table saves, each at its own line.
void AddFieldLines(const FighterTable& f, SlotIndex slot, std::vector<std::string>& lines) {
    const std::size_t first = lines.size();
    for (const FighterField& field : FighterFields()) {
        if (field.fileLine == 0) continue;
        std::size_t at = first + static_cast<std::size_t>(field.fileLine - kWeaponLine);
        for (std::string& line : FileLines(field, f, slot)) {
            if (lines.size() <= at) lines.resize(at + 1);
            lines[at++] = std::move(line);
        }
    }
}

} // namespace

ParsedFighterFile ParseFighterFile(std::string_view bytes, AnalysisMode mode) {
    const FighterLines file = SplitFighterFile(bytes);
    if (!file.refusal.empty()) return Refused(file.refusal);
    std::string refusal;
    ParsedFighterFile parsed;
    std::optional<std::string> path = DecodeLine(file, 0, refusal);
    if (!path) return Refused(refusal);
    parsed.record.picturePath = std::move(*path);

    std::vector<std::string> notes;
    const int size = static_cast<int>(file.raw.size());
    const int last = mode == AnalysisMode::Search ? kElementLine : kLastReadLine;
    bool terminated = false;
    int index = 1;
    for (; index <= last && index < size && Raw(file, index) != kQuote; ++index) {
        const std::optional<std::string> line = DecodeLine(file, index, refusal);
        if (!line) return Refused(refusal);
        if (index >= kFirstCommandLine && line->empty()) {
            terminated = true;
            break;
        }
        if (!ReadLine(parsed.record, index, *line, notes, refusal)) return Refused(refusal);
    }

    // The closing quote may end the command list; before it, or at the end of the bytes, the
    // file was cut short.
    const bool pastLimit = index > last;
    if (!terminated && !pastLimit && (index >= size || index < kFirstCommandLine)) {
        notes.push_back(LineLabel(index) + "から先がありません。");
    } else if (!terminated && pastLimit && mode == AnalysisMode::Full) {
        // The staff gives its holder every command as it enters, and a save writes them all: past
        // the last line read, a staff holder's file loses nothing.
        const bool staff = parsed.record.weapon == kStaffEshiMesa;
        if (index >= size)
            notes.push_back(LineLabel(index) + "から先がありません。");
        else if (!IsTerminator(Raw(file, index)) && !staff)
            notes.push_back(LineLabel(index) + "から先のコマンドは読み込みません。");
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
    const FighterLines lines = SplitFighterFile(file.bytes);
    if (!lines.refusal.empty()) return std::nullopt;
    std::string refusal;
    return DecodeLine(lines, 0, refusal);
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
    const FighterLines lines = SplitFighterFile(bytes);
    if (!lines.refusal.empty()) return {{}, "not a fighter file"};

    // Everything after the path is kept up to the empty line that ends the command list, and one
    // more empty line closes it even when the file was cut short inside its commands. A file cut
    // short before its commands stays cut where it was: an empty line there would stand for a
    // missing number and refuse the whole file.
    std::vector<std::string> text{picturePath};
    std::string refusal;
    const int size = static_cast<int>(lines.raw.size());
    for (int index = 1; index <= kLastReadLine && index < size && Raw(lines, index) != kQuote; ++index) {
        std::optional<std::string> line = DecodeLine(lines, index, refusal);
        if (!line) return {{}, "unreadable line " + Num(index)};
        text.push_back(std::move(*line));
        if (index >= kFirstCommandLine && text.back().empty()) break;
    }
    if (text.size() >= static_cast<std::size_t>(kFirstCommandLine)) text.emplace_back();

    // An editor's UTF-8 copy may hold characters CP932 lacks in any line, not only in the path.
    const std::string quoted = QuotedText(text);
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
    std::vector<std::string> lines{picturePath};

    const std::vector<ListEntry>& items = game.form.Item[s].entries;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLastItemLine); ++i)
        lines.push_back(i < items.size() ? EntryLine(items[i]) : std::string(kNoItem));

    AddFieldLines(game.f, slot, lines);

    // The commands between the basic command and the four fixed ones are the fighter's own.
    const std::vector<ListEntry>& commands = game.form.Command[s].entries;
    if (commands.size() >= 6)
        for (std::size_t i = 1; i + 4 < commands.size(); ++i) lines.push_back(EntryLine(commands[i]));
    lines.emplace_back();
    // A line break inside a name or a path would shift every line after it.
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    return QuotedText(lines);
}

} // namespace vk2
