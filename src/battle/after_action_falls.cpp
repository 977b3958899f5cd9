// Fighters at 0 HP fall after an action: the headband may hold one on, the fallen leave the field,
// a stronger victim raises the actor's level, and a fall sets death curses and testaments off.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/after_action_steps.h"
#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/skills/skill_rules.h"
#include "core/colour.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/growth.h"
#include "model/accessories.h"
#include "model/bonds.h"

namespace vk2 {
namespace {

// The headband holds when the time gauge modulo 8 is 5, 6 or 7. Example: a gauge of 13 gives 5 and
// holds; 12 gives 4 and does not.
inline constexpr int kHeadbandGaugeCycle = 8;
inline constexpr int kHeadbandLuckyFrom = 5;
// Counters 42 (death contract) and 43 (testament) outlive the fall; they are settled afterwards.
inline constexpr int kLastResetBeforeFall = kAdrenalineCounter;
inline constexpr int kFirstResetAfterFall = kNoElementStanceCounter;
// Example: a testament counter of 4 revives the fighter with 200 HP.
inline constexpr int kTestamentHpPerPoint = 50;

inline constexpr int kLevelUpPauseMs = 300;
inline constexpr int kFallPauseMs = 300;
inline constexpr int kCursePauseMs = 1000;
inline constexpr int kTestamentPauseMs = 300;
inline constexpr int kRevivalPauseMs = 250;

// A sleep counter that reads a whole number of tens beats the headband.
bool HoldsOnByHeadband(const Game& game, SlotIndex actor, SlotIndex slot) {
    // The sleep counter read is the actor's, not the falling fighter's. Example: a sleep counter
    // of 20 or 30 beats the headband; 0 or 15 does not.
    const int sleep = game.f.counter(actor, kSleepCounter);
    return Wears(game.f, slot, kHoldsOn) &&
           Mod(game.f.timeGauge[slot], kHeadbandGaugeCycle) >= kHeadbandLuckyFrom &&
           !(sleep != 0 && sleep % 10 == 0);
}

void MarkFalls(Game& game, SlotIndex actor) {
    for (int side = 0; side < 2; ++side) {
        for (SlotIndex s = 3 * side; s <= SideLast(game, 3 * side); ++s) {
            // Only fighters on the field at 0 HP or less are looked at.
            if (!OnField(game, s) || HpOf(game, s) > 0) continue;
            std::string& box = game.form.Message[s].text;
            if (HoldsOnByHeadband(game, actor, s)) {
                // A fighter the headband holds keeps 1 HP and never gets the fallen line, so the
                // later passes pass it over.
                SetHp(game, s, 1);
                box = "根性で耐えた！" + std::string(kCrLf);
            } else {
                box = kFallenLine;
            }
        }
    }
}

void ResetBattleState(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    const SlotIndex s = slot;
    f.hpMod[s] = f.mpMod[s] = f.attackMod[s] = f.defenseMod[s] = f.speedMod[s] = f.spiritMod[s] = 0;
    // The sum is taken in 64 bits before ToInt32.
    f.maxHp[s] = ToInt32(std::int64_t{f.equipHp[s]} + f.baseMaxHp[s]);
    f.maxMp[s] = ToInt16(f.equipMp[s] + f.baseMaxMp[s]);
    f.attack[s] = ToInt16(f.equipAttack[s] + f.baseAttack[s]);
    f.defense[s] = ToInt16(f.equipDefense[s] + f.baseDefense[s]);
    f.speed[s] = ToInt16(f.equipSpeed[s] + f.baseSpeed[s]);
    f.spirit[s] = ToInt16(f.equipSpirit[s] + f.baseSpirit[s]);
    f.level[s] = f.baseLevel[s];
    f.element[s] = f.baseElement[s];
    for (int k = 0; k < kCounters; ++k)
        if (k <= kLastResetBeforeFall || k >= kFirstResetAfterFall) f.counter(slot, k) = 0;
    f.timeGauge[s] = 0;
}

// Protection, cover and blood marks held on the fallen fighter end with it.
void ReleaseHoldsOn(Game& game, SlotIndex slot) {
    // A blood mark stores the marking slot plus 1, so 0 means none. Example: the fall of slot 4
    // clears the counters that read 5.
    for (SlotIndex u = 0; u < kBattleSlots; ++u) {
        if (BondProtectorOf(game.f, u) == slot) BondOf(game.f, u) = 0;
        if (CoveringSlotOf(game.f, u) == slot) CoverOf(game.f, u) = 0;
        if (game.f.counter(u, kBloodMarkCounter) == slot + 1) game.f.counter(u, kBloodMarkCounter) = 0;
    }
}

bool LevelUpsSwitchedOff(Game& game) {
    const MenuItem* item = game.form.menus.find("mnuNotLvup");
    return item != nullptr && item->checked;
}

// Defeating a stronger fighter lifts the actor straight to the fallen fighter's own level.
void LevelUpFrom(Game& game, SlotIndex actor, SlotIndex fallen) {
    FighterTable& f = game.f;
    // RemoveFromField has already reset the fallen fighter, so its level equals its base level
    // here. Example: an actor at level 12 that defeats a level 18 fighter becomes level 18.
    if (f.level[actor] >= f.level[fallen] || LevelUpsSwitchedOff(game)) return;
    AppendLine(game, actor, "レベルアップ！");
    f.baseLevel[actor] = f.baseLevel[fallen];
    f.level[actor] = f.baseLevel[actor];
    ApplyLevel(game, actor);
    game.platform.pause(kLevelUpPauseMs);
}

void SettleDeathContract(Game& game, SlotIndex actor, SlotIndex target, SlotIndex fallen) {
    std::uint8_t& contract = game.f.counter(fallen, kDeathContractCounter);
    // Only a non-zero contract curses, and it is cleared once applied.
    if (contract == 0) return;
    ApplyDeathCurse(game, actor, target, fallen);
    contract = 0;
    game.platform.pause(kCursePauseMs);
}

void ReviveByTestament(Game& game, SlotIndex fallen) {
    std::uint8_t& testament = game.f.counter(fallen, kTestamentCounter);
    if (testament != 0) {
        game.platform.pause(kTestamentPauseMs);
        Frame& frame = game.form.ViewFrame[fallen];
        frame.borderColour = ElementColour(game.f.element[fallen]);
        frame.borderStyle = 0;
        game.form.ViewUnder[fallen].visible = true;
        game.form.Message[fallen].text = "遺言により復活！";
        game.platform.pause(kRevivalPauseMs);
        SetHp(game, fallen, testament * kTestamentHpPerPoint);
    }
    // The counter is cleared whether or not it revived the fighter.
    testament = 0;
}

} // namespace

// The fighter's frame goes to border style 1, which TakeBooty reads as absent. Its battle stats
// and counters are reset, and every hold other fighters had on it is released.
void RemoveFromField(Game& game, SlotIndex slot) {
    game.form.ViewUnder[slot].visible = false;
    Frame& frame = game.form.ViewFrame[slot];
    frame.borderColour = kButtonFace;
    frame.borderStyle = 1;
    game.form.HScroll.visible = false;
    game.form.VScroll.visible = false;
    ResetBattleState(game, slot);
    ReleaseHoldsOn(game, slot);
}

void ResolveFalls(Game& game, SlotIndex actor, SlotIndex target) {
    // All fallen fighters are removed and level-ups granted in a first pass, before the pause.
    // Death contracts and testaments follow only in a second pass. A testament revival therefore
    // comes after the fighter's removal and is not undone by it.
    MarkFalls(game, actor);
    for (SlotIndex f = 0; f < kBattleSlots; ++f) {
        if (!ShowsFallenLine(game, f)) continue;
        RemoveFromField(game, f);
        LevelUpFrom(game, actor, f);
    }
    game.platform.pause(kFallPauseMs);
    for (SlotIndex f = 0; f < kBattleSlots; ++f) {
        if (!ShowsFallenLine(game, f)) continue;
        EndSeparation(game, f);
        SettleDeathContract(game, actor, target, f);
        ReviveByTestament(game, f);
    }
}

} // namespace vk2
