// What the music device needs from whatever plays a file: open it, play it from a position, stop,
// close, and tell its length, position and whether it still sounds. The real back ends sit on
// FluidSynth (MIDI) and Qt Multimedia (MP3, WAV, WMA); the tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vk2 {

class MusicBackend {
  public:
    virtual ~MusicBackend() = default;
    // False when the file holds nothing this back end can play; it is then left closed.
    virtual bool open(const std::string& path) = 0;
    virtual void close() = 0;
    // Starts from a position between 0 and the length, in milliseconds.
    virtual void play(std::int64_t fromMs) = 0;
    virtual void stop() = 0;
    // True from play until stop or until the end of the music.
    virtual bool playing() = 0;
    virtual std::int64_t lengthMs() = 0;
    virtual std::int64_t positionMs() = 0;
    // Beats per minute where the music stands; nothing for music without a beat of its own (audio).
    virtual std::optional<int> tempoBpm() { return std::nullopt; }
};

} // namespace vk2
