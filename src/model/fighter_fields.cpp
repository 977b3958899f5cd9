/*
 * Builds the fighter-field table at compile time from pointers to FighterTable's per-slot arrays.
 * The Field template turns each member into a row of captureless function pointers, and the
 * element type decides which pointers and limits the row gets. StatusCounters hand-writes the one
 * row whose data is not an array of one value per slot. FindFighterField searches the rows by name
 * in table order, and PreviewField follows a row's file line to the row holding that value in the
 * preview slot.
 */
#include "model/fighter_fields.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/types.h"

namespace vk2 {
namespace {

// The member's type with const and reference removed: a std::array with one element per slot,
// whose tuple_size becomes the row's slot count.
template <auto Member>
using FieldArray = std::remove_cvref_t<decltype(std::declval<FighterTable&>().*Member)>;
// The type of one slot's value, which picks the row's kind and which accessors it gets.
template <auto Member> using FieldValue = typename FieldArray<Member>::value_type;

// Integers are numbers and std::string is text; any other element type is treated as bytes.
// Counters never comes from here, only from StatusCounters.
template <typename Value> constexpr FieldKind KindOf() {
    if constexpr (std::is_integral_v<Value>)
        return FieldKind::Number;
    else if constexpr (std::is_same_v<Value, std::string>)
        return FieldKind::Text;
    else
        return FieldKind::Bytes;
}

// Member is a template argument, not captured state, so the lambdas below capture nothing and
// convert to the plain function pointers FighterField stores; each member gets its own functions.
template <auto Member>
constexpr FighterField Field(std::string_view name, unsigned groups = 0, FileLine file = {},
                             ProfileKey profile = {}) {
    using Value = FieldValue<Member>;
    // Fills FighterField in declaration order: name, kind, groups, slots, copy, get, set, min,
    // max, values, size, address, bytes, text, bytesOf, setText, file, profile. The accessors of
    // other kinds are left null or zero and set below.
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
                     0,
                     [](const FighterTable& f) -> const void* { return &(f.*Member); },
                     sizeof(FieldArray<Member>),
                     nullptr,
                     nullptr,
                     nullptr,
                     file,
                     profile};
    if constexpr (std::is_integral_v<Value>) {
        row.get = [](const FighterTable& f, SlotIndex s) -> std::int64_t { return (f.*Member)[s]; };
        row.set = [](FighterTable& f, SlotIndex s, std::int64_t v) {
            (f.*Member)[s] = static_cast<Value>(v);
        };
        // The range comes from the element type; a std::uint8_t field gets 0..255, and set casts
        // any value into that type.
        row.min = std::numeric_limits<Value>::min();
        row.max = std::numeric_limits<Value>::max();
        // Clamps the file's largest read value to what the field holds: the default highest of
        // INT64_MAX becomes 255 for a byte field, while a smaller given highest such as kHoly
        // stays.
        row.file.highest = std::min(row.file.highest, row.max);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        row.text = [](const FighterTable& f, SlotIndex s) -> const std::string& { return (f.*Member)[s]; };
        row.setText = [](FighterTable& f, SlotIndex s, std::string_view text) { (f.*Member)[s] = text; };
    } else {
        // Points to the first byte of the slot's array; size, set just below, says how many
        // follow.
        row.values = [](FighterTable& f, SlotIndex s) { return (f.*Member)[s].data(); };
        row.bytesOf = [](const FighterTable& f, SlotIndex s) {
            return std::span<const std::uint8_t>((f.*Member)[s]);
        };
        // The byte count of one slot's array, e.g. N for a std::array<std::uint8_t, N>.
        row.size = static_cast<int>(std::tuple_size_v<Value>);
        // As for numbers, but the limit is the byte element's largest value, since each byte is
        // read on its own line.
        row.file.highest =
            std::min<std::int64_t>(row.file.highest, std::numeric_limits<typename Value::value_type>::max());
    }
    return row;
}

constexpr FighterField StatusCounters() {
    return {"statusCounters",
            FieldKind::Counters,
            0,
            kBattleSlots,
            [](FighterTable& to, SlotIndex toSlot, const FighterTable& from, SlotIndex fromSlot) {
                // Copies the slot's counters one at a time through counter(), since they are not
                // one array element per slot.
                for (int k = 0; k < kCounters; ++k) to.counter(toSlot, k) = from.counter(fromSlot, k);
            },
            nullptr,
            nullptr,
            0,
            0,
            nullptr,
            kCounters,
            [](const FighterTable& f) -> const void* { return &f.statusCounters; },
            sizeof(FighterTable::statusCounters),
            nullptr,
            nullptr,
            nullptr,
            {},
            {}};
}

// name, groups, the fighter file's line (with the preview slot's field and the largest value read),
// the profile's part and key
constexpr std::array kFields{
    Field<&FighterTable::filePath>("filePath", kProfileField),
    Field<&FighterTable::pictureWidth>("pictureWidth", kProfileField, {},
                                       {ProfileSection::Identity, "width"}),
    Field<&FighterTable::pictureHeight>("pictureHeight", kProfileField, {},
                                        {ProfileSection::Identity, "height"}),
    Field<&FighterTable::redSum>("redSum", kProfileField, {30}, {ProfileSection::Identity, "red_sum"}),
    Field<&FighterTable::greenSum>("greenSum", kProfileField, {31}, {ProfileSection::Identity, "green_sum"}),
    Field<&FighterTable::blueSum>("blueSum", kProfileField, {32}, {ProfileSection::Identity, "blue_sum"}),
    Field<&FighterTable::digitCode>("digitCode", kProfileField, {29},
                                    {ProfileSection::Identity, "digit_code"}),
    Field<&FighterTable::element>("element", kProfileField | kSearchField, {},
                                  {ProfileSection::Identity, "element"}),
    Field<&FighterTable::level>("level", kProfileField | kSearchField, {},
                                {ProfileSection::Identity, "level"}),
    Field<&FighterTable::baseLevel>("baseLevel", 0, {21, "level"}),
    Field<&FighterTable::baseElement>("baseElement", 0, {22, "element", kHoly}),
    Field<&FighterTable::baseMaxHp>("baseMaxHp", kProfileField, {23}, {ProfileSection::Base, "max_hp"}),
    Field<&FighterTable::equipHp>("equipHp", kProfileField, {}, {ProfileSection::Equip, "max_hp"}),
    Field<&FighterTable::hpMod>("hpMod", kBattleModifier),
    Field<&FighterTable::maxHp>("maxHp", kProfileField, {}, {ProfileSection::Effective, "max_hp"}),
    Field<&FighterTable::baseMaxMp>("baseMaxMp", kProfileField, {24}, {ProfileSection::Base, "max_mp"}),
    Field<&FighterTable::equipMp>("equipMp", kProfileField, {}, {ProfileSection::Equip, "max_mp"}),
    Field<&FighterTable::mpMod>("mpMod", kBattleModifier),
    Field<&FighterTable::maxMp>("maxMp", kProfileField, {}, {ProfileSection::Effective, "max_mp"}),
    Field<&FighterTable::baseAttack>("baseAttack", kProfileField, {25}, {ProfileSection::Base, "attack"}),
    Field<&FighterTable::equipAttack>("equipAttack", kProfileField, {}, {ProfileSection::Equip, "attack"}),
    Field<&FighterTable::attackMod>("attackMod", kBattleModifier),
    Field<&FighterTable::attack>("attack", kProfileField, {}, {ProfileSection::Effective, "attack"}),
    Field<&FighterTable::baseDefense>("baseDefense", kProfileField, {26}, {ProfileSection::Base, "defense"}),
    Field<&FighterTable::equipDefense>("equipDefense", kProfileField, {}, {ProfileSection::Equip, "defense"}),
    Field<&FighterTable::defenseMod>("defenseMod", kBattleModifier),
    Field<&FighterTable::defense>("defense", kProfileField, {}, {ProfileSection::Effective, "defense"}),
    Field<&FighterTable::baseSpeed>("baseSpeed", kProfileField, {27}, {ProfileSection::Base, "speed"}),
    Field<&FighterTable::equipSpeed>("equipSpeed", kProfileField, {}, {ProfileSection::Equip, "speed"}),
    Field<&FighterTable::speedMod>("speedMod", kBattleModifier),
    Field<&FighterTable::speed>("speed", kProfileField, {}, {ProfileSection::Effective, "speed"}),
    Field<&FighterTable::baseSpirit>("baseSpirit", kProfileField, {28}, {ProfileSection::Base, "spirit"}),
    Field<&FighterTable::equipSpirit>("equipSpirit", kProfileField, {}, {ProfileSection::Equip, "spirit"}),
    Field<&FighterTable::spiritMod>("spiritMod", kBattleModifier),
    Field<&FighterTable::spirit>("spirit", kProfileField, {}, {ProfileSection::Effective, "spirit"}),
    Field<&FighterTable::affinity>("affinity", 0, {}, {ProfileSection::Elements, "affinity"}),
    Field<&FighterTable::weaponElements>("weaponElements", 0, {},
                                         {ProfileSection::Elements, "weapon_elements"}),
    Field<&FighterTable::proficiency>("proficiency", 0, {14}, {ProfileSection::Equipment, "proficiency"}),
    Field<&FighterTable::weapon>("weapon", 0, {11}, {ProfileSection::Equipment, "weapon"}),
    Field<&FighterTable::equippedKind>("equippedKind", 0, {12, {}, kBowGun},
                                       {ProfileSection::Equipment, "equipped_kind"}),
    Field<&FighterTable::accessory>("accessory", 0, {13}, {ProfileSection::Equipment, "accessory"}),
    Field<&FighterTable::longReach>("longReach", 0, {}, {ProfileSection::Reach, "long_reach"}),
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

// Linear search in table order, so the first row with the name wins; nullptr when no row has it.
const FighterField* FindFighterField(std::string_view name) {
    for (const FighterField& field : kFields)
        if (field.name == name) return &field;
    return nullptr;
}

const FighterField* FindFighterField(std::string_view name, FieldKind kind) {
    const FighterField* field = FindFighterField(name);
    // A row of the right name but another kind gives nullptr, as an unknown name does.
    return field != nullptr && field->kind == kind ? field : nullptr;
}

const FighterField& PreviewField(const FighterField& field) {
    // A field with no preview name is held by the preview slot itself.
    if (field.file.preview.empty()) return field;
    // The named row must exist with the same kind, since the result is dereferenced unchecked;
    // baseLevel's file line names "level", so its preview field is level's row.
    return *FindFighterField(field.file.preview, field.kind);
}

} // namespace vk2
