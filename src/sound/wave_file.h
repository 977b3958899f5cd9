// PCM WAV files: writing the mono 16-bit sound effects, and reading back a file's format and
// samples to check it. The reader walks the RIFF chunks and never reads past the buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vk2 {

// A complete mono 16-bit PCM WAV file.
std::string EncodeMonoWave(std::span<const std::int16_t> samples, int sampleRate);

struct WaveSound {
    int format = 0; // 1 for PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::int64_t frames = 0;
    std::vector<std::int16_t> samples; // the interleaved samples of a 16-bit PCM file, else empty

    std::int64_t lengthMs() const { return sampleRate > 0 ? frames * 1000 / sampleRate : 0; }
};

// The file's format and samples; nothing when it is no WAV file or is cut short.
std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> bytes);

} // namespace vk2
