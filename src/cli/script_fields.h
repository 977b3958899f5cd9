// The numbers the game keeps for the whole window by their names, for scripts that set and print
// them; the fighter's fields are in model/fighter_fields.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace vk2 {
struct Game;
}

namespace vk2::cli {

// A number the game keeps for the whole window, or a short array of them (set as NAME[K]).
struct GameField {
    std::string_view name;
    std::int64_t (*get)(const Game&, int k);
    void (*set)(Game&, int k, std::int64_t); // the value lies in [min, max]
    std::int64_t min;
    std::int64_t max;
    int size; // 1 for a single number
};

// The game field called `name`, or nullptr.
const GameField* FindGameField(std::string_view name);

} // namespace vk2::cli
