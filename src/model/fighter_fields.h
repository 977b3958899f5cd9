// The fighter's fields, one row each in the order of the fighter table: the kind of value each holds,
// the groups it belongs to and where the fighter file saves it. Copying a fighter, its entry into a
// slot, the fighter file and the scripts' set and print walk this table, so a field is added to the
// fighter table and here, nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "model/fighter_table.h"

namespace vk2 {

enum class FieldKind {
    Number,   // one integer per slot
    Text,     // a string per slot
    Bytes,    // a short array of bytes per slot: affinities, weapon elements, proficiencies
    Counters, // the status counters, kCounters per battle slot
};

// The groups a field belongs to.
enum FieldGroup : unsigned {
    kProfileField = 1u << 0,   // the candidate's profile: copied from the preview slot as it enters
    kBattleModifier = 1u << 1, // a battle's change to an ability: cleared as a fighter enters
    kSearchField = 1u << 2,    // what the entry panel's search by element and level reads of a file
};

// Where the fighter file saves a field and how it reads the field back.
struct FileLine {
    // The line the field is saved at (bytes: the first of one line per byte), 0 for a field the
    // file does not hold.
    int line = 0;
    // The field that holds this one in the preview slot, when the preview slot lacks it: a
    // candidate's level and element are the base level and element it enters with.
    std::string_view preview{};
    // The largest value read, never more than the field holds: tables are indexed by the weapon
    // kind and the element, so those saturate at the last kind and element.
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();
};

// The sections of the candidate's profile, in the order it shows them; the fields of a section follow
// the order of the table.
enum class ProfileSection {
    None,     // not shown
    Identity, // the picture's size and sums, the digit code, the element and the level
    Equipment,
    Base,
    Elements,
    Equip,
    Effective,
    Reach,
};

struct ProfileKey {
    ProfileSection section = ProfileSection::None;
    std::string_view key{};
};

struct FighterField {
    std::string_view name;
    FieldKind kind;
    unsigned groups;
    int slots; // kSlots when the preview slot has the field, kBattleSlots for battle-only fields
    // Copies the field of one slot into another slot, of the same or another table.
    void (*copy)(FighterTable& to, SlotIndex toSlot, const FighterTable& from, SlotIndex fromSlot);
    // Numbers: the value and its range; the value set fits the range.
    std::int64_t (*get)(const FighterTable&, SlotIndex);
    void (*set)(FighterTable&, SlotIndex, std::int64_t);
    std::int64_t min;
    std::int64_t max;
    // Bytes: the slot's bytes and how many there are.
    std::uint8_t* (*values)(FighterTable&, SlotIndex);
    int size;
    // Where the field lies in a table and how large it is, so a test can check that the rows cover
    // the fighter table whole.
    const void* (*address)(const FighterTable&);
    std::size_t bytes;
    // Texts and bytes read as they are, for the fighter file and the profile.
    const std::string& (*text)(const FighterTable&, SlotIndex);
    std::span<const std::uint8_t> (*bytesOf)(const FighterTable&, SlotIndex);
    // Texts set, for a replay that puts a fighter back as it was.
    void (*setText)(FighterTable&, SlotIndex, std::string_view);
    FileLine file;
    // Where the candidate's profile of the command line shows the field.
    ProfileKey profile;

    bool in(FieldGroup group) const { return (groups & group) != 0; }
};

std::span<const FighterField> FighterFields();

// The field called `name`, or nullptr; with a kind, only a field of that kind.
const FighterField* FindFighterField(std::string_view name);
const FighterField* FindFighterField(std::string_view name, FieldKind kind);

// The field that holds `field` in the preview slot: itself, or the one its file line names.
const FighterField& PreviewField(const FighterField& field);

} // namespace vk2
