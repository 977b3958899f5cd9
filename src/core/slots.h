// Battle slots and the arrays indexed by them. Slots 0-2 are the left side, 3-5 the right side,
// 6 the preview candidate of the entry panel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace vk2 {

using SlotIndex = int;

inline constexpr int kSlots = 7; // six battle slots and the preview slot
inline constexpr int kBattleSlots = 6;
inline constexpr SlotIndex kPreviewSlot = 6;

// A fixed array indexed by slot number: the rules count slots in signed arithmetic
// (`slot - 3`, `10 + slot`), so the index takes a SlotIndex as it is.
template <typename T, int N> struct SlotArray : std::array<T, static_cast<std::size_t>(N)> {
    using Base = std::array<T, static_cast<std::size_t>(N)>;

    constexpr T& operator[](SlotIndex s) { return Base::operator[](static_cast<std::size_t>(s)); }
    constexpr const T& operator[](SlotIndex s) const { return Base::operator[](static_cast<std::size_t>(s)); }
};

} // namespace vk2

// Sized like the array it is.
template <typename T, int N>
struct std::tuple_size<vk2::SlotArray<T, N>>
    : std::integral_constant<std::size_t, static_cast<std::size_t>(N)> {};

namespace vk2 {

template <typename T> using PerSlot = SlotArray<T, kSlots>;
template <typename T> using PerBattleSlot = SlotArray<T, kBattleSlots>;

inline constexpr bool IsBattleSlot(SlotIndex slot) {
    return slot >= 0 && slot < kBattleSlots;
}

// Int(slot / 3): 0 left, 1 right.
inline std::uint8_t SideOf(SlotIndex slot) {
    return static_cast<std::uint8_t>(slot / 3);
}
// The first slot of the slot's side.
inline std::uint8_t SideBase(SlotIndex slot) {
    return static_cast<std::uint8_t>(3 * SideOf(slot));
}

} // namespace vk2
