// Standard MIDI Files written byte by byte, so each test shows exactly what the reader is given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vk2::test {

using Bytes = std::vector<std::uint8_t>;

Bytes VarLength(std::uint32_t value);
// Events, each preceded by its delta time in ticks.
Bytes Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter);
Bytes NoteOn(std::uint32_t delta, int key, int channel = 0);
Bytes NoteOff(std::uint32_t delta, int key, int channel = 0);
Bytes EndOfTrack(std::uint32_t delta);
// Concatenates events (or any byte runs).
Bytes Join(std::initializer_list<Bytes> parts);
// A header chunk followed by one MTrk chunk per track.
Bytes MidiFile(int format, int division, std::initializer_list<Bytes> tracks);

// A one-track song of `quarters` quarter notes at `microsPerQuarter`, ready to play.
Bytes SimpleSong(int quarters, std::uint32_t microsPerQuarter, int division = 96);

} // namespace vk2::test
