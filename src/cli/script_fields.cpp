/*
 * Builds a constant table of the game's window-wide numbers, each pairing a script name with a
 * getter and setter made from a pointer to a Game member, the range a script may set and the
 * element count. Scalar wraps one member and, without a range, takes the member type's own limits;
 * Array wraps a fixed-size array member and passes the index k through to the element.
 * FindGameField searches the table by name and hands out a pointer into it.
 */
#include "cli/script_fields.h"

#include <array>
#include <limits>
#include <tuple>
#include <type_traits>

#include "game/game.h"

namespace vk2::cli {
namespace {

// The getter widens the member to int64 and the setter narrows it back with static_cast, so min
// and max must fit the member's type; k is ignored and size is 1.
template <auto Member> constexpr GameField Scalar(std::string_view name, std::int64_t min, std::int64_t max) {
    using Value = std::remove_cvref_t<decltype(std::declval<Game&>().*Member)>;
    return {name,
            [](const Game& g, int) -> std::int64_t { return g.*Member; },
            [](Game& g, int, std::int64_t v) { g.*Member = static_cast<Value>(v); },
            min,
            max,
            1};
}

template <auto Member> constexpr GameField Scalar(std::string_view name) {
    using Value = std::remove_cvref_t<decltype(std::declval<Game&>().*Member)>;
    // With no range given, the type's whole range is allowed: a std::int16_t member would take
    // -32768 to 32767.
    return Scalar<Member>(name, std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max());
}

template <auto Member> constexpr GameField Array(std::string_view name, std::int64_t min, std::int64_t max) {
    using Values = std::remove_cvref_t<decltype(std::declval<Game&>().*Member)>;
    using Value = typename Values::value_type;
    // size comes from std::tuple_size of the array type, so a two-element member gives size 2 and
    // k 0 to 1; the lambdas index directly, so k must stay below size.
    return {name,
            [](const Game& g, int k) -> std::int64_t { return (g.*Member)[static_cast<std::size_t>(k)]; },
            [](Game& g, int k, std::int64_t v) {
                (g.*Member)[static_cast<std::size_t>(k)] = static_cast<Value>(v);
            },
            min,
            max,
            static_cast<int>(std::tuple_size_v<Values>)};
}

// name and field, with the ranges the rules can work with: the fields that name a slot or a side's
// member keep to the slots there are.
constexpr std::array kGameFields{
    Scalar<&Game::phase>("phase"),
    Scalar<&Game::actionCode>("actionCode"),
    Scalar<&Game::actionKind>("actionKind"),
    Array<&Game::actionElements>("actionElements", 0, 1),
    Scalar<&Game::mpCost>("mpCost"),
    Scalar<&Game::targetSlot>("targetSlot", 0, kSlots - 1),
    Scalar<&Game::fieldEffectTurns>("fieldEffectTurns"),
    Array<&Game::separatedMember>("separatedMember", 0, 3),
    Array<&Game::sidePresent>("sidePresent", 0, 1),
    Scalar<&Game::techniqueRoll>("techniqueRoll", 0, 15),
    Scalar<&Game::autoChoice>("autoChoice"),
    Scalar<&Game::scrollSlot>("scrollSlot", 0, kSlots - 1),
    Scalar<&Game::musicPlaying>("musicPlaying", 0, 1),
    Scalar<&Game::musicLength>("musicLength"),
    Scalar<&Game::musicPausePosition>("musicPausePosition"),
};

} // namespace

// Linear search; the first entry with this name is returned.
const GameField* FindGameField(std::string_view name) {
    for (const GameField& field : kGameFields)
        if (field.name == name) return &field;
    return nullptr;
}

} // namespace vk2::cli
