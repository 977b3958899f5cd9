// The ranking of a league as a picture a player can post: rank, thumbnail, name, element and a
// rating bar with its interval for each of the best entrants.
#pragma once

#include <string>

namespace vk2::league {
class League;
struct Standings;
} // namespace vk2::league

namespace vk2::cli {

// Writes the picture as a PNG; an empty string on success, otherwise the reason. Text needs a
// font renderer, so this is the one place the command-line tool draws through Qt.
std::string SaveLeaguePicture(const league::League& played, const league::Standings& table,
                              const std::string& file);

} // namespace vk2::cli
