/*
 * Builds the wave and MIDI files the sound tests play, writes them to disk, and polls the device
 * for an expected answer. Tones and sweeps are made as 16-bit samples, encoded by EncodeMonoWave
 * and written through WriteFile. The two songs are put together from the MIDI helpers as a format
 * 1 and a format 0 file. SweepPositionMs uses the same sweep constants as WriteSweep to turn a
 * recorded stretch of a sweep back into its time in the file.
 */
#include "sound_test_files.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "midi_bytes.h"
#include "sound/qt_audio.h"
#include "sound/wave_file.h"

namespace vk2::test {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteTone(const std::string& path, int ms, int sampleRate) {
    // For example, 22050 Hz for 3000 ms gives 22050·3000/1000 = 66150 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(ms) /
                                      1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            3000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / sampleRate));
    const std::string wave = EncodeMonoWave(samples, sampleRate);
    WriteFile(path, {wave.begin(), wave.end()});
}

namespace {

// The sweep starts at 200 Hz and rises by 400 Hz a second.
constexpr double kSweepStartHz = 200;
constexpr double kSweepHzPerSecond = 400;

} // namespace

void WriteSweep(const std::string& path, int ms, int sampleRate) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(ms) /
                                      1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The phase is the integral of the frequency 200 + 400·t. So the pitch is 800 Hz at 1.5 s,
        // and a 4000 ms sweep ends at 1800 Hz, below the 11025 Hz limit of the default rate.
        const double phase = 2 * std::numbers::pi * (kSweepStartHz * t + kSweepHzPerSecond * t * t / 2);
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(phase));
    }
    const std::string wave = EncodeMonoWave(samples, sampleRate);
    WriteFile(path, {wave.begin(), wave.end()});
}

double SweepPositionMs(const std::vector<float>& samples, int sampleRate) {
    // Upward zero crossings count whole periods; the span from the first to the last gives the pitch.
    std::vector<std::size_t> crossings;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) crossings.push_back(i);
    // With fewer than two crossings there is no period to measure, so -1 is returned.
    if (crossings.size() < 2) return -1;
    const double seconds = static_cast<double>(crossings.back() - crossings.front()) / sampleRate;
    // n crossings span n − 1 periods. A measured 800 Hz gives (800 − 200)/400·1000 = 1500 ms. The
    // value is the average pitch over the samples, so it stands for the middle of the stretch.
    const double hz = static_cast<double>(crossings.size() - 1) / seconds;
    return (hz - kSweepStartHz) / kSweepHzPerSecond * 1000;
}

std::vector<std::uint8_t> TwoTempoSong() {
    // At 96 ticks per quarter, the first 192 ticks are two quarters at 500000 µs each (1000 ms).
    // The rest run at 375000 µs, so the four 96-tick notes last 1000 + 750 = 1750 ms.
    const Bytes conductor = Join({Tempo(0, 500000), Tempo(192, 375000), EndOfTrack(0)});
    const Bytes melody = Join({Join({VarLength(0), {0xC0, 0x00}}), NoteOn(0, 60), NoteOff(96, 60),
                               NoteOn(0, 64), NoteOff(96, 64), NoteOn(0, 67), NoteOff(96, 67), NoteOn(0, 72),
                               NoteOff(96, 72), EndOfTrack(0)});
    return MidiFile(1, 96, {conductor, melody});
}

std::vector<std::uint8_t> BandSong() {
    // Eight beats of 96 ticks at 500000 µs per quarter last 4000 ms.
    constexpr std::uint32_t kBeat = 96;
    const auto program = [](int channel, int instrument) {
        return Join({VarLength(0),
                     {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(instrument)}});
    };
    Bytes track = Join({Tempo(0, 500000), program(0, 0), program(1, 48), program(2, 33)});
    const int roots[] = {60, 65, 67, 60, 57, 65, 67, 60};
    for (const int root : roots) {
        // The last argument matches the channel each program was set on. The triad goes to channel
        // 0, the octave above to channel 1 and the note two octaves down to channel 2. All of them
        // sound for one beat.
        const Bytes beat =
            Join({NoteOn(0, root, 0), NoteOn(0, root + 4, 0), NoteOn(0, root + 7, 0), NoteOn(0, root + 12, 1),
                  NoteOn(0, root - 24, 2), NoteOff(kBeat, root, 0), NoteOff(0, root + 4, 0),
                  NoteOff(0, root + 7, 0), NoteOff(0, root + 12, 1), NoteOff(0, root - 24, 2)});
        track.insert(track.end(), beat.begin(), beat.end());
    }
    const Bytes end = EndOfTrack(0);
    track.insert(track.end(), end.begin(), end.end());
    return MidiFile(0, static_cast<int>(kBeat), {track});
}

bool AnswersWithin(RealMusicDevice& device, const std::string& command, const std::string& answer,
                   int timeoutMs) {
    // The command is sent again on every check, so the answer is re-read until it matches or the
    // time runs out.
    return WaitFor([&] { return device(command) == answer; }, timeoutMs);
}

} // namespace vk2::test
