#include "picture/decoder_warnings.h"

#include <atomic>
#include <iostream>

namespace vk2 {
namespace {

std::atomic<bool> gShowWarnings{false};

} // namespace

void ShowDecoderWarnings(bool show) {
    gShowWarnings = show;
}

void ReportDecoderWarning(std::string_view format, std::string_view text) {
    if (gShowWarnings) std::cerr << format << " warning: " << text << "\n";
}

} // namespace vk2
