/*
 * Turns JSON values into single-line text and keeps paths that are not valid UTF-8 readable by
 * adding an escaped copy.
 */
#include "cli/json_text.h"

#include <cstdio>

#include "core/cp932.h"
#include "core/text.h"

namespace vk2::cli {

std::string JsonLine(const Json& value) {
    // An indent of -1 gives one line, and invalid UTF-8 in strings is replaced instead of throwing
    // an exception.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string EscapedBytes(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        std::size_t length = Utf8SequenceLength(text);
        // A byte that starts no valid sequence becomes \x followed by two hex digits, so 0xFF
        // becomes \xFF; valid sequences are copied unchanged.
        if (length == 0) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[0]));
            out += escaped;
            length = 1;
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

void AddPath(Json& object, const std::string& path) {
    object["path"] = path;
    // raw_path is added only for a path that is not valid UTF-8, whose dumped "path" would carry
    // replacement characters.
    if (!IsValidUtf8(path)) object["raw_path"] = EscapedBytes(path);
}

} // namespace vk2::cli
