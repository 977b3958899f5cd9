#include "play/turns.h"

#include <string_view>

#include "battle/choice.h"
#include "battle/clock.h"
#include "battle/messages.h"
#include "battle/targeting.h"
#include "core/text.h"
#include "game/game.h"
#include "game/panel.h"
#include "model/bonds.h"
#include "model/types.h"
#include "play/auto_player.h"
#include "play/manual_input.h"

namespace vk2 {
namespace {

inline constexpr int kEnterKey = 13;
inline constexpr int kBrokenOrderPauseMs = 800;
inline constexpr std::string_view kAutoMode = "Auto";

void ConfirmCommandEntry(Game& game, SlotIndex s, int entry) {
    game.form.Command[s].selected = entry;
    CommandListKey(game, s, kEnterKey);
}

// Berserk fighters and those ordered to attack their allies strike a random target with their
// basic attack.
void ForceBasicAttack(Game& game, SlotIndex s) {
    ConfirmCommandEntry(game, s, 0);
    RandomiseTarget(game);
    game.platform.repaint();
    ClickTarget(game, game.targetSlot);
}

void BreakHandOverOrder(Game& game, SlotIndex s) {
    BondOf(game.f, s) = 0;
    game.form.Chara[s].visible = false;
    AppendLine(game, s, "捧げることができません…");
    AppendLine(game, s, "洗脳が解けた。");
    game.platform.pause(kBrokenOrderPauseMs);
    game.form.Message[s].visible = false;
    game.phase = kPhaseClockRuns;
}

void SelectFirstMarked(ListBox& list, std::string_view mark) {
    for (int i = 0; i < list.count(); ++i) {
        if (Left(list.entries[static_cast<std::size_t>(i)].text, 1) == mark) {
            list.selected = i;
            return;
        }
    }
}

// Ordered to hand its equipment to slot `receiver`: its accessory if it wears one, else its weapon.
void HandOverEquipment(Game& game, SlotIndex s, SlotIndex receiver) {
    const FighterTable& f = game.f;
    const bool nothingToGive = f.weapon[s] == kBareHands && f.accessory[s].empty();
    if (nothingToGive || game.form.Item[receiver].count() >= kItemLimit) return BreakHandOverOrder(game, s);

    ConfirmCommandEntry(game, s, game.form.Command[s].count() - 3); // "アイテムをわたす"
    ListBox& items = game.form.Item[s];
    SelectFirstMarked(items, f.accessory[s].empty() ? kWeaponMark : kAccessoryMark);
    if (!items.visible) return; // the player finishes the hand-over
    ItemListKey(game, s, kEnterKey);
    HoverSlot(game, receiver);
    ClickTarget(game, game.targetSlot);
}

// A forced action takes the turn first: madness and an order to attack allies strike, an order to
// hand equipment over hands it over.
void PlayTurn(Game& game, SlotIndex s) {
    const bool automatic = game.form.Mode[s].text == kAutoMode || game.f.counter(s, kConfusionCounter) != 0;
    if (game.f.counter(s, kMadnessCounter) != 0 || BondOf(game.f, s) == kBondAttackOwnSide)
        ForceBasicAttack(game, s);
    else if (const SlotIndex receiver = HandOverReceiverOf(game.f, s); receiver >= 0)
        HandOverEquipment(game, s, receiver);
    // A forced action whose click could not be made (its mark hidden or grey) leaves the turn to
    // whoever plays the fighter: the player waits at the screen, but an automatic fighter would
    // stand still for good, so the automatic player takes the turn.
    if (automatic && game.phase == TurnPhase(s)) ChooseAutoAction(game, s);
    // Every other turn waits for the player's command and the click on a target.
}

} // namespace

void BattleClockTick(Game& game) {
    RefreshOnTick(game);
    if (game.phase != kPhaseClockRuns) return;
    const SlotIndex s = AdvanceToNextTurn(game);
    if (s >= 0) PlayTurn(game, s);
}

} // namespace vk2
