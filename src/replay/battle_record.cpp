/*
 * Turns a BattleRecord into its text and reads that text back, refusing any record that breaks the
 * form the writer keeps. Writing goes from WriteRecord through WriteStart, InputLine, AnswerLine
 * and WriteOutcome; reading goes from ReadRecord through ReadHeader, ReadStart (with ReadSlot and
 * ReadField), ReadInput, ReadAnswer and ReadEnding in the same order, each taking its lines from
 * one Lines cursor. Enum values are written as words from tables indexed by the enum, so each
 * table must keep its enum's order. Every reading problem throws a Refusal, which ReadRecord alone
 * catches and turns into the error text.
 */
#include "replay/battle_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/text.h"
#include "core/text_file.h"
#include "form/menus.h"
#include "form/version.h"
#include "model/fighter_fields.h"

namespace vk2::replay {
namespace {

// The record's first keyword and its last line; ReadRecord requires both, so a record that stops
// early never passes.
constexpr std::string_view kFormatLine = "vellumark2-replay";
constexpr std::string_view kLastLine = "end-of-record";

// Names as the record writes them, in the order of their enums.
constexpr auto kEventNames = std::to_array<std::string_view>(
    {"Click", "DoubleClick", "MouseMove", "MouseUp", "KeyPress", "Change", "Drop"});
// Follows RecordedInput::Kind (Control, Menu, OpenMenu); the reader casts the matched index
// straight back to the enum.
constexpr auto kInputKinds = std::to_array<std::string_view>({"control", "menu", "open"});
// Follows PlatformAnswer::Kind: MessageBox, OpenFile, Picture, ActiveWindow, Music, Progress.
constexpr auto kAnswerKinds =
    std::to_array<std::string_view>({"box", "file", "picture", "active", "music", "progress"});
constexpr auto kButtonNames = std::to_array<std::string_view>({"Ok", "Cancel", "Yes", "No"});
constexpr auto kPictureStatuses = std::to_array<std::string_view>({"ok", "too-large", "failed"});
// Not an enum: the reader stores the matched word itself in BattleOutcome::ending, so these must
// be the words EndingWord returns.
constexpr auto kEndings = std::to_array<std::string_view>({"left", "right", "none", "turn-limit"});
// The boxes of a slot whose texts the rules read.
constexpr auto kBoxNames = std::to_array<std::string_view>({"HP", "MP", "Mode"});

// Indexes the table by the enum's value, so it holds only while the table follows the enum from
// zero; PlatformAnswer::Kind::Picture, value 2, gives "picture".
template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum e) {
    return names[static_cast<std::size_t>(e)];
}

// Lowercase hex with no prefix and no leading zeros, e.g. 255 gives "ff", which is what the
// reader's base-16 from_chars accepts back.
std::string Hex(std::uint64_t n) {
    // Sixteen hex digits hold any 64-bit value; to_chars writes no terminator, so the length comes
    // from the returned end pointer.
    std::array<char, 17> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), n, 16).ptr;
    return std::string(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// Writes the lines in the exact order ReadStart and ReadSlot take them; any reordering here makes
// every written record unreadable.
void WriteStart(const BattleStart& start, std::string& out) {
    // The unsigned random state and field colour go through std::to_string, the other settings
    // through Num.
    out += "random " + std::to_string(start.randomState) + "\n";
    out += "party " + Num(start.partySize[0]) + " " + Num(start.partySize[1]) + "\n";
    out += "herbs " + Num(start.comboSetting) + "\n";
    out += "speed " + Num(start.speed) + "\n";
    out += "effect " + Num(start.fieldEffectTurns) + " " + std::to_string(start.fieldColour) + "\n";
    for (const auto& [name, index] : start.checkedMenuItems)
        out += "checked " + name + " " + Num(index) + "\n";
    for (const SlotStart& slot : start.slots) {
        out += "slot " + Num(slot.slot) + " " + Num(slot.row) + "\n";
        if (slot.fallen) out += "fallen\n";
        // The fighter file goes out line by line without line ends; the reader appends CR LF to
        // each line it takes.
        const std::vector<std::string_view> lines = SplitLines(slot.fighterText);
        // The count tells the reader how many raw lines belong to the file, since a file line may
        // begin with any keyword.
        out += "file " + Num(static_cast<int>(lines.size())) + "\n";
        for (const std::string_view line : lines) out += std::string(line) + "\n";
        // Each value is the rest of its line; CaptureSlot refuses values holding a line break, so
        // each stays on one line.
        for (const auto& [name, value] : slot.fields) out += "field " + name + " " + value + "\n";
        for (const auto& [name, text] : slot.boxes) out += "box " + name + " " + text + "\n";
    }
}

// Writes only as many fields as the kind uses: a menu's drop-down has a name, a menu item adds its
// index, a control adds its event and value.
std::string InputLine(const RecordedInput& input) {
    std::string line =
        "input " + Num(input.tick) + " " + std::string(NameOf(kInputKinds, input.kind)) + " " + input.name;
    if (input.kind == RecordedInput::Kind::OpenMenu) return line;
    line += " " + Num(input.index);
    if (input.kind == RecordedInput::Kind::Menu) return line;
    line += " " + std::string(NameOf(kEventNames, input.event)) + " " + Num(input.args.value);
    // The path goes last because it is a text field that takes the rest of the line and may hold
    // blanks.
    if (input.event == ControlEvent::Drop) line += " " + input.args.path;
    return line;
}

std::string AnswerLine(const PlatformAnswer& answer) {
    std::string line = "answer " + Num(answer.tick) + " " + Num(answer.count) + " " +
                       std::string(NameOf(kAnswerKinds, answer.kind)) + " ";
    // Every branch but Picture returns here; a picture's status, size and samples follow the
    // switch.
    switch (answer.kind) {
    case PlatformAnswer::Kind::MessageBox:
        return line + std::string(NameOf(kButtonNames, answer.button));
    case PlatformAnswer::Kind::OpenFile:
    case PlatformAnswer::Kind::Music:
        return line + answer.text;
    case PlatformAnswer::Kind::ActiveWindow:
        return line + (answer.active ? "1" : "0");
    case PlatformAnswer::Kind::Progress:
        return line + (answer.goOn ? "1" : "0");
    case PlatformAnswer::Kind::Picture:
        break;
    }
    const LoadedPicture& picture = answer.picture;
    line += std::string(NameOf(kPictureStatuses, picture.status)) + " " + Num(picture.width) + " " +
            Num(picture.height);
    // No sample count is written: the reader fills exactly as many samples as LoadedPicture holds.
    for (const Colour colour : picture.samples) line += " " + std::to_string(colour);
    // The error text stays last; when empty the line ends in one blank, which the reader takes as
    // an empty text.
    return line + " " + picture.error;
}

// Checks, the end line, survivors, then the checksum: the order ReadEnding expects.
void WriteOutcome(const BattleOutcome& outcome, std::string& out) {
    for (const auto& [tick, checksum] : outcome.checks)
        out += "check " + Num(tick) + " " + Hex(checksum) + "\n";
    out += "end " + Num(outcome.ticks) + " " + outcome.ending + "\n";
    for (const auto& [slot, hp] : outcome.survivors) out += "survivor " + Num(slot) + " " + hp + "\n";
    out += "checksum " + Hex(outcome.checksum) + "\n";
}

// The controls and menus a record may name: a new game's, laid out once for every record read.
const Form& NewGameForm() {
    // Built on first call and shared by every later read, so a record is checked against the
    // controls and menus of a new game.
    static const Form form;
    return form;
}

// A refusal: the line it stands on (from 1) and what is wrong.
struct Refusal {
    std::size_t line;
    std::string what;
};

// The record's lines, read front to back. Each line is a keyword, then fields split by one blank;
// a text field takes the rest of its line.
class Lines {
  public:
    // The views kept in lines_ point into `text`, so the text must outlive this object, as it does
    // inside ReadRecord.
    explicit Lines(std::string_view text) {
        if (text.empty()) throw Refusal{1, "the record is empty"};
        // The refusal names the last line, whose number is the count of line ends plus one.
        if (text.back() != '\n')
            throw Refusal{static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                          "the record is cut short: its last line has no end"};
        // Drops the final line end so the split yields no empty line after it: "a\nb\n" becomes
        // "a\nb", then the lines "a" and "b".
        text.remove_suffix(1);
        lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        std::size_t from = 0;
        while (true) {
            const std::size_t end = text.find('\n', from);
            lines_.push_back(text.substr(from, end == std::string_view::npos ? text.npos : end - from));
            if (end == std::string_view::npos) break;
            from = end + 1;
        }
    }

    // The 1-based number of the next line; just after take(), number() - 1 is the line taken,
    // which the readers use in their refusals.
    std::size_t number() const { return at_ + 1; }
    bool done() const { return at_ >= lines_.size(); }
    // Whether the next line starts with `keyword`.
    bool next(std::string_view keyword) const {
        if (done()) return false;
        const std::string_view line = lines_[at_];
        // The keyword must be a whole word: "checksum ab" does not match "check", and
        // "end-of-record" does not match "end", because the character after the keyword is not a
        // blank.
        return line.starts_with(keyword) && (line.size() == keyword.size() || line[keyword.size()] == ' ');
    }
    // Takes the next line, which must start with `keyword`; the fields follow.
    void take(std::string_view keyword) {
        if (done())
            throw Refusal{number(), "the record is cut short: \"" + std::string(keyword) + "\" expected"};
        if (!next(keyword))
            throw Refusal{number(), "\"" + std::string(keyword) + "\" expected, found \"" +
                                        std::string(lines_[at_].substr(0, 40)) + "\""};
        // The fields begin after the keyword and one blank; min keeps a line that is only the
        // keyword from reading past its end, leaving no fields.
        rest_ = lines_[at_].substr(std::min(keyword.size() + 1, lines_[at_].size()));
        ++at_;
    }
    // A whole line as it stands (a fighter file's line).
    std::string_view raw() {
        if (done()) throw Refusal{number(), "the record is cut short inside a fighter file"};
        // Not split into fields, so a fighter file's line may hold anything, a keyword included.
        return lines_[at_++];
    }
    // The next field of the line taken.
    std::string_view field(std::string_view what) {
        // After take(), at_ equals the 1-based number of the line taken, so field refusals name
        // that line.
        if (rest_.empty()) throw Refusal{at_, std::string(what) + " is missing"};
        const std::size_t blank = rest_.find(' ');
        const std::string_view word = rest_.substr(0, blank);
        // Splits on one blank only; two blanks in a row yield an empty word, which any number or
        // choice then refuses.
        rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
        return word;
    }
    // Takes everything left, blanks included, and empties rest_, so a finish() after it always
    // passes.
    std::string text() { return std::string(std::exchange(rest_, {})); }
    template <typename Int> Int number(std::string_view what, Int low, Int high, int base = 10) {
        const std::string_view word = field(what);
        Int n{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n, base);
        // The whole word must parse and land in the range: "12x" stops at the x and "-1" fails for
        // an unsigned type; base 16 takes the lowercase digits Hex writes, without a prefix.
        if (error != std::errc() || end != word.data() + word.size() || n < low || n > high)
            throw Refusal{at_, std::string(what) + " \"" + std::string(word) + "\" is not a number from " +
                                   std::to_string(low) + " to " + std::to_string(high)};
        return n;
    }
    // A plain int overload for calls whose bounds differ in type, such as int16_t's max beside 0,
    // where the template could not deduce one Int.
    int number(std::string_view what, int low, int high) { return number<int>(what, low, high); }
    template <std::size_t N>
    std::size_t choice(std::string_view what, const std::array<std::string_view, N>& names) {
        const std::string_view word = field(what);
        const auto it = std::find(names.begin(), names.end(), word);
        if (it == names.end())
            throw Refusal{at_, "unknown " + std::string(what) + " \"" + std::string(word) + "\""};
        return static_cast<std::size_t>(it - names.begin());
    }
    // Nothing may follow the fields read.
    void finish() {
        // A refused line is shown cut to 40 characters.
        if (!rest_.empty())
            throw Refusal{at_, "unexpected \"" + std::string(rest_.substr(0, 40)) + "\" at the end"};
    }

  private:
    // Views into the text the constructor got.
    std::vector<std::string_view> lines_;
    // The index of the next line to take.
    std::size_t at_ = 0;
    // The unread fields of the line last taken.
    std::string_view rest_;
};

void ReadHeader(Lines& lines, BattleRecord& record) {
    lines.take(kFormatLine);
    // Any non-negative format is read first, so a different format gets this message naming both
    // numbers rather than a range refusal.
    const int format = lines.number("the format", 0, std::numeric_limits<int>::max());
    if (format != kRecordFormat)
        throw Refusal{1, "the record's format is " + Num(format) + ", this game reads format " +
                             Num(kRecordFormat)};
    lines.finish();
    lines.take("game");
    record.gameVersion = lines.text();
    if (record.gameVersion != ProgramVersion())
        throw Refusal{2, "the record was made by version " + record.gameVersion +
                             " of the game, this is version " + std::string(ProgramVersion())};
}

// Checks a value against its field's kind and limits and keeps it as normalised text: a Number
// written "007" is stored as "7".
void ReadField(Lines& lines, SlotStart& slot) {
    lines.take("field");
    const std::string name(lines.field("the field's name"));
    const FighterField* field = FindFighterField(name);
    if (field == nullptr) throw Refusal{lines.number() - 1, "the fighter has no field \"" + name + "\""};
    std::string value;
    switch (field->kind) {
    case FieldKind::Text:
        value = lines.text();
        break;
    case FieldKind::Number:
        value = std::to_string(lines.number<std::int64_t>(name, field->min, field->max));
        break;
    case FieldKind::Bytes:
    case FieldKind::Counters:
        // Exactly `size` numbers from 0 to 255: fewer are refused as missing, more by finish().
        for (int k = 0; k < field->size; ++k) value += (k == 0 ? "" : " ") + Num(lines.number(name, 0, 255));
        break;
    }
    lines.finish();
    slot.fields.emplace_back(name, std::move(value));
}

// Slots must rise strictly: after slot 2 the next must be at least 3, so a repeated or lower slot
// is refused by the range.
void ReadSlot(Lines& lines, BattleStart& start) {
    lines.take("slot");
    SlotStart slot;
    const SlotIndex lowest = start.slots.empty() ? 0 : start.slots.back().slot + 1;
    slot.slot = lines.number("the slot", lowest, kBattleSlots - 1);
    slot.row = lines.number("the row", 0, 1);
    lines.finish();
    // The optional fallen line comes straight after the slot line.
    if (lines.next("fallen")) {
        lines.take("fallen");
        lines.finish();
        slot.fallen = true;
    }
    lines.take("file");
    // At least one and at most 4096 raw lines follow; each regains the CR LF that SlotStart's
    // fighter text keeps.
    const int count = lines.number("the fighter file's line count", 1, 4096);
    lines.finish();
    for (int k = 0; k < count; ++k) slot.fighterText += std::string(lines.raw()) + std::string(kCrLf);
    while (lines.next("field")) ReadField(lines, slot);
    while (lines.next("box")) {
        lines.take("box");
        // Only the names in kBoxNames; the box's text takes the rest of its line.
        const std::size_t box = lines.choice("box", kBoxNames);
        slot.boxes.emplace_back(kBoxNames[box], lines.text());
    }
    start.slots.push_back(std::move(slot));
}

// The settings lines come in a fixed order, and their ranges keep the values within the narrower
// types RestoreStart casts them to: a party of 1 to 3, field effect turns up to 255, the herb
// setting up to int16_t's max.
void ReadStart(Lines& lines, BattleStart& start) {
    lines.take("random");
    start.randomState = lines.number<std::uint64_t>("the random state", 0, UINT64_MAX);
    lines.finish();
    lines.take("party");
    start.partySize = {lines.number("the left party", 1, 3), lines.number("the right party", 1, 3)};
    lines.finish();
    lines.take("herbs");
    start.comboSetting = lines.number("the herb setting", 0, std::numeric_limits<std::int16_t>::max());
    lines.finish();
    lines.take("speed");
    start.speed = lines.number("the speed", 0, 1000);
    lines.finish();
    lines.take("effect");
    start.fieldEffectTurns = lines.number("the field effect's turns", 0, 255);
    start.fieldColour = lines.number<std::uint32_t>("the field colour", 0, UINT32_MAX);
    lines.finish();
    // Checked items are looked up on the new game's menus; a name and index that form no item are
    // refused.
    const MenuBar& menus = NewGameForm().menus;
    while (lines.next("checked")) {
        lines.take("checked");
        std::string name(lines.field("the menu item"));
        const int index = lines.number("the menu item's index", -1, 99);
        lines.finish();
        if (menus.find(name, index) == nullptr)
            throw Refusal{lines.number() - 1, "the game has no menu item " + name + "(" + Num(index) + ")"};
        start.checkedMenuItems.emplace_back(std::move(name), index);
    }
    while (lines.next("slot")) ReadSlot(lines, start);
}

// Whether the event tables name the control: a record names no other.
bool IsControlWithEvents(std::string_view name) {
    // Built once on first call and kept for every later read.
    static const std::vector<std::string_view> names = ControlsWithEvents();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A tick may repeat but never go back.
int ReadTick(Lines& lines, int earliest) {
    // Repeats pass and only a lower tick is refused: inputs at ticks 5, 5, 7 pass, 5 then 4 does
    // not. Checks pass the last tick plus one, so theirs rise strictly.
    const int tick = lines.number("the tick", 0, std::numeric_limits<int>::max());
    if (tick < earliest)
        throw Refusal{lines.number() - 1,
                      "tick " + Num(tick) + " comes after tick " + Num(earliest) + ": the ticks go back"};
    return tick;
}

void ReadInput(Lines& lines, BattleRecord& record, const Form& form) {
    const MenuBar& menus = form.menus;
    lines.take("input");
    // The line just taken, kept for the refusals that come after its fields are read.
    const std::size_t at = lines.number() - 1;
    RecordedInput input;
    input.tick = ReadTick(lines, record.inputs.empty() ? 0 : record.inputs.back().tick);
    input.kind = static_cast<RecordedInput::Kind>(lines.choice("input", kInputKinds));
    input.name = std::string(lines.field("the name"));
    if (input.kind == RecordedInput::Kind::OpenMenu) {
        if (menus.findMenu(input.name) == nullptr) throw Refusal{at, "the game has no menu " + input.name};
    } else {
        // A menu's drop-down has no index; every other input has one from -1 to 99.
        input.index = lines.number("the index", -1, 99);
    }
    if (input.kind == RecordedInput::Kind::Menu && menus.find(input.name, input.index) == nullptr)
        throw Refusal{at, "the game has no menu item " + input.name + "(" + Num(input.index) + ")"};
    if (input.kind == RecordedInput::Kind::Control) {
        input.event = static_cast<ControlEvent>(lines.choice("event", kEventNames));
        if (!IsControlWithEvents(input.name)) throw Refusal{at, "unknown control \"" + input.name + "\""};
        const ControlId id{input.name, input.index};
        // The main form is accepted by its name alone; any other control must have a place on the
        // new game's form at that index.
        if (id != kMainForm && !FindPlace(form, id))
            throw Refusal{at, "the game has no control " + ControlText(id)};
        input.args.value =
            lines.number("the value", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (input.event == ControlEvent::Drop) input.args.path = lines.text();
    }
    lines.finish();
    record.inputs.push_back(std::move(input));
}

// Reads the fields AnswerLine writes for each kind; ticks may repeat but not go back, and the
// count is at least 1.
void ReadAnswer(Lines& lines, BattleRecord& record) {
    lines.take("answer");
    PlatformAnswer answer;
    answer.tick = ReadTick(lines, record.answers.empty() ? 0 : record.answers.back().tick);
    answer.count = lines.number("the count", 1, std::numeric_limits<int>::max());
    answer.kind = static_cast<PlatformAnswer::Kind>(lines.choice("answer", kAnswerKinds));
    switch (answer.kind) {
    case PlatformAnswer::Kind::MessageBox:
        answer.button = static_cast<MessageAnswer>(lines.choice("button", kButtonNames));
        break;
    case PlatformAnswer::Kind::OpenFile:
    case PlatformAnswer::Kind::Music:
        answer.text = lines.text();
        break;
    case PlatformAnswer::Kind::ActiveWindow:
        answer.active = lines.number("the active window", 0, 1) == 1;
        break;
    case PlatformAnswer::Kind::Progress:
        answer.goOn = lines.number("the progress answer", 0, 1) == 1;
        break;
    case PlatformAnswer::Kind::Picture: {
        LoadedPicture& picture = answer.picture;
        picture.status = static_cast<PictureStatus>(lines.choice("picture status", kPictureStatuses));
        picture.width = lines.number("the width", 0, std::numeric_limits<int>::max());
        picture.height = lines.number("the height", 0, std::numeric_limits<int>::max());
        // Fills every sample LoadedPicture holds, each from 0 to 0xFFFFFF, then the error text as
        // the rest of the line.
        for (Colour& colour : picture.samples) colour = lines.number<Colour>("a sample colour", 0, 0xFFFFFF);
        picture.error = lines.text();
        break;
    }
    }
    lines.finish();
    record.answers.push_back(std::move(answer));
}

void ReadEnding(Lines& lines, BattleOutcome& outcome) {
    while (lines.next("check")) {
        lines.take("check");
        // One past the last check's tick, so two checks never share a tick.
        const int earliest = outcome.checks.empty() ? 0 : outcome.checks.back().first + 1;
        const int tick = ReadTick(lines, earliest);
        outcome.checks.emplace_back(tick, lines.number<std::uint64_t>("the checksum", 0, UINT64_MAX, 16));
        lines.finish();
    }
    lines.take("end");
    outcome.ticks = lines.number("the ticks", 0, std::numeric_limits<int>::max());
    // Stores the table's own word, so the ending is always one of kEndings.
    outcome.ending = kEndings[lines.choice("ending", kEndings)];
    lines.finish();
    while (lines.next("survivor")) {
        lines.take("survivor");
        // Survivor slots are range-checked only; their order and repeats are not.
        const SlotIndex slot = lines.number("the slot", 0, kBattleSlots - 1);
        outcome.survivors.emplace_back(slot, lines.text());
    }
    lines.take("checksum");
    outcome.checksum = lines.number<std::uint64_t>("the checksum", 0, UINT64_MAX, 16);
    lines.finish();
}

// Every tick the record names lies within the battle's ticks.
void CheckTicksWithin(const BattleRecord& record) {
    // Each list's ticks never fall, so its last tick is its largest; an empty list counts as 0,
    // which never exceeds the ticks read.
    const int last = std::max({record.inputs.empty() ? 0 : record.inputs.back().tick,
                               record.answers.empty() ? 0 : record.answers.back().tick,
                               record.outcome.checks.empty() ? 0 : record.outcome.checks.back().first});
    if (last > record.outcome.ticks)
        throw Refusal{0, "tick " + Num(last) + " lies beyond the battle's " + Num(record.outcome.ticks) +
                             " ticks"};
}

bool Alike(const PlatformAnswer& a, const PlatformAnswer& b) {
    const LoadedPicture& p = a.picture;
    const LoadedPicture& q = b.picture;
    // Compares every field but the count, including those the kind does not use, so they must stay
    // at their defaults for answers to merge.
    return a.tick == b.tick && a.kind == b.kind && a.button == b.button && a.text == b.text &&
           a.active == b.active && a.goOn == b.goOn && p.status == q.status && p.width == q.width &&
           p.height == q.height && p.samples == q.samples && p.error == q.error;
}

} // namespace

void AddAnswer(std::vector<PlatformAnswer>& answers, PlatformAnswer answer) {
    // Merges only while the sum stays within int: a last count of 3 plus 1 gives 4, but a sum past
    // the int maximum starts a new entry instead.
    if (!answers.empty() && Alike(answers.back(), answer) &&
        answers.back().count <= std::numeric_limits<int>::max() - answer.count) {
        answers.back().count += answer.count;
        return;
    }
    answers.push_back(std::move(answer));
}

std::string WriteRecord(const BattleRecord& record) {
    // Every line ends in a single line feed, so the reader's check for a final line end passes.
    std::string out = std::string(kFormatLine) + " " + Num(kRecordFormat) + "\n";
    out += "game " + record.gameVersion + "\n";
    WriteStart(record.start, out);
    for (const RecordedInput& input : record.inputs) out += InputLine(input) + "\n";
    for (const PlatformAnswer& answer : record.answers) out += AnswerLine(answer) + "\n";
    WriteOutcome(record.outcome, out);
    return out + std::string(kLastLine) + "\n";
}

// Reads in the writer's order: all inputs come before all answers, so an input after an answer is
// refused where the "end" line is expected.
ReadOutcome ReadRecord(std::string_view text) {
    try {
        Lines lines(text);
        BattleRecord record;
        ReadHeader(lines, record);
        ReadStart(lines, record.start);
        while (lines.next("input")) ReadInput(lines, record, NewGameForm());
        while (lines.next("answer")) ReadAnswer(lines, record);
        ReadEnding(lines, record.outcome);
        // The last line must be exactly the end marker, with nothing after it on the line or after
        // it in the text.
        lines.take(kLastLine);
        lines.finish();
        if (!lines.done()) throw Refusal{lines.number(), "lines follow the end of the record"};
        // Runs only after the whole record is read, since the battle's tick count comes near its
        // end.
        CheckTicksWithin(record);
        return {std::move(record), {}};
    } catch (const Refusal& refusal) {
        // Success returns the record with an empty error; a refusal returns no record and its
        // text, prefixed with its line unless that is 0.
        return {std::nullopt, refusal.line == 0
                                  ? refusal.what
                                  : "line " + Num(static_cast<int>(refusal.line)) + ": " + refusal.what};
    }
}

} // namespace vk2::replay
