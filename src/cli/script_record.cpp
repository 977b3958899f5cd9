// What the rules showed and sent out while the script ran: the message lines as a player read
// them, the sound effects and the music device's commands, each printed once; and the answers the
// script lets the music device give.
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

struct Record {
    std::string_view name;
    std::string (*take)(Script&);
};

// name, its lines
constexpr std::array<Record, 3> kRecords{{
    {"transcript", TranscriptText},
    {"sounds", SoundsText},
    {"music", MusicText},
}};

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
            throw ScriptError{"print takes transcript, sounds and music on their own, not with " + word};
    std::string lines;
    for (const std::string& word : words) lines += FindRecord(word)->take(script);
    return lines;
}

void MusicAnswerCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "music-answer COMMAND ANSWER");
    script.platform.setMusicAnswer(words[0], words[1]);
}

} // namespace vk2::cli
