#include "picture/decoder_warnings.h"

#include <ostream>

namespace vk2 {
namespace {

std::ostream* gWarnings = nullptr;

} // namespace

DecoderWarningsTo::DecoderWarningsTo(std::ostream* stream) : previous_(gWarnings) {
    gWarnings = stream;
}

DecoderWarningsTo::~DecoderWarningsTo() {
    gWarnings = previous_;
}

void ReportDecoderWarning(std::string_view format, std::string_view text) {
    if (gWarnings) *gWarnings << format << " warning: " << text << "\n";
}

} // namespace vk2
