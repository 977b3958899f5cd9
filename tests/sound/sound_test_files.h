// Music and effect files made by the tests themselves, and the real music device around them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/media_music_backend.h"
#include "sound/midi_music_backend.h"
#include "sound/music_device.h"

namespace vk2::test {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// A mono 16-bit WAV of a soft tone lasting `ms` milliseconds.
void WriteTone(const std::string& path, int ms, int sampleRate = 22050);
// A mono 16-bit WAV whose pitch rises steadily, so that the pitch heard tells the position played.
void WriteSweep(const std::string& path, int ms, int sampleRate = 22050);
// The position in the sweep, in milliseconds, whose pitch the samples (at `sampleRate`) have.
double SweepPositionMs(const std::vector<float>& samples, int sampleRate);
// Two quarters at 120 beats per minute, then two at 160: 1750 ms in all.
std::vector<std::uint8_t> TwoTempoSong();

// Eight beats of a small band at 120 beats per minute: piano chords, strings and a bass line, as
// loud as game music usually is (velocity 100).
std::vector<std::uint8_t> BandSong();

// The device over the real back ends, as the game has it.
struct RealMusicDevice {
    MidiMusicBackend midi;
    MediaMusicBackend media;
    MusicDevice device{midi, media};
    std::string operator()(const std::string& command) { return device.command(command); }
};

// Processes events until the device answers `answer` to `command`, for at most `timeoutMs`.
bool AnswersWithin(RealMusicDevice& device, const std::string& command, const std::string& answer,
                   int timeoutMs);

} // namespace vk2::test
