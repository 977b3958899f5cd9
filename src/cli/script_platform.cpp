#include "cli/script_platform.h"

#include <utility>

#include "core/text.h"
#include "core/text_file.h"
#include "game/game.h"

namespace vk2::cli {
namespace {

// Pictures known by their bytes: enough for the files of a script, each no larger than a painted
// picture's file. A larger file is read as it always is.
constexpr std::size_t kMostKeptPictures = 32;
constexpr std::size_t kLargestKeptPicture = 256 * 1024;

} // namespace

void ScriptPlatform::reset() {
    ScriptPlatform fresh;
    fresh.game_ = game_;
    fresh.read_ = std::move(read_);
    *this = std::move(fresh);
}

LoadedPicture ScriptPlatform::loadPicture(const std::string& path) {
    FileBytes file = ReadSmallFile(path, kLargestKeptPicture);
    if (file.status != FileBytes::Status::Ok || file.truncated) return HeadlessPlatform::loadPicture(path);
    if (const auto found = read_.find(path); found != read_.end() && found->second.bytes == file.bytes)
        return found->second.picture;
    if (read_.size() >= kMostKeptPictures) read_.clear();
    LoadedPicture picture = HeadlessPlatform::loadPicture(path);
    read_[path] = {std::move(file.bytes), picture};
    return picture;
}

void ScriptPlatform::pause(int ms) {
    capture();
    headless::HeadlessPlatform::pause(ms);
}

std::string ScriptPlatform::musicCommand(const std::string& command) {
    const auto found = answers_.find(command);
    std::string answer = found == answers_.end() ? std::string() : found->second;
    music_.push_back({command, answer});
    return answer;
}

void ScriptPlatform::emit(SlotIndex slot, std::string_view text) {
    // Blank lines only space a box's text out; they say nothing.
    if (!text.empty()) lines_.push_back({slot, std::string(text)});
}

void ScriptPlatform::capture() {
    if (game_ == nullptr) return;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        const std::string& text = game_->form.Message[static_cast<std::size_t>(s)].text;
        std::string& seen = seen_[static_cast<std::size_t>(s)];
        if (text == seen) continue;
        // A box that grew shows its new lines; one that was emptied or rewritten shows all of it.
        // When a line was read before its end was written, the rest is a line of its own.
        const std::string_view fresh =
            StartsWith(text, seen) ? std::string_view(text).substr(seen.size()) : std::string_view(text);
        std::size_t from = 0;
        for (std::size_t end; (end = fresh.find(kCrLf, from)) != std::string_view::npos;
             from = end + kCrLf.size())
            emit(s, fresh.substr(from, end - from));
        emit(s, fresh.substr(from));
        seen = text;
    }
}

std::vector<ShownLine> ScriptPlatform::takeLines() {
    capture();
    return std::exchange(lines_, {});
}

} // namespace vk2::cli
