// The names of the fifty status counters of a battle slot (FighterTable::counter). A counter of 0
// is never in force.
#pragma once

#include "core/colour.h"

namespace vk2 {

enum StatusCounter : int {
    kWardCounter = 0,              // 魔 damage nullified
    kLemonBarrierCounter = 1,      // 雷 and 風 nullified
    kOrangeBarrierCounter = 2,     // 炎 and 地 nullified
    kLimeBarrierCounter = 3,       // 冷, 水 and 木 nullified
    kKabosuBarrierCounter = 4,     // non-elemental damage nullified
    kEarthProtectCounter = 5,      // physical damage halved
    kIceWallCounter = 6,           // physical damage halved
    kWindGuardCounter = 7,         // physical damage halved
    kFlameCurtainCounter = 8,      // spell damage halved
    kMagneticShieldCounter = 9,    // spell damage halved
    kMirrorCounter = 10,           // reflects spells
    kStatLockCounter = 11,         // tens digit: the ability held at 0; units digit: turns left
    kPropositionCounter = 12,      // tens digit: the task; units digit: turns left
    kHolyVoidCounter = 13,         // every elemental defence void
    kWetCounter = 14,              // 冷 and 雷 hit harder; dries at the next turn start
    kHiddenCounter = 15,           // physical blows miss; the first icon counter
    kTimeBombCounter = 16,         // explodes when it reads 1 after its holder's action
    kElectrifiedCounter = 17,      // physical attackers are shocked
    kMadnessCounter = 18,          // attacks at random; 100 never runs out
    kParalysisCounter = 19,        // turns are skipped
    kBlindnessCounter = 20,        // plain attacks may miss
    kPoisonCounter = 21,           // ticks counted up after each own action
    kOilCounter = 22,              // 雷 and 水 resisted, fire burns it
    kSleepCounter = 23,            // turns are skipped until a blow wakes the holder
    kConfusionCounter = 24,        // acts automatically against its own side
    kAgeingCounter = 25,           // each own action costs abilities
    kSureHitCounter = 26,          // physical blows cannot miss by chance; the last icon counter
    kHealHalvingCounter = 27,      // heals received are divided by 2^counter
    kSpeedMarkCounter = 28,        // 1 raised, 2 lowered
    kStatusGuardCounter = 29,      // 1 partial, 2 and more full guard
    kChargeCounter = 30,           // a tenth of attack, added 14-fold for one turn
    kConcentrationCounter = 31,    // a tenth of spirit, added 15-fold for one turn
    kTensionBoostCounter = 32,     // tension changes multiplied by counter + 1
    kWeaknessSeekerCounter = 33,   // basic attack carries the target's weaknesses
    kRedSpiritCounter = 34,        // fire attack and fire absorption
    kAbsorbedElementsCounter = 35, // two absorbed elements as decimal digits
    kElementFactorCounter = 36,    // 200 all weak, 100-199 all resisted, units digit one weakness
    kStepCounter = 37,             // added to every clock step
    kItemBanCounter = 38,          // no items
    kUndeadMarkCounter = 39,       // 聖 kills outright
    kBondCounter = 40,             // 1 attack allies, 2-7 hand equipment over, 10-15 protected
    kAdrenalineCounter = 41,       // amount added to the attack modifier
    kDeathContractCounter = 42,    // what happens when the holder falls
    kTestamentCounter = 43,        // revival with counter x 50 HP
    kNoElementStanceCounter = 44,  // only the element table decides the affinities
    kReversedHealingCounter = 45,  // heals harm, harm-type ticks heal
    kOleanderCounter = 46,         // smoke bursts above 100
    kDashCounter = 47,             // each other action costs 0.5 % of maximum HP
    kKarmaCounter = 48,            // 9 karma, 10-15 covered by another slot
    kBloodMarkCounter = 49,        // marker slot + 1 drains HP after each action
};

// Tension is no counter, but its band shows on the tension bar, whose colour some rules read.
inline constexpr Colour kTensionLowColour = Rgb(102, 221, 255); // 1-20
inline constexpr Colour kTensionMidColour = Rgb(128, 255, 128); // 0 and 21-80
inline constexpr Colour kTensionHighColour = Rgb(255, 102, 0);  // 81-100

} // namespace vk2
