/*
 * Turns one line of music command text into a MusicCommand. Tokenize splits the line, then
 * ParseMusicCommand dispatches on the lowercased first word to ParseOpen, ParsePlay or
 * ParseStatus, and handles stop and close itself. The second word names the device and,
 * lowercased, becomes the alias; open also keeps its original case as the path and may replace the
 * alias. An unknown word, a missing argument or an unclosed quote yields no command at all, never
 * a partial one.
 */
#include "sound/music_command.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace vk2 {
namespace {

// quoted keeps a word in quotes from ever matching a keyword or a number.
struct Token {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Words split at blanks; a double-quoted word keeps its blanks. An unclosed quote spoils the line.
std::optional<std::vector<Token>> Tokenize(std::string_view text) {
    // For example, open "my song.mid" alias bg gives open, my song.mid (quoted), alias and bg. A
    // quote opens only at the start of a word, so ab"c stays one plain word, and "" gives an empty
    // quoted word.
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            tokens.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        tokens.push_back({std::string(text.substr(i, end - i)), false});
        i = end;
    }
    return tokens;
}

// from_chars must consume the whole word: "1500" gives 1500, while "15s" and a value too large for
// 64 bits are refused.
std::optional<std::int64_t> ParseMilliseconds(const Token& token) {
    if (token.quoted) return std::nullopt;
    std::int64_t value = 0;
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

MusicCommand Command(MusicVerb verb, std::string alias) {
    MusicCommand command;
    command.verb = verb;
    command.alias = std::move(alias);
    return command;
}

// Matching is done after lowercasing, so ALIAS matches alias.
bool Is(const Token& token, std::string_view keyword) {
    return !token.quoted && Lower(token.text) == keyword;
}

// wait and shareable take no argument, while alias and type each consume the next word. The i + 1
// check also refuses an unknown word in last place. The word after type is dropped.
std::optional<MusicCommand> ParseOpen(const std::vector<Token>& tokens) {
    if (tokens.size() < 2) return std::nullopt;
    MusicCommand command = Command(MusicVerb::Open, Lower(tokens[1].text));
    command.path = tokens[1].text;
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (Is(tokens[i], "wait") || Is(tokens[i], "shareable")) continue;
        if (i + 1 >= tokens.size()) return std::nullopt;
        if (Is(tokens[i], "alias")) {
            command.alias = Lower(tokens[++i].text);
        } else if (Is(tokens[i], "type")) {
            ++i; // the device type follows from the file itself
        } else {
            return std::nullopt;
        }
    }
    return command;
}

// ParseMusicCommand has already ensured a second word. If from appears twice the last one holds,
// and without from, command.from stays empty.
std::optional<MusicCommand> ParsePlay(const std::vector<Token>& tokens) {
    MusicCommand command = Command(MusicVerb::Play, Lower(tokens[1].text));
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        // Nobody listens for the end of the music: the clock asks for the mode instead.
        if (Is(tokens[i], "notify") || Is(tokens[i], "wait")) continue;
        if (!Is(tokens[i], "from") || i + 1 >= tokens.size()) return std::nullopt;
        command.from = ParseMilliseconds(tokens[++i]);
        if (!command.from) return std::nullopt;
    }
    return command;
}

std::optional<MusicCommand> ParseStatus(const std::vector<Token>& tokens) {
    static constexpr auto kItems = std::to_array<std::pair<std::string_view, MusicStatusItem>>({
        {"length", MusicStatusItem::Length},
        {"position", MusicStatusItem::Position},
        {"mode", MusicStatusItem::Mode},
        {"tempo", MusicStatusItem::Tempo},
    });
    // Exactly three words: the verb, the device and the item.
    if (tokens.size() != 3) return std::nullopt;
    for (const auto& [word, item] : kItems) {
        if (!Is(tokens[2], word)) continue;
        MusicCommand command = Command(MusicVerb::Status, Lower(tokens[1].text));
        command.item = item;
        return command;
    }
    return std::nullopt;
}

} // namespace

std::optional<MusicCommand> ParseMusicCommand(std::string_view text) {
    const std::optional<std::vector<Token>> tokens = Tokenize(text);
    // A quoted first word is refused, so "play" in quotes is never taken as a verb.
    if (!tokens || tokens->size() < 2 || (*tokens)[0].quoted) return std::nullopt;
    const std::string verb = Lower((*tokens)[0].text);
    if (verb == "open") return ParseOpen(*tokens);
    if (verb == "play") return ParsePlay(*tokens);
    if (verb == "status") return ParseStatus(*tokens);
    // stop and close take the device name and nothing else.
    if (tokens->size() != 2) return std::nullopt;
    if (verb == "stop") return Command(MusicVerb::Stop, Lower((*tokens)[1].text));
    if (verb == "close") return Command(MusicVerb::Close, Lower((*tokens)[1].text));
    return std::nullopt;
}

} // namespace vk2
