// The MIDI reader: timing from division and tempo map, and refusal of broken files without
// reading past the buffer (the sanitizer build runs these too).
#include "sound/midi_song.h"

#include <string>

#include <gtest/gtest.h>

#include "midi_bytes.h"

namespace vk2 {
namespace {

using test::Bytes;
using test::EndOfTrack;
using test::Join;
using test::MidiFile;
using test::NoteOff;
using test::NoteOn;
using test::Tempo;
using test::VarLength;

MidiSong Read(const Bytes& bytes) {
    MidiReadResult result = ReadMidiSong(bytes);
    EXPECT_TRUE(result.song) << result.error;
    return result.song.value_or(MidiSong(1, 0, {{0, 500000, 0}}));
}

TEST(MidiSongTest, ASingleTrackSongAtOneTempo) {
    const MidiSong song = Read(test::SimpleSong(10, 500000, 96));
    EXPECT_EQ(song.division(), 96);
    EXPECT_EQ(song.lengthTicks(), 960);
    EXPECT_EQ(song.lengthMs(), 5000);
    EXPECT_EQ(song.bpmAtMs(0), 120);
    EXPECT_EQ(song.tickAtMs(2500), 480);
    EXPECT_EQ(song.tickAtMs(99999), 960) << "seeking past the end stops at the end";
    EXPECT_EQ(song.tickAtMs(-4), 0);
}

TEST(MidiSongTest, TempoChangesInTheConductorTrackTimeEveryTrack) {
    // 480 ticks a quarter: one quarter at 120 bpm (500 ms), then 240 bpm; the last note ends at
    // tick 1440, two quarters (500 ms) after the change.
    const Bytes conductor = Join({Tempo(0, 500000), Tempo(480, 250000), EndOfTrack(0)});
    const Bytes melody = Join({NoteOn(0, 60), NoteOff(1440, 60), EndOfTrack(0)});
    const MidiSong song = Read(MidiFile(1, 480, {conductor, melody}));
    EXPECT_EQ(song.lengthMs(), 1000);
    EXPECT_EQ(song.msAtTick(480), 500);
    EXPECT_EQ(song.tickAtMs(750), 960);
    EXPECT_EQ(song.bpmAtMs(499), 120);
    EXPECT_EQ(song.bpmAtMs(600), 240);
}

TEST(MidiSongTest, RunningStatusSysexMetaAndForeignChunksAreReadThrough) {
    const Bytes track = Join({
        NoteOn(0, 60),
        {0x00, 0x40, 0x64},                               // running status: another note on
        {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, // a system exclusive message
        {0x00, 0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'},     // a track name
        Join({VarLength(200), {0xB0, 0x07, 0x64}}),       // a controller after a long delta
        {0x40, 0x40, 0x00},                               // running status again, 64 ticks on
        Tempo(0, 461538),                                 // 130 bpm
        EndOfTrack(36),
    });
    Bytes file = MidiFile(0, 100, {track});
    const Bytes foreign{'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2};
    file.insert(file.begin() + 14, foreign.begin(), foreign.end()); // between header and track
    const MidiSong song = Read(file);
    EXPECT_EQ(song.lengthTicks(), 300);
    EXPECT_EQ(song.bpmAtMs(song.lengthMs()), 130);
}

TEST(MidiSongTest, ASongWithoutTempoEventsPlaysAt120) {
    const MidiSong song = Read(MidiFile(0, 24, {Join({NoteOn(0, 60), NoteOff(48, 60), EndOfTrack(0)})}));
    EXPECT_EQ(song.bpmAtMs(0), 120);
    EXPECT_EQ(song.lengthMs(), 1000);
}

// Hundreds of the longest deltas: more ticks than any arithmetic on them could hold.
Bytes EndlessTrack() {
    Bytes track;
    for (int i = 0; i < 300; ++i) track = Join({track, VarLength(0x0FFFFFFF), {0xB0, 0x07, 0x64}});
    return Join({track, EndOfTrack(0)});
}

TEST(MidiSongTest, BrokenFilesAreRefused) {
    const Bytes note = Join({NoteOn(0, 60), NoteOff(96, 60)});
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not MIDI", {'R', 'I', 'F', 'F', 0, 0, 0, 0}},
        {"no end of track", MidiFile(0, 96, {note})},
        {"running status at the start", MidiFile(0, 96, {Join({{0x00, 0x3C, 0x64}, EndOfTrack(0)})})},
        {"tempo of length 0", MidiFile(0, 96, {Join({{0x00, 0xFF, 0x51, 0x00}, note, EndOfTrack(0)})})},
        {"tempo of no time", MidiFile(0, 96, {Join({Tempo(0, 0), note, EndOfTrack(0)})})},
        {"division 0", MidiFile(0, 0, {Join({note, EndOfTrack(0)})})},
        {"time code division", MidiFile(0, 0xE728, {Join({note, EndOfTrack(0)})})},
        {"format 2", MidiFile(2, 96, {Join({note, EndOfTrack(0)})})},
        {"no tracks", MidiFile(0, 96, {})},
        {"a delta of five bytes",
         MidiFile(0, 96, {Join({{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64}, EndOfTrack(0)})})},
        {"a real-time byte", MidiFile(0, 96, {Join({{0x00, 0xF8}, EndOfTrack(0)})})},
        {"a meta event longer than its track", MidiFile(0, 96, {Bytes{0x00, 0xFF, 0x01, 0x7F, 'a'}})},
        {"a sysex longer than its track", MidiFile(0, 96, {Bytes{0x00, 0xF0, 0x8F, 0x7F, 0x00}})},
        {"a track longer than any song", MidiFile(0, 96, {EndlessTrack()})},
    };
    for (const auto& c : cases) {
        const MidiReadResult result = ReadMidiSong(c.bytes);
        EXPECT_FALSE(result.song) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
    }
}

TEST(MidiSongTest, EveryCutOfAGoodFileIsRefusedWithoutReadingPastIt) {
    const Bytes whole = MidiFile(
        1, 96,
        {Join({Tempo(0, 400000), EndOfTrack(0)}), Join({NoteOn(0, 60), NoteOff(96, 60), EndOfTrack(0)})});
    ASSERT_TRUE(ReadMidiSong(whole).song);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // A copy of exactly `size` bytes, so the sanitizer sees any read beyond it.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(ReadMidiSong(cut).song) << size << " bytes";
    }
}

} // namespace
} // namespace vk2
