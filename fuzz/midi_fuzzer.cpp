// The MIDI reader on any bytes. A song it accepts answers every question about length, position
// and tempo within range, and its clock runs one way.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "sound/midi_song.h"

namespace vk2::fuzz {
namespace {

// A set-tempo event holds 24 bits of microseconds per quarter note, at least 1.
constexpr int kFastestBpm = 60'000'000;
// Integer division rounds down: 60,000,000 / 16,777,215 is about 3.58, so the slowest bound is 3,
// which still admits a tempo rounded down.
constexpr int kSlowestBpm = 60'000'000 / 0xFFFFFF;

// Checks one moment of the song: its tick stays within the song, that tick sounds no later than
// the moment, and the tempo is one a file can set.
void CheckTimes(const MidiSong& song, std::int64_t ms) {
    const std::int64_t tick = song.tickAtMs(ms);
    Require(tick >= 0 && tick <= song.lengthTicks(), "a position in time falls inside the song");
    // A negative time is compared as 0, because the tick found for it is at least 0 and so cannot
    // be checked against a time before the start.
    Require(song.msAtTick(tick) <= std::max<std::int64_t>(ms, 0), "the tick at a time does not sound later");
    const int bpm = song.bpmAtMs(ms);
    Require(bpm >= kSlowestBpm && bpm <= kFastestBpm, "the tempo is one a file can set");
}

void CheckSong(std::span<const std::uint8_t> bytes) {
    const MidiReadResult read = ReadMidiSong(bytes);
    // Exactly one must hold: a song with an empty error, or no song with a non-empty error. Both
    // or neither aborts.
    Require(read.song.has_value() != !read.error.empty(), "a song is read or refused with a reason");
    if (!read.song) return;
    const MidiSong& song = *read.song;
    // A division with the top bit set would count SMPTE frames rather than ticks per quarter note,
    // so an accepted song must have 1 to 32767 ticks.
    Require(song.division() > 0 && song.division() < 0x8000, "the division is a count of ticks");
    Require(song.lengthTicks() >= 0, "the length is not negative");
    const std::int64_t length = song.lengthMs();
    Require(length >= 0 && song.msAtTick(song.lengthTicks()) == length,
            "the length in time is the last tick's");

    // For a song of 900 ms the times tried are -1, 0, 300, 450, 899, 900, 901 and 2800. They cover
    // before the start, the end and past it, and each tick must not fall below the one before.
    std::int64_t previous = 0;
    for (const std::int64_t ms : {std::int64_t{-1}, std::int64_t{0}, length / 3, length / 2, length - 1,
                                  length, length + 1, length * 2 + 1000}) {
        CheckTimes(song, ms);
        const std::int64_t tick = song.tickAtMs(ms);
        Require(tick >= previous, "later times give later ticks");
        previous = tick;
    }
    // For a song of 100 ticks the ticks tried are 0, 12, 25, 37, 50, 62, 75, 87 and 100, and each
    // must sound no earlier than the last and no later than the length.
    std::int64_t earlier = 0;
    for (int k = 0; k <= 8; ++k) {
        const std::int64_t ms = song.msAtTick(song.lengthTicks() * k / 8);
        Require(ms >= earlier && ms <= length, "later ticks sound later, within the song");
        earlier = ms;
    }
}

} // namespace
} // namespace vk2::fuzz

// Always returns 0; a broken property aborts inside Require instead, which libFuzzer reports as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk2::fuzz::CheckSong(std::span<const std::uint8_t>(data, size));
    return 0;
}
