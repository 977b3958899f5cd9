#include "core/cp932.h"

#include <array>
#include <cerrno>
#include <iconv.h>

#include "core/text.h"

namespace vk2 {
namespace {

// One conversion direction of the system's iconv, closed when it goes out of scope.
class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Iconv() {
        if (available()) ::iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the whole input into `out`, replacing what it held but keeping its storage, or
    // reports where it stopped. A system without the converter refuses everything at offset 0
    // rather than passing bytes through unconverted.
    bool run(std::string_view input, std::string& out, std::size_t& badOffset) {
        out.clear();
        badOffset = 0;
        if (!available()) return false;
        // The two conversions map every ASCII byte to itself, and most lines of a file are
        // ASCII only: such text needs no converter.
        if (!HasNonAscii(input)) {
            out = input;
            return true;
        }
        const bool ok = convert(input, badOffset, [&](std::string_view piece) { out += piece; });
        if (!ok) out.clear();
        return ok;
    }

    Conversion run(std::string_view input) {
        Conversion result;
        result.ok = run(input, result.text, result.badOffset);
        return result;
    }

  private:
    bool available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts through a buffer on the stack, handing each piece of output to `put`; false, with
    // where the input stopped in `badOffset`, when it meets a sequence it cannot convert.
    template <class Put> bool convert(std::string_view input, std::size_t& badOffset, Put put) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr); // a fresh start after an earlier stop
        std::array<char, 1024> buffer;
        char* in = const_cast<char*>(input.data()); // iconv's signature; the input is not written
        std::size_t inLeft = input.size();
        while (true) {
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t rc = ::iconv(cd_, &in, &inLeft, &out, &outLeft);
            put(std::string_view(buffer.data(), buffer.size() - outLeft));
            if (rc != static_cast<std::size_t>(-1)) return true;
            if (errno != E2BIG) {
                // EILSEQ (a bad sequence) or EINVAL (a sequence cut off at the end).
                badOffset = input.size() - inLeft;
                return false;
            }
        }
    }

    iconv_t cd_;
};

// Opening a converter sets up its tables anew, and a fighter file is converted a line at a time:
// each thread keeps one converter of each kind.
Iconv& Cp932Decoder() {
    thread_local Iconv decoder("UTF-8", "CP932");
    return decoder;
}

Iconv& Cp932Encoder() {
    thread_local Iconv encoder("CP932", "UTF-8");
    return encoder;
}

// Length in bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The offset of the first character that does not come back unchanged through CP932.
std::size_t FirstUnrepresentable(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(text[at]));
        const std::string_view character = text.substr(at, length);
        const Conversion encoded = Cp932Encoder().run(character);
        if (!encoded.ok || Cp932ToUtf8(encoded.text).text != character) return at;
        at += length;
    }
    return text.size();
}

} // namespace

Conversion Cp932ToUtf8(std::string_view bytes) {
    return Cp932Decoder().run(bytes);
}

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    std::size_t badOffset = 0;
    return Cp932Decoder().run(bytes, out, badOffset);
}

Conversion Utf8ToCp932(std::string_view text) {
    Conversion encoded = Cp932Encoder().run(text);
    if (!encoded.ok) return encoded;
    const Conversion back = Cp932ToUtf8(encoded.text);
    if (back.ok && back.text == text) return encoded;
    Conversion refused;
    refused.badOffset = FirstUnrepresentable(text);
    return refused;
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

bool HasNonAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace vk2
