#include "sound/music_device.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace vk2 {

bool LooksLikeMidiFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 4> magic{};
    if (!file.read(magic.data(), magic.size())) return false;
    return std::string_view(magic.data(), magic.size()) == "MThd";
}

std::string MusicDevice::command(std::string_view text) {
    const std::optional<MusicCommand> parsed = ParseMusicCommand(text);
    if (!parsed) return {};
    if (parsed->verb == MusicVerb::Open) {
        open(*parsed);
        return {};
    }
    // Commands for a name the device was not opened under fail, as they would on any device.
    if (open_ == nullptr || parsed->alias != alias_) return {};
    switch (parsed->verb) {
    case MusicVerb::Play:
        play(*parsed);
        return {};
    case MusicVerb::Stop:
        open_->stop();
        return {};
    case MusicVerb::Close:
        close();
        return {};
    case MusicVerb::Status:
        return status(parsed->item);
    case MusicVerb::Open:
        break;
    }
    return {};
}

void MusicDevice::open(const MusicCommand& command) {
    // A second open replaces the first rather than leaving two files sounding.
    close();
    MusicBackend& backend = LooksLikeMidiFile(command.path) ? midi_ : audio_;
    if (!backend.open(command.path)) return;
    open_ = &backend;
    alias_ = command.alias;
}

void MusicDevice::play(const MusicCommand& command) {
    // Resuming just after a pause at the very start asks for a position below 0. A file that has
    // not told its length yet is not held to it.
    const std::int64_t from = std::max<std::int64_t>(command.from.value_or(open_->positionMs()), 0);
    const std::int64_t length = open_->lengthMs();
    open_->play(length > 0 ? std::min(from, length) : from);
}

void MusicDevice::close() {
    if (open_ == nullptr) return;
    open_->close();
    open_ = nullptr;
    alias_.clear();
}

std::string MusicDevice::status(MusicStatusItem item) {
    switch (item) {
    case MusicStatusItem::Length:
        return std::to_string(open_->lengthMs());
    case MusicStatusItem::Position:
        return std::to_string(open_->positionMs());
    case MusicStatusItem::Mode:
        return open_->playing() ? "playing" : "stopped";
    case MusicStatusItem::Tempo: {
        const std::optional<int> bpm = open_->tempoBpm();
        return bpm ? std::to_string(*bpm) : std::string();
    }
    }
    return {};
}

} // namespace vk2
