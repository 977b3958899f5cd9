// CP932 conversion on any bytes, both ways. What decodes is valid UTF-8 that encodes again and
// decodes to the same text; what encodes decodes back to exactly the text given; a refusal points
// inside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cp932.h"
#include "fuzz_support.h"

namespace vk2::fuzz {
namespace {

void CheckDecoding(std::string_view bytes) {
    const Conversion decoded = Cp932ToUtf8(bytes);
    if (!decoded.ok) {
        Require(decoded.badOffset < bytes.size() && decoded.text.empty(),
                "a refusal points inside the bytes");
        return;
    }
    Require(IsValidUtf8(decoded.text), "decoded text is UTF-8");
    const Conversion encoded = Utf8ToCp932(decoded.text);
    Require(encoded.ok, "decoded text encodes again");
    const Conversion again = Cp932ToUtf8(encoded.text);
    Require(again.ok && again.text == decoded.text, "encoding what was decoded keeps the text");
}

void CheckEncoding(std::string_view text) {
    const Conversion encoded = Utf8ToCp932(text);
    if (!encoded.ok) {
        Require(encoded.badOffset < text.size() && encoded.text.empty(), "a refusal points inside the text");
        return;
    }
    Require(IsValidUtf8(text), "only UTF-8 encodes");
    const Conversion back = Cp932ToUtf8(encoded.text);
    Require(back.ok && back.text == text, "encoded text decodes to itself");
}

} // namespace
} // namespace vk2::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vk2::fuzz::CheckDecoding(bytes);
    vk2::fuzz::CheckEncoding(bytes);
    return 0;
}
