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
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleRate) * static_cast<std::size_t>(ms) /
                                      1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            3000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / sampleRate));
    const std::string wave = EncodeMonoWave(samples, sampleRate);
    WriteFile(path, {wave.begin(), wave.end()});
}

std::vector<std::uint8_t> TwoTempoSong() {
    const Bytes conductor = Join({Tempo(0, 500000), Tempo(192, 375000), EndOfTrack(0)});
    const Bytes melody = Join({Join({VarLength(0), {0xC0, 0x00}}), NoteOn(0, 60), NoteOff(96, 60),
                               NoteOn(0, 64), NoteOff(96, 64), NoteOn(0, 67), NoteOff(96, 67), NoteOn(0, 72),
                               NoteOff(96, 72), EndOfTrack(0)});
    return MidiFile(1, 96, {conductor, melody});
}

bool AnswersWithin(RealMusicDevice& device, const std::string& command, const std::string& answer,
                   int timeoutMs) {
    return WaitFor([&] { return device(command) == answer; }, timeoutMs);
}

} // namespace vk2::test
