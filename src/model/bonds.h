// Two counters tie fighters to each other. The bond (counter 40): 1 the holder is brainwashed into
// attacking its own side, 2-7 it is ordered to hand its equipment over to slot bond - 2, 10-15 it
// is a master protected by slot bond - 10. Cover (counter 48): 9 karma returns every blow, 10-15
// the holder is covered by slot cover - 10.
#pragma once

#include <cstdint>

#include "model/fighter_table.h"
#include "model/status_counters.h"

namespace vk2 {

inline constexpr std::uint8_t kBondAttackOwnSide = 1;
inline constexpr int kBondHandOverBase = 2;
inline constexpr int kBondProtectedBase = 10;
inline constexpr std::uint8_t kKarma = 9;
inline constexpr int kCoverBase = 10;

inline std::uint8_t& BondOf(FighterTable& f, SlotIndex s) {
    return f.counter(s, kBondCounter);
}
inline std::uint8_t BondOf(const FighterTable& f, SlotIndex s) {
    return f.counter(s, kBondCounter);
}

// Any bond below a master's: brainwashed or under an order.
inline bool IsBrainwashed(const FighterTable& f, SlotIndex s) {
    const int bond = BondOf(f, s);
    return bond >= 1 && bond < kBondProtectedBase;
}
// Brainwashed into attacking its own side, or ordered to hand its equipment over.
inline bool IsUnderOrder(const FighterTable& f, SlotIndex s) {
    const int bond = BondOf(f, s);
    return bond >= kBondAttackOwnSide && bond <= kBondHandOverBase + 5;
}
// The slot the holder must hand its equipment over to; -1 without such an order.
inline SlotIndex HandOverReceiverOf(const FighterTable& f, SlotIndex s) {
    const int bond = BondOf(f, s);
    return bond >= kBondHandOverBase && bond <= kBondHandOverBase + 5 ? bond - kBondHandOverBase : -1;
}
// The slot protecting the master s; -1 when s is no master. The value is read as stored, so a
// caller checks it names a battle slot.
inline SlotIndex BondProtectorOf(const FighterTable& f, SlotIndex s) {
    const int bond = BondOf(f, s);
    return bond >= kBondProtectedBase ? bond - kBondProtectedBase : -1;
}
inline void SetBondProtector(FighterTable& f, SlotIndex master, SlotIndex protector) {
    BondOf(f, master) = static_cast<std::uint8_t>(protector + kBondProtectedBase);
}
inline void OrderHandOver(FighterTable& f, SlotIndex s, SlotIndex receiver) {
    BondOf(f, s) = static_cast<std::uint8_t>(receiver + kBondHandOverBase);
}

inline std::uint8_t& CoverOf(FighterTable& f, SlotIndex s) {
    return f.counter(s, kKarmaCounter);
}
inline bool HasKarma(const FighterTable& f, SlotIndex s) {
    return f.counter(s, kKarmaCounter) == kKarma;
}
// The slot covering s; -1 when nobody covers it. Read as stored, like BondProtectorOf.
inline SlotIndex CoveringSlotOf(const FighterTable& f, SlotIndex s) {
    const int cover = f.counter(s, kKarmaCounter);
    return cover >= kCoverBase ? cover - kCoverBase : -1;
}
inline void SetCover(FighterTable& f, SlotIndex s, SlotIndex coveredBy) {
    CoverOf(f, s) = static_cast<std::uint8_t>(coveredBy + kCoverBase);
}

} // namespace vk2
