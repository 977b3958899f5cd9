// JSON output that never fails: file names and fighter names are bytes, not always UTF-8, and
// a name that is not valid UTF-8 must not stop the tool half-way through its output.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vk2::cli {

using Json = nlohmann::ordered_json;

// One line of JSON; any text that is not valid UTF-8 shows U+FFFD in place of each bad byte.
std::string JsonLine(const Json& value);

// The bytes of `text` with every byte that is not part of a valid UTF-8 sequence written as
// \xNN, so that the exact bytes can be read back from valid text.
std::string EscapedBytes(std::string_view text);

// Sets "path", and "raw_path" (the escaped bytes) when the path is not valid UTF-8.
void AddPath(Json& object, const std::string& path);

} // namespace vk2::cli
