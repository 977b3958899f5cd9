// A battle ready for a click: fighters put straight onto the field, what every message box showed
// at each pause of the action, and the click on a marked target.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/resolution.h"
#include "core/text.h"
#include "game/commands.h"
#include "game/game.h"
#include "model/types.h"
#include "support/battle_fixture.h"

namespace vk2::test {

// A command that no effect handles: the action itself does nothing, so everything a test sees
// comes from the steps around it.
inline constexpr const char* kIdleCommand = "ＺＺＺ";
inline constexpr float kEffectRoll = 0.5f;

class ActionTest : public BattleTest {
  protected:
    ActionTest() {
        t.platform.onPause = [this] {
            PerBattleSlot<std::string> boxes;
            for (SlotIndex s = 0; s < kBattleSlots; ++s) boxes[static_cast<std::size_t>(s)] = Box(s);
            shown.push_back(boxes);
        };
        for (Frame& picture : game.form.ViewUnder) picture.visible = false;
        Enter(0);
        Enter(3);
        // The booty rule draws rolls whenever someone falls; its own tests switch it on.
        Check("mnuBooty", false);
    }

    std::size_t At(SlotIndex s) const { return static_cast<std::size_t>(s); }

    void Enter(SlotIndex s, int level = 1) {
        const std::size_t i = At(s);
        game.form.ViewUnder[i].visible = true;
        game.form.ViewFrame[i].borderStyle = 0;
        f.level[i] = f.baseLevel[i] = static_cast<std::uint8_t>(level);
        f.baseMaxHp[i] = f.maxHp[i] = 1000;
        f.baseMaxMp[i] = f.maxMp[i] = 100;
        f.baseSpirit[i] = f.spirit[i] = 40;
        f.weapon[i] = kBareHands;
        f.affinity[i].fill(3); // neither weak nor resistant
        f.timeGauge[i] = 1500;
        game.form.HP[i].text = "1000";
        game.form.MP[i].text = "100";
        ListBox& commands = game.form.Command[i];
        commands.clear();
        for (const char* command :
             {kIdleCommand, kUseItemCommand, kHandItemCommand, kRetreatCommand, kGuardCommand})
            commands.add(command, 0);
        commands.selected = 0;
    }

    // The actor's turn, one white mark on the target, the click. `rolls` are fed in the order the
    // action draws them; the effect dispatcher draws one per run of the effect.
    void Act(SlotIndex actor, SlotIndex target, const std::vector<float>& rolls = {kEffectRoll}) {
        game.phase = TurnPhase(actor);
        game.actionCode = 0;
        game.targetSlot = static_cast<std::int16_t>(target);
        Mark(target);
        Rolls(rolls);
        ResolveClickedAction(game, target);
    }

    void Check(const char* menuItem, bool checked) { game.form.menus.find(menuItem)->checked = checked; }

    bool OnField(SlotIndex s) const { return game.form.ViewUnder[At(s)].visible; }

    // Whether some pause of the action showed `text` in slot's box.
    bool Showed(SlotIndex slot, const std::string& text) const {
        return std::any_of(shown.begin(), shown.end(), [&](const auto& boxes) {
            return boxes[At(slot)].find(text) != std::string::npos;
        });
    }

    // The six message boxes as each pause showed them.
    std::vector<PerBattleSlot<std::string>> shown;
};

} // namespace vk2::test
