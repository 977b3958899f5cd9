#include "sound/mpeg_audio.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace vk2 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Frames with real headers and silent bodies: the scan reads headers only.
Bytes Frames(int count, std::uint8_t b1, std::uint8_t b2, std::size_t bytes) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        Bytes frame(bytes, 0);
        frame[0] = 0xFF;
        frame[1] = b1;
        frame[2] = b2;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// MPEG-1 layer III, 128 kbit/s, 44100 Hz: 417 bytes a frame of 1152 samples.
const Bytes kMpeg1 = Frames(100, 0xFB, 0x90, 417);

TEST(MpegAudioTest, TheLengthComesFromTheFramesWhateverSurroundsThem) {
    EXPECT_EQ(MpegAudioLengthMs(kMpeg1), 100 * 1152 * 1000 / 44100);
    const Bytes tag{'I', 'D', '3', 3, 0, 0, 0, 0, 0x01, 0x00}; // 128 bytes of tag follow
    const Bytes tagged = Join({tag, Bytes(128, 0xFF), kMpeg1, {'T', 'A', 'G'}, Bytes(125, ' ')});
    EXPECT_EQ(MpegAudioLengthMs(tagged), 2612);
    EXPECT_EQ(MpegAudioLengthMs(Join({Bytes{0xFF, 0xFB, 0x00, 1, 2, 3}, kMpeg1})), 2612) << "a false start";
    // MPEG-2 layer III, 64 kbit/s, 22050 Hz: 208 bytes a frame of 576 samples, padded every other frame.
    EXPECT_EQ(MpegAudioLengthMs(Join({Frames(50, 0xF3, 0x80, 208), Frames(1, 0xF3, 0x82, 209)})),
              51 * 576 * 1000 / 22050);
}

TEST(MpegAudioTest, BytesThatAreNotAFrameRunGiveNoLength) {
    EXPECT_EQ(MpegAudioLengthMs({}), 0);
    EXPECT_EQ(MpegAudioLengthMs(Frames(2, 0xFB, 0x90, 417)), 0) << "two frames may be chance";
    EXPECT_EQ(MpegAudioLengthMs(Frames(10, 0xFB, 0x00, 417)), 0) << "free bitrate";
    EXPECT_EQ(MpegAudioLengthMs(Bytes(4000, 0xFF)), 0);
    EXPECT_EQ(MpegAudioLengthMs(Bytes{'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F}), 0)
        << "a tag larger than the file";
    const Bytes cut(kMpeg1.begin(), kMpeg1.begin() + 417 * 3 - 1);
    EXPECT_EQ(MpegAudioLengthMs(cut), 0) << "the third frame is cut short";
}

} // namespace
} // namespace vk2
