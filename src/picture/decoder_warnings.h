// The decoding libraries' warnings about damaged data. They are kept off standard error unless
// asked for: a picture that can still be read is analysed all the same, and the player is not
// shown the libraries' wording.
#pragma once

#include <string_view>

namespace vk2 {

void ShowDecoderWarnings(bool show);
// Writes "FORMAT warning: text" to standard error when warnings are shown.
void ReportDecoderWarning(std::string_view format, std::string_view text);

} // namespace vk2
