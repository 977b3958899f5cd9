#include "cli/script_fields.h"

#include <array>
#include <limits>
#include <tuple>
#include <type_traits>

#include "game/game.h"

namespace vk2::cli {
namespace {

template <auto Member> constexpr NumericField Field(std::string_view name) {
    using Array = std::remove_cvref_t<decltype(std::declval<FighterTable&>().*Member)>;
    using Value = typename Array::value_type;
    return {name,
            [](const FighterTable& f, SlotIndex s) -> std::int64_t { return (f.*Member)[s]; },
            [](FighterTable& f, SlotIndex s, std::int64_t v) { (f.*Member)[s] = static_cast<Value>(v); },
            std::numeric_limits<Value>::min(),
            std::numeric_limits<Value>::max(),
            static_cast<int>(std::tuple_size_v<Array>)};
}

// name and field, in the order of the fighter table
constexpr std::array kNumericFields{
    Field<&FighterTable::pictureWidth>("pictureWidth"),
    Field<&FighterTable::pictureHeight>("pictureHeight"),
    Field<&FighterTable::redSum>("redSum"),
    Field<&FighterTable::greenSum>("greenSum"),
    Field<&FighterTable::blueSum>("blueSum"),
    Field<&FighterTable::level>("level"),
    Field<&FighterTable::element>("element"),
    Field<&FighterTable::baseLevel>("baseLevel"),
    Field<&FighterTable::baseElement>("baseElement"),
    Field<&FighterTable::baseMaxHp>("baseMaxHp"),
    Field<&FighterTable::equipHp>("equipHp"),
    Field<&FighterTable::hpMod>("hpMod"),
    Field<&FighterTable::maxHp>("maxHp"),
    Field<&FighterTable::baseMaxMp>("baseMaxMp"),
    Field<&FighterTable::equipMp>("equipMp"),
    Field<&FighterTable::mpMod>("mpMod"),
    Field<&FighterTable::maxMp>("maxMp"),
    Field<&FighterTable::baseAttack>("baseAttack"),
    Field<&FighterTable::equipAttack>("equipAttack"),
    Field<&FighterTable::attackMod>("attackMod"),
    Field<&FighterTable::attack>("attack"),
    Field<&FighterTable::baseDefense>("baseDefense"),
    Field<&FighterTable::equipDefense>("equipDefense"),
    Field<&FighterTable::defenseMod>("defenseMod"),
    Field<&FighterTable::defense>("defense"),
    Field<&FighterTable::baseSpeed>("baseSpeed"),
    Field<&FighterTable::equipSpeed>("equipSpeed"),
    Field<&FighterTable::speedMod>("speedMod"),
    Field<&FighterTable::speed>("speed"),
    Field<&FighterTable::baseSpirit>("baseSpirit"),
    Field<&FighterTable::equipSpirit>("equipSpirit"),
    Field<&FighterTable::spiritMod>("spiritMod"),
    Field<&FighterTable::spirit>("spirit"),
    Field<&FighterTable::equippedKind>("equippedKind"),
    Field<&FighterTable::longReach>("longReach"),
    Field<&FighterTable::tension>("tension"),
    Field<&FighterTable::learnedCount>("learnedCount"),
    Field<&FighterTable::statusIconIndex>("statusIconIndex"),
    Field<&FighterTable::messageOffset>("messageOffset"),
    Field<&FighterTable::position>("position"),
    Field<&FighterTable::timeGauge>("timeGauge"),
};

// name, the slot's array, its length
constexpr auto kByteArrayFields = std::to_array<ByteArrayField>({
    {"proficiency", [](FighterTable& f, SlotIndex s) { return f.proficiency[s].data(); }, kWeaponKinds},
    {"affinity", [](FighterTable& f, SlotIndex s) { return f.affinity[s].data(); }, kElements},
    {"weaponElements", [](FighterTable& f, SlotIndex s) { return f.weaponElements[s].data(); }, kElements},
});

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
    return Scalar<Member>(name, std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max());
}

template <auto Member> constexpr GameField Array(std::string_view name, std::int64_t min, std::int64_t max) {
    using Values = std::remove_cvref_t<decltype(std::declval<Game&>().*Member)>;
    using Value = typename Values::value_type;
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

const GameField* FindGameField(std::string_view name) {
    for (const GameField& field : kGameFields)
        if (field.name == name) return &field;
    return nullptr;
}

const ByteArrayField* FindByteArrayField(std::string_view name) {
    for (const ByteArrayField& field : kByteArrayFields)
        if (field.name == name) return &field;
    return nullptr;
}

const NumericField* FindNumericField(std::string_view name) {
    for (const NumericField& field : kNumericFields)
        if (field.name == name) return &field;
    return nullptr;
}

} // namespace vk2::cli
