/*
 * Resets a context that is reused across scripts, keeps the normalised folder used for printed
 * paths, and reads and formats script arguments. Each parser turns one word into a checked value
 * or throws ScriptError. The error's reason names the argument and, for a range, both bounds. The
 * formatters escape control bytes and quote text, so each printed record stays on one line.
 */
#include "cli/script_context.h"

#include <charconv>
#include <cmath>

#include "core/text.h"
#include "files/entry.h"

namespace vk2::cli {

// The scratch folder and the files in it go first. The new folder is set last; shownFolder notices
// the change on its next call because its cache is keyed by the folder's text.
void Script::reset(std::filesystem::path where) {
    scratch.remove();
    platform.reset();
    random = ScriptedRandom{};
    game.reset();
    folder = std::move(where);
}

const std::string& Script::shownFolder() const {
    // The cached text is keyed by the folder's native string, so a folder of a/./b is normalised
    // to a/b once and then reused until the folder changes.
    if (shownFor_ != folder.native()) {
        shownFolder_ = folder.lexically_normal().string();
        shownFor_ = folder.native();
    }
    return shownFolder_;
}

std::int64_t ParseInteger(const std::string& word, std::int64_t lo, std::int64_t hi, std::string_view what) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    // from_chars takes no leading plus sign or blanks, so +5 or an empty word gets the
    // whole-number message.
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    // An overflow is reported as out of range only when every character was consumed: a run of
    // twenty nines gets the range message, but 99x gets the whole-number one.
    if (problem == std::errc::result_out_of_range && stop == end)
        throw ScriptError{std::string(what) + " " + word + " is out of range: it must be " + Num(lo) +
                          " to " + Num(hi)};
    if (problem != std::errc() || stop != end)
        throw ScriptError{std::string(what) + " must be a whole number, not \"" + word + "\""};
    if (value < lo || value > hi)
        throw ScriptError{std::string(what) + " must be " + Num(lo) + " to " + Num(hi) + ", not " + word};
    return value;
}

double ParseReal(const std::string& word, std::string_view what) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    if (problem == std::errc::result_out_of_range && stop == end)
        throw ScriptError{std::string(what) + " " + word + " is out of range"};
    if (problem != std::errc() || stop != end)
        throw ScriptError{std::string(what) + " must be a number, not \"" + word + "\""};
    // from_chars accepts inf and nan, so this check is what refuses them.
    if (!std::isfinite(value)) throw ScriptError{std::string(what) + " must be a finite number, not " + word};
    return value;
}

SlotIndex ParseSlot(const std::string& word, SlotIndex last) {
    return static_cast<SlotIndex>(ParseInteger(word, 0, last, "slot"));
}

int ParseEntry(const ListBox& list, const std::string& word) {
    // Exact text wins over an index: in a list whose first entry reads 3, the word 3 picks that
    // entry and not entry 3.
    if (const int index = list.find(word); index >= 0) return index;
    // Only plain digits count as an index, so -1 or +1 falls through to the no-entry error.
    if (list.count() > 0 && !word.empty() && word.find_first_not_of("0123456789") == std::string::npos)
        return static_cast<int>(ParseInteger(word, 0, list.count() - 1, "entry index"));
    throw ScriptError{"no entry " + word + " in the list"};
}

std::optional<std::pair<std::string, std::string>> SplitIndexedName(const std::string& word) {
    const std::size_t open = word.find('[');
    // View[2] gives View and 2, and View[] gives View and an empty word. A word with no [ or no
    // closing ] gives no value.
    if (open == std::string::npos || word.back() != ']') return std::nullopt;
    return std::pair{word.substr(0, open), word.substr(open + 1, word.size() - open - 2)};
}

std::optional<int> ParseRow(const std::string& word) {
    if (word == "front") return kFrontRow;
    if (word == "back") return kBackRow;
    if (word == "auto") return std::nullopt;
    throw ScriptError{"row must be front, back or auto, not \"" + word + "\""};
}

std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Quoted(std::string_view text) {
    return "\"" + Escaped(text) + "\"";
}

std::string ShownText(bool visible) {
    return visible ? "shown" : "hidden";
}

std::string ColourText(Colour c) {
    return Num(RedOf(c)) + "," + Num(GreenOf(c)) + "," + Num(BlueOf(c));
}

// Entries in brackets with their numbers; the selected one is marked with ">".
std::string ListText(const ListBox& list) {
    if (list.entries.empty()) return "(none)";
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        const ListEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (i > 0) text += " ";
        // The marker goes inside the bracket, so a selected entry prints as [>text number].
        text += i == list.selected ? "[>" : "[";
        text += entry.text + " " + Num(entry.number) + "]";
    }
    return text;
}

void RequireWords(const Words& words, std::size_t min, std::size_t max, std::string_view usage) {
    if (words.size() < min || words.size() > max) throw ScriptError{"usage: " + std::string(usage)};
}

} // namespace vk2::cli
