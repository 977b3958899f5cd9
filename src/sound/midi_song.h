// The timing of a Standard MIDI File, read by us rather than by the synthesizer, which counts only
// ticks and goes on reporting "playing" for a while after the last note: the division, every tempo
// change and the tick of the last event, so that length, position and tempo come out in
// milliseconds and beats per minute. The reader checks every length against the buffer and
// refuses what the synthesizer could not play either.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vk2 {

class MidiSong {
  public:
    struct Tempo {
        std::int64_t tick = 0;
        std::int64_t microsPerQuarter = 0;
        std::int64_t micros = 0; // time from the start of the song to `tick`
    };

    // Everything from division to tempo map; the parsing itself lives in ReadMidiSong.
    MidiSong(int division, std::int64_t lengthTicks, std::vector<Tempo> tempos);

    int division() const { return division_; }
    std::int64_t lengthTicks() const { return lengthTicks_; }
    std::int64_t lengthMs() const { return msAtTick(lengthTicks_); }
    std::int64_t msAtTick(std::int64_t tick) const;
    // The tick that sounds at `ms`, for seeking; past the end gives the last tick.
    std::int64_t tickAtMs(std::int64_t ms) const;
    // The tempo in force at `ms`, rounded to whole beats per minute.
    int bpmAtMs(std::int64_t ms) const;

  private:
    const Tempo& tempoAtTick(std::int64_t tick) const;
    const Tempo& tempoAtMicros(std::int64_t micros) const;

    int division_;
    std::int64_t lengthTicks_;
    std::vector<Tempo> tempos_; // sorted by tick, the first at tick 0
};

struct MidiReadResult {
    std::optional<MidiSong> song;
    std::string error; // why the file was refused, when it was
};

MidiReadResult ReadMidiSong(std::span<const std::uint8_t> bytes);

} // namespace vk2
