// Script commands that write single values of the game: fields, boxes and counters.
#include <limits>

#include "battle/counters.h"
#include "cli/script_context.h"
#include "cli/script_fields.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/stats.h"
#include "model/fighter_fields.h"

namespace vk2::cli {
namespace {

// A change this large already carries the tension from one end of the bar to the other; a larger
// one could overflow once the tension boost multiplies it.
constexpr std::int64_t kMostTension = 1000;

bool IsBox(const std::string& name) {
    return name == "hp" || name == "mp";
}

// Current HP and MP are the texts of their boxes, written with the boxes' own correction.
void SetBox(Script& script, SlotIndex slot, const std::string& name, const std::string& value) {
    const auto number = ParseInteger(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max(), name);
    (name == "hp" ? SetHp : SetMp)(script.game, slot, static_cast<double>(number));
}

// set game NAME VALUE, or NAME[K] VALUE for an entry of an array.
void SetGameField(Script& script, const std::string& name, const std::string& value) {
    const auto indexed = SplitIndexedName(name);
    const GameField* field = FindGameField(indexed ? indexed->first : name);
    if (field == nullptr) throw ScriptError{"unknown game value " + name};
    if (field->size > 1 && !indexed) throw ScriptError{name + " is an array: set " + name + "[K]"};
    if (field->size == 1 && indexed) throw ScriptError{indexed->first + " is a single number"};
    const auto k = indexed ? static_cast<int>(ParseInteger(indexed->second, 0, field->size - 1, "index")) : 0;
    field->set(script.game, k, ParseInteger(value, field->min, field->max, name));
}

} // namespace

void SetCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "set SLOT|game FIELD VALUE");
    const std::string& name = words[1];
    if (words[0] == "game") return SetGameField(script, name, words[2]);
    if (IsBox(name)) return SetBox(script, ParseSlot(words[0], kLastBattleSlot), name, words[2]);
    if (const auto indexed = SplitIndexedName(name)) {
        const FighterField* array = FindFighterField(indexed->first, FieldKind::Bytes);
        if (array == nullptr) throw ScriptError{"unknown field " + name};
        std::uint8_t* values = array->values(script.game.f, ParseSlot(words[0], kPreviewSlot));
        const auto k = ParseInteger(indexed->second, 0, array->size - 1, "index");
        values[k] = static_cast<std::uint8_t>(ParseInteger(words[2], 0, 255, name));
        return;
    }
    const FighterField* field = FindFighterField(name, FieldKind::Number);
    if (field == nullptr) throw ScriptError{"unknown field " + name};
    const SlotIndex slot = ParseSlot(words[0], field->slots - 1);
    field->set(script.game.f, slot, ParseInteger(words[2], field->min, field->max, name));
}

void CounterCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "counter SLOT K VALUE");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    const auto k = static_cast<int>(ParseInteger(words[1], 0, kCounters - 1, "counter"));
    script.game.f.counter(slot, k) =
        static_cast<std::uint8_t>(ParseInteger(words[2], 0, 255, "counter value"));
}

void TensionCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "tension SLOT DELTA");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    AdjustTension(script.game, slot,
                  static_cast<int>(ParseInteger(words[1], -kMostTension, kMostTension, "delta")));
}

void RecomputeCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "recompute SLOT");
    RecomputeStats(script.game, ParseSlot(words[0], kPreviewSlot));
}

} // namespace vk2::cli
