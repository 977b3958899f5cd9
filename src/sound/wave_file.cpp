/*
 * Writes a fixed 44-byte header of RIFF, fmt and data chunks before the samples, and reads by
 * stepping from chunk to chunk from byte 12, keeping the last fmt chunk's fields and returning at
 * the first data chunk. Each chunk's declared size is checked against the bytes left before its
 * body is read.
 */
#include "sound/wave_file.h"

#include <string_view>

namespace vk2 {
namespace {

constexpr int kPcm = 1;

void PutLittleEndian(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::uint32_t GetLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // Bytes are folded from the highest address down, so 0x34 0x12 gives 0x1234.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool TagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + 4 &&
           std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

} // namespace

std::string EncodeMonoWave(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data header, so 100 samples give 36 + 200 = 236.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, kPcm, 2);
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes per second
    PutLittleEndian(out, 2, 2);                                          // bytes per frame
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    // The cast keeps the two's complement bits, so -1 is written as FF FF.
    for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> bytes) {
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
    WaveSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = GetLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Written as a subtraction, the check cannot wrap when a declared size is huge.
        if (bytes.size() - body < size) return std::nullopt;
        if (TagAt(bytes, at, "fmt ") && size >= 16) {
            sound.format = static_cast<int>(GetLittleEndian(bytes, body, 2));
            sound.channels = static_cast<int>(GetLittleEndian(bytes, body + 2, 2));
            sound.sampleRate = static_cast<int>(GetLittleEndian(bytes, body + 4, 4));
            sound.bitsPerSample = static_cast<int>(GetLittleEndian(bytes, body + 14, 2));
            haveFormat = sound.channels > 0 && sound.bitsPerSample > 0;
        } else if (TagAt(bytes, at, "data")) {
            if (!haveFormat) return std::nullopt;
            // Never zero, since haveFormat needs positive channels and bits; stereo 24-bit gives 2
            // * 3 = 6 bytes.
            const std::size_t frameBytes = static_cast<std::size_t>(sound.channels) *
                                           static_cast<std::size_t>((sound.bitsPerSample + 7) / 8);
            sound.frames = static_cast<std::int64_t>(size / frameBytes);
            if (sound.format == kPcm && sound.bitsPerSample == 16) {
                sound.samples.resize(size / 2);
                for (std::size_t i = 0; i < sound.samples.size(); ++i)
                    sound.samples[i] = static_cast<std::int16_t>(GetLittleEndian(bytes, body + 2 * i, 2));
            }
            return sound;
        }
        // A 3-byte chunk is followed by one pad byte, so the next header starts 4 bytes after its
        // body.
        at = body + size + (size & 1u); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace vk2
