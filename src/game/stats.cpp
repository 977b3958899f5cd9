/*
 * Turns a slot's base part, equipment part and battle modifier into its effective abilities. The
 * preview slot takes the plain sum. A battle slot goes through Effective, where the lock counter's
 * tens digit can zero one ability, and then has its HP and MP boxes lowered to the new maxima.
 */
#include "game/stats.h"

#include <cstdint>

#include "core/numbers.h"
#include "game/boxes.h"
#include "game/game.h"

namespace vk2 {
namespace {

// Which ability the lock counter holds at 0, by its tens digit.
enum class LockedStat { None = 0, Spirit = 1, Defense = 2, Speed = 3, Attack = 4 };

inline constexpr int kTransformedMaxMp = 666;

// For example, a counter of 37 gives 3, Speed. A tens digit above 4 matches no compared value and
// locks nothing.
LockedStat LockedBy(const FighterTable& f, SlotIndex slot) {
    return static_cast<LockedStat>(f.counter(slot, kStatLockCounter) / 10);
}

// The result is 0 when locked or when the sum would go negative. For example, equip 5, base 10,
// mod -20 gives 0, while mod -10 gives 5.
std::int64_t Effective(std::int64_t equip, std::int64_t base, std::int64_t mod, bool locked) {
    if (locked || equip + base < -mod) return 0;
    return equip + base + mod;
}

void SumPreviewStats(FighterTable& f) {
    const SlotIndex s = kPreviewSlot;
    // HP is widened to 64 bits before adding; none of the preview sums are floored.
    f.maxHp[s] = ToInt32(std::int64_t{f.baseMaxHp[s]} + f.equipHp[s]);
    f.maxMp[s] = ToInt16(f.baseMaxMp[s] + f.equipMp[s]);
    f.attack[s] = ToInt16(f.baseAttack[s] + f.equipAttack[s]);
    f.defense[s] = ToInt16(f.baseDefense[s] + f.equipDefense[s]);
    f.speed[s] = ToInt16(f.baseSpeed[s] + f.equipSpeed[s]);
    f.spirit[s] = ToInt16(f.baseSpirit[s] + f.equipSpirit[s]);
}

} // namespace

void RecomputeStats(Game& game, SlotIndex slot) {
    FighterTable& f = game.f;
    if (slot == kPreviewSlot) return SumPreviewStats(f);
    // A non-battle slot, or one transformed (maximum MP 666), is left untouched.
    if (!IsBattleSlot(slot) || f.maxMp[slot] == kTransformedMaxMp) return;

    const LockedStat locked = LockedBy(f, slot);
    // HP and MP are never locked.
    f.maxHp[slot] = ToInt32(Effective(f.equipHp[slot], f.baseMaxHp[slot], f.hpMod[slot], false));
    f.maxMp[slot] = ToInt16(Effective(f.equipMp[slot], f.baseMaxMp[slot], f.mpMod[slot], false));
    f.attack[slot] = ToInt16(
        Effective(f.equipAttack[slot], f.baseAttack[slot], f.attackMod[slot], locked == LockedStat::Attack));
    f.defense[slot] = ToInt16(Effective(f.equipDefense[slot], f.baseDefense[slot], f.defenseMod[slot],
                                        locked == LockedStat::Defense));
    f.speed[slot] = ToInt16(
        Effective(f.equipSpeed[slot], f.baseSpeed[slot], f.speedMod[slot], locked == LockedStat::Speed));
    f.spirit[slot] = ToInt16(
        Effective(f.equipSpirit[slot], f.baseSpirit[slot], f.spiritMod[slot], locked == LockedStat::Spirit));

    // The boxes are only lowered, never raised, to the new maxima.
    if (HpOf(game, slot) > f.maxHp[slot]) SetHp(game, slot, f.maxHp[slot]);
    if (MpOf(game, slot) > f.maxMp[slot]) SetMp(game, slot, f.maxMp[slot]);
}

} // namespace vk2
