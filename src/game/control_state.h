// Rule state that the rules keep in the window's controls, read through names for what it means.
// The rules write it into the controls themselves, as they always have; every reader asks here.
#pragma once

#include <string>
#include <string_view>

#include "core/colour.h"
#include "game/game.h"

namespace vk2 {

// Exi's caption while a summoned fighter or a lent item is under way: a lent consumable, a lent
// tool (one its use does not consume), a summon, and a summon that is over.
inline constexpr std::string_view kLentConsumableMarker = "0";
inline constexpr std::string_view kLentToolMarker = "1";
inline constexpr std::string_view kSummonMarker = "2";
inline constexpr std::string_view kSummonSettledMarker = "000";

// A copied command is under way: Exi stays hidden until it ends.
inline bool MimicInProgress(const Game& game) {
    return !game.form.Exi.visible;
}

// A summon or a lent item holds its marker in Exi's caption until the turn settles it.
inline bool SummonPending(const Game& game) {
    return !game.form.Exi.caption.empty();
}

inline std::string_view SummonMarker(const Game& game) {
    return game.form.Exi.caption;
}

// While a summoned fighter acts, the summoner's weapon and accessory wait in the captions of the
// entry panel and of the chart's label.
inline const std::string& SummonerWeapon(const Game& game) {
    return game.form.Scouting.caption;
}

inline const std::string& SummonerAccessory(const Game& game) {
    return game.form.ChartLabel.caption;
}

// The field effect is the window's background colour.
inline Colour FieldEffect(const Game& game) {
    return game.form.backColour;
}

} // namespace vk2
