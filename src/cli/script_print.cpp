// Script commands that report: printed values and the check on unused random values.
#include <array>
#include <ostream>

#include "cli/script_context.h"
#include "cli/script_fields.h"
#include "core/text.h"
#include "files/entry.h"
#include "game/control_state.h"
#include "game/equipment.h"
#include "model/fighter_fields.h"

namespace vk2::cli {
namespace {

using Printer = std::string (*)(Script&, SlotIndex);

// A per-slot value a print asks for by name, with the function that renders it as text.
struct PrintRow {
    std::string_view name;
    Printer print;
    // RequireSlotHas compares the slot against this count, so a slot equal to or above it throws.
    int slots; // 7 when the preview slot has it, 6 for battle slots only
};

// A message keeps to one output line: line breaks are written as \n.
std::string OneLine(const std::string& text) {
    // Each CR LF pair becomes one \n and a lone LF or CR becomes \n or \r, so "a\r\nb\rc" prints
    // as a\nb\rc with literal backslashes.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            line += "\\n";
            // Skips the LF of the pair just written.
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            line += text[i] == '\n' ? "\\n" : "\\r";
        } else {
            line += text[i];
        }
    }
    return line;
}

// The numbers separated by single spaces, with none trailing: {1, 0, 2} gives "1 0 2".
template <std::size_t N> std::string NumbersText(const std::array<std::uint8_t, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += " ";
        text += Num(values[i]);
    }
    return text;
}

// Visibility, width and back colour of the bar, in that order on one line.
std::string TensionBarText(const Label& bar) {
    return ShownText(bar.visible) + " width " + Num(bar.rect.width) + " colour " + ColourText(bar.backColour);
}

// name, what it prints, slots that have it
constexpr auto kPrintRows = std::to_array<PrintRow>({
    {"hp", [](Script& s, SlotIndex slot) { return s.game.form.HP[slot].text; }, kBattleSlots},
    {"mp", [](Script& s, SlotIndex slot) { return s.game.form.MP[slot].text; }, kBattleSlots},
    {"commands", [](Script& s, SlotIndex slot) { return ListText(s.game.form.Command[slot]); }, kSlots},
    {"items", [](Script& s, SlotIndex slot) { return ListText(ItemList(s.game, slot)); }, kSlots},
    {"message", [](Script& s, SlotIndex slot) { return OneLine(s.game.form.Message[slot].text); },
     kBattleSlots},
    {"cursor",
     [](Script& s, SlotIndex slot) {
         // The cursor reports its visibility and its fore colour.
         const Label& cursor = s.game.form.Cursor[slot];
         return ShownText(cursor.visible) + " " + ColourText(cursor.foreColour);
     },
     kBattleSlots},
    {"mode", [](Script& s, SlotIndex slot) { return s.game.form.Mode[slot].text; }, kBattleSlots},
    {"name", [](Script& s, SlotIndex slot) { return FighterName(s.game.f.filePath[slot]); }, kSlots},
    {"weapon", [](Script& s, SlotIndex slot) { return s.game.f.weapon[slot]; }, kSlots},
    {"accessory", [](Script& s, SlotIndex slot) { return s.game.f.accessory[slot]; }, kSlots},
    {"digits", [](Script& s, SlotIndex slot) { return s.game.f.digitCode[slot]; }, kSlots},
    {"affinity", [](Script& s, SlotIndex slot) { return NumbersText(s.game.f.affinity[slot]); }, kSlots},
    {"weaponElements", [](Script& s, SlotIndex slot) { return NumbersText(s.game.f.weaponElements[slot]); },
     kSlots},
    {"proficiency", [](Script& s, SlotIndex slot) { return NumbersText(s.game.f.proficiency[slot]); },
     kSlots},
    {"frame",
     [](Script& s, SlotIndex slot) {
         // Prints ViewUnder's visibility, then ViewFrame's border style and colour, on one line;
         // frameColour and frameBorder print each ViewFrame part alone.
         const Form& form = s.game.form;
         return ShownText(form.ViewUnder[slot].visible) + " border " + Num(form.ViewFrame[slot].borderStyle) +
                " " + ColourText(form.ViewFrame[slot].borderColour);
     },
     kSlots},
    {"frameColour",
     [](Script& s, SlotIndex slot) { return ColourText(s.game.form.ViewFrame[slot].borderColour); }, kSlots},
    {"frameBorder", [](Script& s, SlotIndex slot) { return Num(s.game.form.ViewFrame[slot].borderStyle); },
     kSlots},
    {"tensionBar", [](Script& s, SlotIndex slot) { return TensionBarText(s.game.form.TGage[slot]); },
     kBattleSlots},
    {"winch",
     [](Script& s, SlotIndex slot) {
         // The caption is quoted so spaces in it stay readable, followed by the enabled state.
         const Button& button = s.game.form.WinCh[slot];
         return Quoted(button.caption) + (button.enabled ? " enabled" : " disabled");
     },
     kBattleSlots},
    {"status", [](Script& s, SlotIndex slot) { return OneLine(s.game.form.Status[slot].text); },
     kBattleSlots},
});

