#include "model/fighter_fields.h"

#include <array>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vk2 {
namespace {

template <auto Member>
using FieldArray = std::remove_cvref_t<decltype(std::declval<FighterTable&>().*Member)>;
template <auto Member> using FieldValue = typename FieldArray<Member>::value_type;

template <typename Value> constexpr FieldKind KindOf() {
    if constexpr (std::is_integral_v<Value>)
        return FieldKind::Number;
    else if constexpr (std::is_same_v<Value, std::string>)
        return FieldKind::Text;
    else
        return FieldKind::Bytes;
}

template <auto Member> constexpr FighterField Field(std::string_view name, unsigned groups = 0) {
    using Value = FieldValue<Member>;
    FighterField row{name,
                     KindOf<Value>(),
                     groups,
                     static_cast<int>(std::tuple_size_v<FieldArray<Member>>),
                     [](FighterTable& to, SlotIndex toSlot, const FighterTable& from, SlotIndex fromSlot) {
                         (to.*Member)[toSlot] = (from.*Member)[fromSlot];
                     },
                     nullptr,
                     nullptr,
                     0,
                     0,
                     nullptr,
                     nullptr,
                     0,
                     [](const FighterTable& f) -> const void* { return &(f.*Member); },
                     sizeof(FieldArray<Member>)};
    if constexpr (std::is_integral_v<Value>) {
        row.get = [](const FighterTable& f, SlotIndex s) -> std::int64_t { return (f.*Member)[s]; };
        row.set = [](FighterTable& f, SlotIndex s, std::int64_t v) {
            (f.*Member)[s] = static_cast<Value>(v);
        };
        row.min = std::numeric_limits<Value>::min();
        row.max = std::numeric_limits<Value>::max();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        row.text = [](FighterTable& f, SlotIndex s) -> std::string& { return (f.*Member)[s]; };
    } else {
        row.values = [](FighterTable& f, SlotIndex s) { return (f.*Member)[s].data(); };
        row.size = static_cast<int>(std::tuple_size_v<Value>);
    }
    return row;
}

constexpr FighterField StatusCounters() {
    return {"statusCounters",
            FieldKind::Counters,
            0,
            kBattleSlots,
            [](FighterTable& to, SlotIndex toSlot, const FighterTable& from, SlotIndex fromSlot) {
                for (int k = 0; k < kCounters; ++k) to.counter(toSlot, k) = from.counter(fromSlot, k);
            },
            nullptr,
            nullptr,
            0,
            0,
            nullptr,
            nullptr,
            kCounters,
            [](const FighterTable& f) -> const void* { return &f.statusCounters; },
            sizeof(FighterTable::statusCounters)};
}

// name, groups
constexpr std::array kFields{
    Field<&FighterTable::filePath>("filePath", kProfileField),
    Field<&FighterTable::pictureWidth>("pictureWidth", kProfileField),
    Field<&FighterTable::pictureHeight>("pictureHeight", kProfileField),
    Field<&FighterTable::redSum>("redSum", kProfileField),
    Field<&FighterTable::greenSum>("greenSum", kProfileField),
    Field<&FighterTable::blueSum>("blueSum", kProfileField),
    Field<&FighterTable::digitCode>("digitCode", kProfileField),
    Field<&FighterTable::level>("level", kProfileField),
    Field<&FighterTable::element>("element", kProfileField),
    Field<&FighterTable::baseLevel>("baseLevel"),
    Field<&FighterTable::baseElement>("baseElement"),
    Field<&FighterTable::baseMaxHp>("baseMaxHp", kProfileField),
    Field<&FighterTable::equipHp>("equipHp", kProfileField),
    Field<&FighterTable::hpMod>("hpMod", kBattleModifier),
    Field<&FighterTable::maxHp>("maxHp", kProfileField),
    Field<&FighterTable::baseMaxMp>("baseMaxMp", kProfileField),
    Field<&FighterTable::equipMp>("equipMp", kProfileField),
    Field<&FighterTable::mpMod>("mpMod", kBattleModifier),
    Field<&FighterTable::maxMp>("maxMp", kProfileField),
    Field<&FighterTable::baseAttack>("baseAttack", kProfileField),
    Field<&FighterTable::equipAttack>("equipAttack", kProfileField),
    Field<&FighterTable::attackMod>("attackMod", kBattleModifier),
    Field<&FighterTable::attack>("attack", kProfileField),
    Field<&FighterTable::baseDefense>("baseDefense", kProfileField),
    Field<&FighterTable::equipDefense>("equipDefense", kProfileField),
    Field<&FighterTable::defenseMod>("defenseMod", kBattleModifier),
    Field<&FighterTable::defense>("defense", kProfileField),
    Field<&FighterTable::baseSpeed>("baseSpeed", kProfileField),
    Field<&FighterTable::equipSpeed>("equipSpeed", kProfileField),
    Field<&FighterTable::speedMod>("speedMod", kBattleModifier),
    Field<&FighterTable::speed>("speed", kProfileField),
    Field<&FighterTable::baseSpirit>("baseSpirit", kProfileField),
    Field<&FighterTable::equipSpirit>("equipSpirit", kProfileField),
    Field<&FighterTable::spiritMod>("spiritMod", kBattleModifier),
    Field<&FighterTable::spirit>("spirit", kProfileField),
    Field<&FighterTable::affinity>("affinity"),
    Field<&FighterTable::weaponElements>("weaponElements"),
    Field<&FighterTable::proficiency>("proficiency"),
    Field<&FighterTable::weapon>("weapon"),
    Field<&FighterTable::equippedKind>("equippedKind"),
    Field<&FighterTable::accessory>("accessory"),
    Field<&FighterTable::longReach>("longReach"),
    StatusCounters(),
    Field<&FighterTable::tension>("tension"),
    Field<&FighterTable::learnedCount>("learnedCount"),
    Field<&FighterTable::statusIconIndex>("statusIconIndex"),
    Field<&FighterTable::messageOffset>("messageOffset"),
    Field<&FighterTable::position>("position"),
    Field<&FighterTable::timeGauge>("timeGauge"),
};

} // namespace

std::span<const FighterField> FighterFields() {
    return kFields;
}

const FighterField* FindFighterField(std::string_view name, FieldKind kind) {
    for (const FighterField& field : kFields)
        if (field.name == name && field.kind == kind) return &field;
    return nullptr;
}

} // namespace vk2
