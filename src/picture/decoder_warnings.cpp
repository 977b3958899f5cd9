#include "picture/decoder_warnings.h"

#include <atomic>
#include <mutex>
#include <ostream>

namespace vk2 {
namespace {

// A search decodes on several threads at once: their warnings go out one whole line at a time.
std::atomic<std::ostream*> gWarnings = nullptr;
std::mutex gWriting;

} // namespace

DecoderWarningsTo::DecoderWarningsTo(std::ostream* stream) : previous_(gWarnings) {
    gWarnings = stream;
}

DecoderWarningsTo::~DecoderWarningsTo() {
    gWarnings = previous_;
}

void ReportDecoderWarning(std::string_view format, std::string_view text) {
    std::ostream* stream = gWarnings;
    if (stream == nullptr) return;
    const std::lock_guard lock(gWriting);
    *stream << format << " warning: " << text << "\n";
}

} // namespace vk2
