#include "sound/mpeg_audio.h"

#include <array>
#include <optional>

namespace vk2 {
namespace {

// Frames that must follow one another for a run to count as audio rather than chance bytes.
constexpr int kConfirmingFrames = 3;

struct Frame {
    int version; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer;   // 1, 2 or 3
    int sampleRate;
    int samples;
    std::size_t bytes;
};

// Kilobits per second by bitrate index 1-14, for MPEG-1 layers I, II, III and MPEG-2/2.5 layers I, II/III.
constexpr auto kBitrates = std::to_array<std::array<int, 14>>({
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
});
constexpr auto kMpeg1Rates = std::to_array<int>({44100, 48000, 32000});

std::optional<Frame> FrameAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (bytes.size() - at < 4) return std::nullopt;
    const std::uint8_t b1 = bytes[at + 1], b2 = bytes[at + 2];
    if (bytes[at] != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;
    const int layer = 4 - ((b1 >> 1) & 3);
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    // Reserved values, and the free bitrate whose frames cannot be measured from the header.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    const std::size_t table = version == 3 ? static_cast<std::size_t>(layer - 1) : (layer == 1 ? 3 : 4);
    const int bitrate = kBitrates[table][static_cast<std::size_t>(bitrateIndex - 1)] * 1000;
    const int sampleRate = kMpeg1Rates[static_cast<std::size_t>(rateIndex)] >> (version == 3   ? 0
                                                                                : version == 2 ? 1
                                                                                               : 2);
    const int padding = (b2 >> 1) & 1;
    const int samples = layer == 1 ? 384 : (layer == 3 && version != 3 ? 576 : 1152);
    const std::size_t size = layer == 1
                                 ? static_cast<std::size_t>((12 * bitrate / sampleRate + padding) * 4)
                                 : static_cast<std::size_t>(samples / 8 * bitrate / sampleRate + padding);
    return Frame{version, layer, sampleRate, samples, size};
}

bool SameStream(const Frame& a, const Frame& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// Where the audio starts: past an ID3v2 tag, whose size is written seven bits a byte.
std::size_t AfterTag(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    std::size_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | (bytes[i] & 0x7Fu);
    const std::size_t footer = (bytes[5] & 0x10) != 0 ? 10 : 0;
    return 10 + size + footer;
}

// The number of whole frames of one stream from `at` on, and their samples.
std::int64_t SamplesFrom(std::span<const std::uint8_t> bytes, std::size_t at, const Frame& first,
                         int& frames) {
    std::int64_t samples = 0;
    frames = 0;
    for (std::optional<Frame> frame = first;
         frame && SameStream(*frame, first) && bytes.size() - at >= frame->bytes;
         frame = FrameAt(bytes, at)) {
        samples += frame->samples;
        at += frame->bytes;
        ++frames;
    }
    return samples;
}

} // namespace

std::int64_t MpegAudioLengthMs(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = AfterTag(bytes); at < bytes.size(); ++at) {
        const std::optional<Frame> first = FrameAt(bytes, at);
        if (!first) continue;
        int frames = 0;
        const std::int64_t samples = SamplesFrom(bytes, at, *first, frames);
        if (frames >= kConfirmingFrames) return samples * 1000 / first->sampleRate;
    }
    return 0;
}

} // namespace vk2
