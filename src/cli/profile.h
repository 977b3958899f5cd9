// The preview fighter as the command-line tool prints it: a readable block or one JSON object.
#pragma once

#include <string>

#include "cli/json_text.h"
#include "game/game.h"

namespace vk2::cli {

// The profile of the preview slot; `path` is the picture as the user named it.
Json ProfileJson(const Game& game, const std::string& path);
std::string ProfileText(const Game& game, const std::string& path);

} // namespace vk2::cli
