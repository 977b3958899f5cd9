// MIDI music through FluidSynth, rendered by us into a Qt audio sink rather than through
// FluidSynth's own audio drivers. Length, position and tempo come from our reading of the file
// (the synthesizer counts only ticks, and reports playing for a while past the end).
//
// The window's thread renders and writes the samples itself, on a short timer, as much as the sink
// has room for: nothing is shared with another thread, and the sink is fed whatever state the
// sound server has put it in. The sink stays open from play to stop, so a loop only restarts the
// synthesizer's player and is heard as soon as the sink reaches it. The position follows the
// music the sound device has played, which falls behind the clock whenever the window is too busy
// to write; without a sound device it runs on a clock from the moment play starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/midi_song.h"
#include "sound/music_backend.h"

class QAudioSink;
class QIODevice;
class QTimer;

namespace vk2 {

// The General MIDI sound fonts tried in order: the full one when installed, else the small one.
std::vector<std::string> DefaultSoundFonts();

class MidiMusicBackend : public MusicBackend {
  public:
    explicit MidiMusicBackend(std::vector<std::string> soundFonts = DefaultSoundFonts());
    ~MidiMusicBackend() override;
    MidiMusicBackend(const MidiMusicBackend&) = delete;
    MidiMusicBackend& operator=(const MidiMusicBackend&) = delete;

    bool open(const std::string& path) override;
    void close() override;
    void play(std::int64_t fromMs) override;
    void stop() override;
    bool playing() override;
    std::int64_t lengthMs() override;
    std::int64_t positionMs() override;
    std::optional<int> tempoBpm() override;

  private:
    struct Synth;

    bool ensureSynth();
    void startPlayer(std::int64_t fromMs);
    void stopPlayer();
    void startSound();
    void stopSound();
    void feed();
    std::int64_t clockMs() const;
    std::int64_t playedMs() const;

    std::vector<std::string> soundFonts_;
    std::unique_ptr<Synth> synth_; // made on the first MIDI file: loading a sound font takes a moment
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* output_ = nullptr; // the sink's input while it runs, owned by the sink
    std::unique_ptr<QTimer> feeder_;
    std::vector<std::int16_t> block_;
    std::int64_t writtenFrames_ = 0;  // into the running sink, since it started
    std::int64_t songStartFrame_ = 0; // the frame of the running sink where this play began

    std::vector<std::uint8_t> file_;
    std::optional<MidiSong> song_;
    bool playing_ = false;
    std::int64_t startMs_ = 0; // where play started, or where stop left the music
    std::chrono::steady_clock::time_point startedAt_;
};

} // namespace vk2
