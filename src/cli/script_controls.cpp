// The window's controls by the names the rules give them, for scripts that check what is shown:
// which controls are visible, and where the keyboard focus is.
#include <array>

#include "cli/script_context.h"
#include "core/text.h"
#include "game/equipment.h"

namespace vk2::cli {
namespace {

struct SlotControl {
    std::string_view name;
    bool (*visible)(const Game&, SlotIndex);
    int slots; // 7 when the preview slot has one, 6 for battle slots only
};

// name, its visibility, slots that have it
constexpr auto kSlotControls = std::to_array<SlotControl>({
    {"View", [](const Game& g, SlotIndex s) { return g.form.View[s].visible; }, kSlots},
    {"ViewUnder", [](const Game& g, SlotIndex s) { return g.form.ViewUnder[s].visible; }, kSlots},
    {"ViewFrame", [](const Game& g, SlotIndex s) { return g.form.ViewFrame[s].visible; }, kSlots},
    {"StPic", [](const Game& g, SlotIndex s) { return g.form.StPic[s].visible; }, kBattleSlots},
    {"Cursor", [](const Game& g, SlotIndex s) { return g.form.Cursor[s].visible; }, kBattleSlots},
    {"CursorTail", [](const Game& g, SlotIndex s) { return g.form.CursorTail[s].visible; }, kBattleSlots},
    {"Mode", [](const Game& g, SlotIndex s) { return g.form.Mode[s].visible; }, kBattleSlots},
    {"TGage", [](const Game& g, SlotIndex s) { return g.form.TGage[s].visible; }, kBattleSlots},
    {"HPMP", [](const Game& g, SlotIndex s) { return g.form.HPMP[s].visible; }, kBattleSlots},
    {"HP", [](const Game& g, SlotIndex s) { return g.form.HP[s].visible; }, kBattleSlots},
    {"MP", [](const Game& g, SlotIndex s) { return g.form.MP[s].visible; }, kBattleSlots},
    {"Chara", [](const Game& g, SlotIndex s) { return g.form.Chara[s].visible; }, kBattleSlots},
    {"Command", [](const Game& g, SlotIndex s) { return g.form.Command[s].visible; }, kSlots},
    {"Item", [](const Game& g, SlotIndex s) { return ItemList(g, s).visible; }, kSlots},
    {"Message", [](const Game& g, SlotIndex s) { return g.form.Message[s].visible; }, kBattleSlots},
    {"WinCh", [](const Game& g, SlotIndex s) { return g.form.WinCh[s].visible; }, kBattleSlots},
    {"StatusUnder", [](const Game& g, SlotIndex s) { return g.form.StatusUnder[s].visible; }, kBattleSlots},
    {"Status", [](const Game& g, SlotIndex s) { return g.form.Status[s].visible; }, kBattleSlots},
});

struct WindowControl {
    std::string_view name;
    bool (*visible)(const Game&);
};

// name, its visibility
constexpr auto kWindowControls = std::to_array<WindowControl>({
    {"ReadyGo", [](const Game& g) { return g.form.ReadyGo.visible; }},
    {"Exi", [](const Game& g) { return g.form.Exi.visible; }},
    {"HScroll", [](const Game& g) { return g.form.HScroll.visible; }},
    {"VScroll", [](const Game& g) { return g.form.VScroll.visible; }},
    {"Scouting", [](const Game& g) { return g.form.Scouting.visible; }},
    {"Field", [](const Game& g) { return g.form.Field.visible; }},
    {"LetsClose", [](const Game& g) { return g.form.LetsClose.visible; }},
    {"LetsOpen(0)", [](const Game& g) { return g.form.LetsOpen[0].visible; }},
    {"LetsOpen(1)", [](const Game& g) { return g.form.LetsOpen[1].visible; }},
    {"NoField", [](const Game& g) { return g.form.NoField.visible; }},
    {"File1", [](const Game& g) { return g.form.File1.visible; }},
    {"TFiles", [](const Game& g) { return g.form.TFiles.visible; }},
});

// Names of the focus holders, in the order of FocusControl.
constexpr auto kFocusNames = std::to_array<std::string_view>(
    {"none", "Command", "Item", "Status", "WinCh", "ViewUnder", "Mode", "LetsClose", "ReadyGo", "NoField",
     "LetsOpen(0)", "LetsOpen(1)", "Drive1"});

} // namespace

bool SlotControlVisible(const Game& game, SlotIndex slot, const std::string& name) {
    for (const SlotControl& control : kSlotControls) {
        if (control.name != name) continue;
        if (slot >= control.slots)
            throw ScriptError{name + " exists for slots 0 to " + Num(control.slots - 1) + " only"};
        return control.visible(game, slot);
    }
    throw ScriptError{"no control " + name + " in a slot"};
}

bool WindowControlVisible(const Game& game, const std::string& name) {
    for (const WindowControl& control : kWindowControls)
        if (control.name == name) return control.visible(game);
    throw ScriptError{"no control " + name + " in the window"};
}

std::string FocusText(const Game& game) {
    const Focus& focus = game.form.focus;
    const std::string name(kFocusNames[static_cast<std::size_t>(focus.control)]);
    return focus.slot >= 0 ? name + "(" + Num(focus.slot) + ")" : name;
}

} // namespace vk2::cli
