// A picture or a fighter file read into the preview slot, as the entry panel reads a candidate:
// the command-line tool analyses and enters fighters through it.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace vk2::headless {

struct CandidateLoad {
    std::string error;              // not empty: nothing was read, and why
    std::vector<std::string> notes; // what the player should know: a missing picture, a damaged file
};

// A path whose name ends in "2" is read as a fighter file (its stored profile; its picture only
// gives the size, and a missing picture leaves the size 0 x 0 with a note); any other path is a
// picture and is analysed.
CandidateLoad LoadCandidate(Game& game, const std::string& path);

} // namespace vk2::headless
