/*
 * Holds the small rules every technique handler shares: the 16-sided technique roll, felling by
 * zeroing HP, the guard-counter tests, the death-charm check, the spirit contest, list-entry
 * removal and forced bonds.
 */
#include "battle/techniques/technique_rules.h"

#include <string>

#include "battle/counters.h"
#include "battle/skills/skill_rules.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/game.h"
#include "model/accessories.h"
#include "model/bonds.h"

namespace vk2 {
namespace {

constexpr int kTechniqueRollSides = 16;

} // namespace

int DrawTechniqueRoll(Game& game) {
    return DrawIndex(game, kTechniqueRollSides);
}

void FellFighter(Game& game, SlotIndex slot) {
    SetHp(game, slot, 0);
}

// Guard 0 passes every test, 1 passes BelowTwo and NotTwo, 2 passes none, and 3 or more passes
// only NotTwo.
bool PassesGuard(const Game& game, SlotIndex target, GuardTest test) {
    const int guard = game.f.counter(target, kStatusGuardCounter);
    switch (test) {
    case GuardTest::BelowTwo:
        return guard < 2;
    case GuardTest::NotTwo:
        return guard != 2;
    case GuardTest::Zero:
        return guard == 0;
    }
    return false;
}

bool WearsDeathCharm(const Game& game, SlotIndex slot) {
    return Wears(game.f, slot, kDeathCharm);
}

// For example, c 2, k 0.1 and roll 5 give 1.5 × the actor's spirit: spirit 100 yields 150, which
// beats a target spirit of 150 only with orEqual.
bool ResistRoll(const Game& game, SlotIndex actor, SlotIndex target, const ResistTest& test, int r) {
    const double force = (test.c - test.k * r) * game.f.spirit[actor];
    const double resistance = game.f.spirit[target];
    return test.orEqual ? force >= resistance : force > resistance;
}

// With selection 4, removing entry 2 moves the selection to 3, and removing entry 4 sets it to -1.
void RemoveEntry(ListBox& list, int index) {
    list.entries.erase(list.entries.begin() + index);
    if (list.selected == index)
        list.selected = -1;
    else if (list.selected > index)
        --list.selected;
}

// A master is protected by one servant at a time.
void ForceBond(Game& game, SlotIndex master, SlotIndex target, Bond bond) {
    if (BondProtectorOf(game.f, master) == target) BondOf(game.f, master) = 0;
    switch (bond) {
    case Bond::HandOverEquipment:
        OrderHandOver(game.f, target, master);
        break;
    case Bond::CoverMaster:
        SetBondProtector(game.f, master, target);
        break;
    case Bond::AttackOwnSide:
        BondOf(game.f, target) = kBondAttackOwnSide;
        break;
    }
}

} // namespace vk2
