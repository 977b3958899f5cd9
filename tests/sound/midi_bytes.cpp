/*
 * Builds Standard MIDI File bytes by hand for the reader's tests. Each event helper returns its
 * delta time in variable-length form followed by the event bytes, and Join strings any such runs
 * together into a track body. MidiFile then wraps bodies in an MThd header and one length-prefixed
 * MTrk chunk each, so track bodies must be given bare. SimpleSong combines all of these into a
 * complete, playable one-track file.
 */
#include "midi_bytes.h"

namespace vk2::test {

// Writes seven bits per byte with the most significant group first, and sets 0x80 on every byte
// except the last. The lowest group is placed first and each higher group is inserted in front of
// it. For example, 200 gives {0x81, 0x48}, 0 gives {0x00}, and 0x0FFFFFFF gives FF FF FF 7F.
Bytes VarLength(std::uint32_t value) {
    Bytes out{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Writes the set-tempo meta event FF 51 03 with the microseconds as three big-endian bytes, so
// 500000 (0x07A120) becomes 07 A1 20. Bits above the lowest 24 are dropped.
Bytes Tempo(std::uint32_t delta, std::uint32_t micros) {
    return Join({VarLength(delta),
                 {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
                  static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)}});
}

// Velocity is always 100, and the channel is ORed into the status byte's low nibble, so it must
// lie in 0..15 to leave the 0x90 status intact.
Bytes NoteOn(std::uint32_t delta, int key, int channel) {
    return Join(
        {VarLength(delta), {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key), 100}});
}

// Uses the 0x80 note-off status with velocity 0.
Bytes NoteOff(std::uint32_t delta, int key, int channel) {
    return Join(
        {VarLength(delta), {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0}});
}

// Writes the end-of-track meta event, FF 2F 00.
Bytes EndOfTrack(std::uint32_t delta) {
    return Join({VarLength(delta), {0xFF, 0x2F, 0x00}});
}

namespace {
// Appends the lowest `size` bytes of `value`, most significant first; for example, 6 with size 4
// gives 00 00 00 06.
void PutBigEndian(Bytes& out, std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
} // namespace

// The header's data length is always 6 and the track count comes from the list, so the header and
// chunks always agree. Each MTrk length is the body's own size, which is why bodies passed in must
// not carry their own chunk header.
Bytes MidiFile(int format, int division, std::initializer_list<Bytes> tracks) {
    Bytes out{'M', 'T', 'h', 'd'};
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, static_cast<std::uint32_t>(format), 2);
    PutBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(out, static_cast<std::uint32_t>(division), 2);
    for (const Bytes& track : tracks) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBigEndian(out, static_cast<std::uint32_t>(track.size()), 4);
        out.insert(out.end(), track.begin(), track.end());
    }
    return out;
}

// Sets the tempo, puts program 0 on channel 0, and then plays one note per quarter, each held for
// `division` ticks, with keys cycling 60 to 71. With 10 quarters at division 96, the track ends at
// tick 960, which is 5000 ms at 500000 µs a quarter.
Bytes SimpleSong(int quarters, std::uint32_t microsPerQuarter, int division) {
    Bytes track = Join({Tempo(0, microsPerQuarter), Join({VarLength(0), {0xC0, 0x00}})});
    for (int i = 0; i < quarters; ++i) {
        const Bytes note =
            Join({NoteOn(0, 60 + i % 12), NoteOff(static_cast<std::uint32_t>(division), 60 + i % 12)});
        track.insert(track.end(), note.begin(), note.end());
    }
    const Bytes end = EndOfTrack(0);
    track.insert(track.end(), end.begin(), end.end());
    return MidiFile(0, division, {track});
}

} // namespace vk2::test