// A window-wide value a print names after "game", rendered without a slot.
struct GameRow {
    std::string_view name;
    std::string (*print)(Script&);
};

// name, what it prints
constexpr auto kGameRows = std::to_array<GameRow>({
    {"background", [](Script& s) { return ColourText(s.game.form.backColour); }},
    {"party", [](Script& s) { return Num(s.game.partySize[0]) + " " + Num(s.game.partySize[1]); }},
    {"unusedRolls", [](Script& s) { return Num(static_cast<std::int64_t>(s.random.unused())); }},
    {"caption", [](Script& s) { return Quoted(s.game.form.caption); }},
    {"ATB",
     [](Script& s) {
         // Prints as "enabled 100 ms" or "disabled 100 ms"; the interval is printed in either
         // state.
         const Timer& timer = s.game.form.ATB;
         return std::string(timer.enabled ? "enabled " : "disabled ") + Num(timer.intervalMs) + " ms";
     }},
    // The two flags the summon and mimic commands keep in Exi: its caption and its visibility.
    {"summonMarker", [](Script& s) { return Quoted(std::string(SummonMarker(s.game))); }},
    {"mimicInProgress", [](Script& s) { return std::string(MimicInProgress(s.game) ? "1" : "0"); }},
    {"focus", [](Script& s) { return FocusText(s.game); }},
});

// slots is a count, so the error names the last valid slot: with 6 slots it reads "hp exists for
// slots 0 to 5 only".
void RequireSlotHas(SlotIndex slot, int slots, std::string_view name) {
    if (slot >= slots)
        throw ScriptError{std::string(name) + " exists for slots 0 to " + Num(slots - 1) + " only"};
}

// The named print rows come first; only a name not among them is looked up as a numeric fighter
// field, which carries its own slot count.
std::string SlotValue(Script& script, SlotIndex slot, const std::string& name) {
    for (const PrintRow& row : kPrintRows) {
        if (row.name != name) continue;
        RequireSlotHas(slot, row.slots, name);
        return row.print(script, slot);
    }
    const FighterField* field = FindFighterField(name, FieldKind::Number);
    if (field == nullptr) throw ScriptError{"unknown field " + name};
    RequireSlotHas(slot, field->slots, name);
    return Num(field->get(script.game.f, slot));
}

// The word after a two-word value ("counter 12", "visible Cursor").
const std::string& Argument(const Words& words, std::size_t& i, std::string_view missing) {
    // Advances i onto the value's word so the caller's loop resumes after it; if no word follows,
    // it throws `missing`.
    if (++i == words.size()) throw ScriptError{std::string(missing)};
    return words[i];
}

