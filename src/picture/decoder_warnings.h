// The decoding libraries' warnings about damaged data. They are dropped unless a stream is
// named for them: a picture that can still be read is analysed all the same, and the player is
// not shown the libraries' wording.
#pragma once

#include <iosfwd>
#include <string_view>

namespace vk2 {

// Sends the warnings to `stream` (nullptr drops them) for its lifetime, then restores the
// earlier choice.
class DecoderWarningsTo {
  public:
    explicit DecoderWarningsTo(std::ostream* stream);
    ~DecoderWarningsTo();
    DecoderWarningsTo(const DecoderWarningsTo&) = delete;
    DecoderWarningsTo& operator=(const DecoderWarningsTo&) = delete;

  private:
    std::ostream* previous_;
};

// Writes "FORMAT warning: text" where warnings go.
void ReportDecoderWarning(std::string_view format, std::string_view text);

} // namespace vk2
