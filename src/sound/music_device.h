// The music device behind the command strings of the rules ("Open \"PATH\" alias bgm",
// "Play bgm from 0 notify", "Status bgm mode", ...). It answers as a multimedia device does:
// an empty text for commands that return nothing and for anything it cannot do, decimal
// milliseconds for a length or a position, "playing" or "stopped" for the mode, and beats per
// minute for the tempo. MIDI files go to one back end, every other file to the other.
#pragma once

#include <string>
#include <string_view>

#include "sound/music_backend.h"
#include "sound/music_command.h"

namespace vk2 {

class MusicDevice {
  public:
    MusicDevice(MusicBackend& midi, MusicBackend& audio) : midi_(midi), audio_(audio) {}
    MusicDevice(const MusicDevice&) = delete;
    MusicDevice& operator=(const MusicDevice&) = delete;

    std::string command(std::string_view text);
    // Whether the last Open found a file it can play (and no Close has come since).
    bool isOpen() const { return open_ != nullptr; }

  private:
    void open(const MusicCommand& command);
    void play(const MusicCommand& command);
    void close();
    std::string status(MusicStatusItem item);

    MusicBackend& midi_;
    MusicBackend& audio_;
    MusicBackend* open_ = nullptr;
    std::string alias_;
};

// True when the file starts like a Standard MIDI File, whatever its name says.
bool LooksLikeMidiFile(const std::string& path);

} // namespace vk2