// Each word after the slot is one value, printed as "slot S NAME = VALUE" on its own line;
// "counter" and "visible" also consume the next word.
std::string SlotLines(Script& script, SlotIndex slot, const Words& words) {
    const std::string prefix = "slot " + Num(slot) + " ";
    std::string lines;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "counter") {
            const std::string& number = Argument(words, i, "counter needs its number");
            // Counters exist only in battle slots; the slot is checked before the counter number
            // is parsed.
            RequireSlotHas(slot, kBattleSlots, "counter");
            // k must lie in 0 to kCounters - 1.
            const auto k = static_cast<int>(ParseInteger(number, 0, kCounters - 1, "counter"));
            lines += prefix + "counter " + Num(k) + " = " + Num(script.game.f.counter(slot, k)) + "\n";
        } else if (words[i] == "visible") {
            const std::string& control = Argument(words, i, "visible needs a control's name");
            lines += prefix + "visible " + control + " = " +
                     ShownText(SlotControlVisible(script.game, slot, control)) + "\n";
        } else {
            lines += prefix + words[i] + " = " + SlotValue(script, slot, words[i]) + "\n";
        }
    }
    return lines;
}

std::string FieldText(const Game& game, const GameField& field) {
    std::string text;
    // The elements joined by spaces; a scalar field has size 1 and prints one number.
    for (int k = 0; k < field.size; ++k) text += (k > 0 ? " " : "") + Num(field.get(game, k));
    return text;
}

std::string GameValue(Script& script, const std::string& name) {
    // Rows are checked before game fields, so a name in both prints the row's text.
    for (const GameRow& row : kGameRows)
        if (row.name == name) return row.print(script);
    if (const GameField* field = FindGameField(name)) return FieldText(script.game, *field);
    throw ScriptError{"unknown game value " + name};
}

// Same shape as SlotLines but with "game" as the prefix; only "visible" consumes an extra word.
std::string GameLines(Script& script, const Words& words) {
    std::string lines;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "visible") {
            const std::string& control = Argument(words, i, "visible needs a control's name");
            lines += "game visible " + control + " = " +
                     ShownText(WindowControlVisible(script.game, control)) + "\n";
        } else {
            lines += "game " + words[i] + " = " + GameValue(script, words[i]) + "\n";
        }
    }
    return lines;
}

std::string MenuLines(Script& script, const Words& words) {
    RequireWords(words, 2, 3, "print menu NAME [INDEX]");
    // Without an index the item is looked up with -1, the unindexed form MenuLine expects.
    const int index =
        words.size() == 3 ? static_cast<int>(ParseInteger(words[2], 0, INT32_MAX, "menu index")) : -1;
    return MenuLine(script.game, words[1], index) + "\n";
}

// Everything a print writes is gathered first, so a bad value stops it before any line is out.
std::string PrintLines(Script& script, const Words& words) {
    // Records and panel records are recognised before the usage check, so a single word can ask
    // for them; anything else needs a target and at least one value.
    if (!words.empty() && IsRecord(words[0])) return TakeRecords(script, words);
    if (words.size() == 1 && IsPanelRecord(words[0])) return PanelLines(script, words[0]);
    RequireWords(
        words, 2, SIZE_MAX,
        "print SLOT|game WHAT... | print transcript|sounds|music|dialogs | print menu NAME [INDEX] | "
        "print control NAME [INDEX] WHAT... | print settings|recent|browser");
    if (words[0] == "game") return GameLines(script, words);
    if (words[0] == "menu") return MenuLines(script, words);
    if (words[0] == "control") return ControlLines(script, words);
    // Any other first word is read as a slot, up to the preview slot.
    return SlotLines(script, ParseSlot(words[0], kPreviewSlot), words);
}

} // namespace

void PrintCommand(Script& script, const Words& words) {
    script.out << PrintLines(script, words);
}

void ExpectUnusedRollsCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "expect-unused-rolls N");
    // A negative count or one above INT32_MAX is a parse error, not a failed check.
    const auto expected = ParseInteger(words[0], 0, INT32_MAX, "the number of rolls");
    const auto unused = static_cast<std::int64_t>(script.random.unused());
    // A mismatch throws with kScriptCheckFailed along with its message, which the usage errors
    // above do not pass.
    if (unused != expected)
        throw ScriptError{Num(unused) + " random values unused, expected " + Num(expected),
                          kScriptCheckFailed};
}

} // namespace vk2::cli
