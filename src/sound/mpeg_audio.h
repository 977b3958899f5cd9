// The length of an MPEG audio (MP3) file by walking its frames. The media framework knows the
// length of a file that carries a header saying so, but of a plain constant-bitrate stream only
// once it has played a while; the rules ask for it right after opening.
#pragma once

#include <cstdint>
#include <span>

namespace vk2 {

// Milliseconds of audio in the frames found, or 0 when the bytes hold no run of MPEG audio frames.
std::int64_t MpegAudioLengthMs(std::span<const std::uint8_t> bytes);

} // namespace vk2
