// What the rules showed and sent out while the script ran: the message lines as a player read
// them, the sound effects, the music device's commands and the message boxes, each printed once;
// and the answers the script lets the music device give.
#include <array>

#include "cli/script_context.h"
#include "core/text.h"

namespace vk2::cli {
namespace {

constexpr std::string_view kNothing = " = (none)\n";

std::string TranscriptText(Script& script) {
    std::string text;
    for (const ShownLine& line : script.platform.takeLines())
        text += "[" + Num(line.slot) + "] " + Escaped(line.text) + "\n";
    return text.empty() ? "transcript" + std::string(kNothing) : text;
}

std::string SoundsText(Script& script) {
    std::string numbers;
    for (const int sound : script.platform.takeSounds()) numbers += " " + Num(sound);
    return numbers.empty() ? "sounds" + std::string(kNothing) : "sounds =" + numbers + "\n";
}

std::string MusicText(Script& script) {
    std::string text;
    for (const MusicExchange& exchange : script.platform.takeMusic()) {
        text += "music " + Quoted(exchange.command);
        if (!exchange.answer.empty()) text += " -> " + Quoted(exchange.answer);
        text += "\n";
    }
    return text.empty() ? "music" + std::string(kNothing) : text;
}

std::string_view IconName(MessageIcon icon) {
    static constexpr auto kNames =
        std::to_array<std::string_view>({"none", "information", "warning", "error", "question"});
    return kNames[static_cast<std::size_t>(icon)];
}

std::string_view ButtonsName(MessageButtons buttons) {
    static constexpr auto kNames = std::to_array<std::string_view>({"ok", "okcancel", "yesno"});
    return kNames[static_cast<std::size_t>(buttons)];
}

std::string_view AnswerName(MessageAnswer answer) {
    static constexpr auto kNames = std::to_array<std::string_view>({"ok", "cancel", "yes", "no"});
    return kNames[static_cast<std::size_t>(answer)];
}

// Each box with its title, icon, buttons and text, and the answer it got: with nobody to press a
// button, the one that changes nothing.
std::string DialogsText(Script& script) {
    std::string text;
    for (const MessageRequest& box : script.platform.takeMessageBoxes())
        text += "dialog " + Quoted(box.title) + " " + std::string(IconName(box.icon)) + " " +
                std::string(ButtonsName(box.buttons)) + " " + Quoted(box.text) + " -> " +
                std::string(AnswerName(DeclinedAnswer(box.buttons))) + "\n";
    return text.empty() ? "dialogs" + std::string(kNothing) : text;
}

struct Record {
    std::string_view name;
    std::string (*take)(Script&);
};

// name, its lines
constexpr auto kRecords = std::to_array<Record>({
    {"transcript", TranscriptText},
    {"sounds", SoundsText},
    {"music", MusicText},
    {"dialogs", DialogsText},
});

const Record* FindRecord(std::string_view name) {
    for (const Record& record : kRecords)
        if (record.name == name) return &record;
    return nullptr;
}

} // namespace

bool IsRecord(const std::string& word) {
    return FindRecord(word) != nullptr;
}

std::string TakeRecords(Script& script, const Words& words) {
    for (const std::string& word : words)
        if (!IsRecord(word))
            throw ScriptError{"print takes transcript, sounds, music and dialogs on their own, not with " +
                              word};
    std::string lines;
    for (const std::string& word : words) lines += FindRecord(word)->take(script);
    return lines;
}

void MusicAnswerCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "music-answer COMMAND ANSWER");
    script.platform.setMusicAnswer(words[0], words[1]);
}

} // namespace vk2::cli
