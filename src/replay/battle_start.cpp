/*
 * Takes the battle's starting state from a running game into a BattleStart and puts it back into a
 * game. Capturing reads the random generator's state, the settings and checked menu items, then
 * each slot holding a fighter: its fighter file text, every fighter field as text, and its HP, MP
 * and Mode boxes; it gives up when any of these cannot be had or holds a line break. Restoring
 * writes the settings back, loads each fighter's file through the preview slot, enters it into its
 * slot and then lays the recorded fields and boxes over it, checking menu items last. Survivors
 * and EndingWord give the survivor list and ending word that BattleOutcome compares.
 */
#include "replay/battle_start.h"

#include <algorithm>
#include <charconv>

#include "battle/after_action_steps.h"
#include "core/text.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "game/game.h"
#include "model/fighter_fields.h"
#include "play/manual_input.h"

namespace vk2::replay {
namespace {

// The boxes of a slot the rules read, by the names the record gives them.
struct SlotBox {
    std::string_view name;
    // A pointer to the Form member holding the box for every slot, so capture and restore share
    // one table.
    PerBattleSlot<TextBox> Form::*boxes;
};
constexpr SlotBox kSlotBoxes[] = {{"HP", &Form::HP}, {"MP", &Form::MP}, {"Mode", &Form::Mode}};

bool HoldsLineBreak(std::string_view text) {
    // A line break would split a record line, so capture refuses any value holding one.
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The field's value in slot s: a number, the bytes or counters split by blanks, or the text.
std::string FieldValue(const FighterField& field, const FighterTable& f, SlotIndex s) {
    // Writes values the way ReadField reads them back: decimal numbers, and bytes or counters as
    // `size` numbers split by blanks.
    switch (field.kind) {
    case FieldKind::Number:
        return std::to_string(field.get(f, s));
    case FieldKind::Text:
        return field.text(f, s);
    case FieldKind::Bytes:
    case FieldKind::Counters:
        break;
    }
    std::string value;
    for (int k = 0; k < field.size; ++k) {
        const int byte = field.kind == FieldKind::Bytes ? field.bytesOf(f, s)[static_cast<std::size_t>(k)]
                                                        : f.counter(s, k);
        value += (k == 0 ? "" : " ") + Num(byte);
    }
    return value;
}

// The reader has checked the value against the field, so it parses whole.
void SetField(const FighterField& field, FighterTable& f, SlotIndex s, std::string_view value) {
    // Parses the numbers one after another: counters "3 0 12" set counters 0, 1 and 2 to 3, 0 and
    // 12; values past `size` are skipped.
    if (field.kind == FieldKind::Text) {
        field.setText(f, s, value);
        return;
    }
    std::int64_t n = 0;
    for (int k = 0; !value.empty(); ++k) {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
        (void)error;
        // Steps past the number and one blank; min stops at the end of the text.
        value.remove_prefix(std::min(static_cast<std::size_t>(end - value.data()) + 1, value.size()));
        if (field.kind == FieldKind::Number) field.set(f, s, n);
        if (field.kind == FieldKind::Bytes && k < field.size)
            field.values(f, s)[k] = static_cast<std::uint8_t>(n);
        if (field.kind == FieldKind::Counters && k < field.size)
            f.counter(s, k) = static_cast<std::uint8_t>(n);
    }
}

// Gives nothing when the fighter text cannot be built or any value holds a line break, which makes
// the whole capture fail.
std::optional<SlotStart> CaptureSlot(const Game& game, SlotIndex s) {
    const FighterTable& f = game.f;
    const std::optional<std::string> text = BuildFighterText(game, s, game.f.filePath[s]);
    if (!text) return std::nullopt;
    // The front row when the position equals SideOf(s) + 1, else the back row; fallen means not on
    // the field.
    SlotStart slot{s, f.position[s] == SideOf(s) + 1 ? kFrontRow : kBackRow, !OnField(game, s), *text, {},
                   {}};
    for (const FighterField& field : FighterFields()) {
        std::string value = FieldValue(field, f, s);
        if (HoldsLineBreak(value)) return std::nullopt;
        slot.fields.emplace_back(std::string(field.name), std::move(value));
    }
    for (const SlotBox& box : kSlotBoxes) {
        const std::string& shown = (game.form.*box.boxes)[s].text;
        if (HoldsLineBreak(shown)) return std::nullopt;
        slot.boxes.emplace_back(std::string(box.name), shown);
    }
    return slot;
}

std::string RestoreSlot(Game& game, const SlotStart& slot) {
    const SlotIndex s = slot.slot;
    for (const auto& [name, value] : slot.fields)
        if (name == "filePath") game.f.filePath[kPreviewSlot] = value;
    const FighterFileOutcome read = LoadFighterRecord(game, ParseFighterFile(slot.fighterText));
    if (read.kind == FighterFileOutcome::Kind::Refused) return "slot " + Num(s) + ": " + read.message;
    // A record names the picture without keeping it: a window shows it where it is still on the disk.
    const FighterTable& f = game.f;
    game.form.View[kPreviewSlot].source = {
        f.filePath[kPreviewSlot], f.pictureWidth[kPreviewSlot], f.pictureHeight[kPreviewSlot], {}};
    // The phase holds the slot number while entering; RestoreStart sets it back to no battle once
    // every slot is done.
    game.phase = static_cast<std::int16_t>(s);
    EnterFighter(game, s, slot.row);
    if (slot.fallen) RemoveFromField(game, s);
    // After entering and any removal from the field, so the recorded values overwrite what those
    // steps set; names the game does not know are skipped.
    for (const auto& [name, value] : slot.fields)
        if (const FighterField* field = FindFighterField(name)) SetField(*field, game.f, s, value);
    // The mode is switched as its box's click would, so the lists follow; HP and MP are plain texts.
    for (const auto& [name, text] : slot.boxes)
        for (const SlotBox& box : kSlotBoxes) {
            if (box.name != name) continue;
            TextBox& shown = (game.form.*box.boxes)[s];
            // HP and MP take the text as it stands; the mode is toggled once, and only when its
            // text differs.
            if (box.boxes != &Form::Mode)
                shown.text = text;
            else if (shown.text != text)
                ToggleMode(game, s);
        }
    return {};
}

} // namespace

// Gives nothing when the random generator has no state to give or any slot cannot be captured;
// slots go in rising order, which ReadSlot requires.
std::optional<BattleStart> CaptureStart(const Game& game) {
    const std::optional<std::uint64_t> state = game.random.state();
    if (!state) return std::nullopt;
    BattleStart start;
    start.randomState = *state;
    start.partySize = {game.partySize[0], game.partySize[1]};
    start.comboSetting = game.comboSetting;
    start.speed = game.form.Idou.value;
    start.fieldEffectTurns = game.fieldEffectTurns;
    start.fieldColour = game.form.backColour;
    for (const Menu& menu : game.form.menus.menus)
        for (const MenuItem& item : menu.items)
            if (item.checked) start.checkedMenuItems.emplace_back(item.name, item.index);
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        // A fighter that fell stays in its slot, and a spell may bring it back.
        if (!HoldsFighter(game, s)) continue;
        std::optional<SlotStart> slot = CaptureSlot(game, s);
        if (!slot) return std::nullopt;
        start.slots.push_back(std::move(*slot));
    }
    return start;
}

// Returns an empty text on success, else the first slot's problem; slots restored before it stay
// restored.
std::string RestoreStart(Game& game, const BattleStart& start) {
    // The casts narrow values the reader's ranges keep within the narrower types.
    game.partySize = {static_cast<std::uint8_t>(start.partySize[0]),
                      static_cast<std::uint8_t>(start.partySize[1])};
    game.comboSetting = static_cast<std::int16_t>(start.comboSetting);
    game.form.Idou.value = start.speed;
    game.fieldEffectTurns = static_cast<std::uint8_t>(start.fieldEffectTurns);
    game.form.backColour = start.fieldColour;
    for (const SlotStart& slot : start.slots)
        if (std::string problem = RestoreSlot(game, slot); !problem.empty()) return problem;
    // Last: entering and switching modes check menu items of their own.
    for (Menu& menu : game.form.menus.menus)
        for (MenuItem& item : menu.items)
            item.checked = std::find(start.checkedMenuItems.begin(), start.checkedMenuItems.end(),
                                     std::pair{item.name, item.index}) != start.checkedMenuItems.end();
    // Every slot's restore set the phase to its own slot, so it is reset once at the end.
    game.phase = kPhaseNoBattle;
    return {};
}

// A slot counts as standing when it is on the field and its view frame's border style is 0; slots
// come in rising order with their HP box's text.
std::vector<std::pair<SlotIndex, std::string>> Survivors(const Game& game) {
    std::vector<std::pair<SlotIndex, std::string>> standing;
    for (SlotIndex s = 0; s < kBattleSlots; ++s)
        if (OnField(game, s) && game.form.ViewFrame[s].borderStyle == 0)
            standing.emplace_back(s, game.form.HP[s].text);
    return standing;
}

// Both sides standing gives "turn-limit", one side gives "left" or "right", and none gives "none";
// survivors only in side 0's slots give "left".
std::string EndingWord(const std::vector<std::pair<SlotIndex, std::string>>& survivors) {
    bool sides[2] = {false, false};
    for (const auto& [slot, hp] : survivors) sides[SideOf(slot)] = true;
    if (sides[0] && sides[1]) return "turn-limit";
    return sides[0] ? "left" : sides[1] ? "right" : "none";
}

} // namespace vk2::replay
