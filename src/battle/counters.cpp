/*
 * Keeps the per-slot status counters in game.f and the widgets of game.form in step.
 * EndTimedEffect zeroes a counter before it rebuilds affinities and stats, so those recomputations
 * already see the effect gone. AdjustTension is the one path for tension changes: it clamps the
 * value, redraws the bar and, in the low band, ends adrenaline and madness. statusIconIndex is
 * advanced round the active icon counters by ShowStatusIcon on each call, while
 * RefreshStatusIconVisibility only decides whether the strip shows at all.
 */
#include "battle/counters.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/messages.h"
#include "core/numbers.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/stats.h"

namespace vk2 {
namespace {

// One row per counter that has an expiry text; StatusExpiryName searches linearly, so a counter
// listed twice would only ever return its first row.
struct ExpiryRow {
    int counter;
    std::string_view text;
};

// counter, text
inline constexpr auto kExpiryNames = std::to_array<ExpiryRow>({
    {kWardCounter, "魔除けの札"},
    {kLemonBarrierCounter, "レモンバリアー"},
    {kOrangeBarrierCounter, "オレンジバリアー"},
    {kLimeBarrierCounter, "ライムバリアー"},
    {kKabosuBarrierCounter, "カボスバリアー"},
    {kEarthProtectCounter, "アースプロテクト"},
    {kIceWallCounter, "アイスウォール"},
    {kWindGuardCounter, "ウインドガード"},
    {kFlameCurtainCounter, "フレイムカーテン"},
    {kMagneticShieldCounter, "マグネティックシールド"},
    {kMirrorCounter, "鏡"},
    {kElectrifiedCounter, "帯電の効力が切れた。"},
    {kMadnessCounter, "理性を取り戻した。"},
    {kParalysisCounter, "麻痺が解けた。"},
    {kBlindnessCounter, "視界を取り戻した。"},
});

// Bounds are inclusive; 0 has its own row with the mid colour, so only 1-20 reads as low.
struct TensionBand {
    int lowest;
    int highest;
    Colour colour;
};

// lowest, highest, colour
inline constexpr auto kTensionBands = std::to_array<TensionBand>({
    {0, 0, kTensionMidColour},
    {1, 20, kTensionLowColour},
    {21, 80, kTensionMidColour},
    {81, 100, kTensionHighColour},
});

inline constexpr int kMaxTension = 100;
inline constexpr int kExpiryPauseMs = 1000;

// The first band holding the value wins, and anything outside 0-100 falls back to the mid colour:
// 20 gives the low colour, 21 the mid one.
Colour TensionColour(int tension) {
    for (const TensionBand& band : kTensionBands)
        if (tension >= band.lowest && tension <= band.highest) return band.colour;
    return kTensionMidColour;
}

// The barriers whose effect lives in the affinity codes rather than in the damage rules.
bool BarrierShapesAffinities(int k) {
    // Compares counter numbers only, so which barriers count rests on the numbering of the
    // counters at or below kLimeBarrierCounter.
    return k <= kLimeBarrierCounter;
}

// Checks d against the room left instead of adding first: tension 90 with d 30 gives 100, tension
// 10 with d -15 gives 0, tension 50 with d 20 gives 70.
int ClampedTension(int tension, int d) {
    if (d < -tension) return 0;
    if (d > kMaxTension - tension) return kMaxTension;
    return tension + d;
}

// The adrenaline counter holds the attack bonus itself, so subtracting it from attackMod takes
// back exactly what was added; the message overwrites the box instead of appending to it.
void EndAdrenaline(Game& game, SlotIndex slot) {
    std::uint8_t& amount = game.f.counter(slot, kAdrenalineCounter);
    if (amount == 0) return;
    const auto s = static_cast<std::size_t>(slot);
    game.f.attackMod[s] = ToInt16(game.f.attackMod[s] - amount);
    amount = 0;
    // Without the recomputation the boost would stay in the attack until some other change.
    RecomputeStats(game, slot);
    game.form.Message[s].text = "アドレナリンの効果が切れた。\r\n";
}

void EndMadness(Game& game, SlotIndex slot) {
    std::uint8_t& madness = game.f.counter(slot, kMadnessCounter);
    if (madness == 0) return;
    madness = 0;
    // Madness is cleared before this check, so the strip hides when no other icon counter remains.
    RefreshStatusIconVisibility(game, slot);
    AppendLine(game, slot, "理性を取り戻した。");
}

void RedrawTensionBar(Game& game, SlotIndex slot) {
    const auto s = static_cast<std::size_t>(slot);
    Label& bar = game.form.TGage[s];
    // A frame not laid out yet (no window) leaves no room, never less.
    const int room = std::max(game.form.Mode[s].rect.left - bar.rect.left, 0);
    // Width is the room times the tension percentage, rounded half to even: a room of 200 at
    // tension 37 gives 74, and tension 100 fills the room.
    bar.rect.width = static_cast<int>(RoundHalfEven(room * 0.01 * game.f.tension[s]));
    bar.backColour = TensionColour(game.f.tension[s]);
}

} // namespace

// Linear search; any counter without a row gets an empty view.
std::string_view StatusExpiryName(int k) {
    for (const ExpiryRow& row : kExpiryNames)
        if (row.counter == k) return row.text;
    return {};
}

void EndTimedEffect(Game& game, SlotIndex slot, int k, std::string_view name, bool rebuildAffinities) {
    // Zeroed before the recomputations below so that they already see the effect gone.
    game.f.counter(slot, k) = 0;
    std::string line{name};
    line += "の";
    // Only the mirror keeps its name and "効力が切れた。" on one line.
    if (k != kMirrorCounter) line += "\r\n";
    line += "効力が切れた。";
    AppendLine(game, slot, line);
    if (rebuildAffinities) RecomputeAffinities(game, slot);
    RecomputeStats(game, slot);
    game.platform.pause(kExpiryPauseMs);
}

void CountDownBarriers(Game& game, SlotIndex slot) {
    // Every index from kWardCounter to kMirrorCounter is visited and 0 is left alone; a barrier
    // set to 3 reads 2 after one turn start, 1 after the next, and ends at the third.
    for (int k = kWardCounter; k <= kMirrorCounter; ++k) {
        std::uint8_t& turns = game.f.counter(slot, k);
        if (turns == 1)
            EndTimedEffect(game, slot, k, StatusExpiryName(k), BarrierShapesAffinities(k));
        else if (turns >= 2)
            --turns;
    }
}

void AdjustTension(Game& game, SlotIndex slot, int delta) {
    const auto s = static_cast<std::size_t>(slot);
    // The boost multiplies the delta by its value plus one: boost 2 with delta 5 moves tension by
    // 15, so 95 becomes 100.
    const int d = (game.f.counter(slot, kTensionBoostCounter) + 1) * delta;
    game.f.tension[s] = static_cast<std::uint8_t>(ClampedTension(game.f.tension[s], d));
    RedrawTensionBar(game, slot);
    // The band colour is the test, so tension 1-20 ends adrenaline and madness while 0 does not.
    if (TensionColour(game.f.tension[s]) == kTensionLowColour) {
        EndAdrenaline(game, slot);
        EndMadness(game, slot);
    }
    // At boost 3 the affinities are rebuilt on every call, including a zero delta.
    if (game.f.counter(slot, kTensionBoostCounter) == 3) RecomputeAffinities(game, slot);
}

void ShowStatusIcon(Game& game, SlotIndex slot) {
    const auto s = static_cast<std::size_t>(slot);
    const int index = game.f.statusIconIndex[s];
    game.form.StPic[s].picture = index;
    game.platform.repaint();
    // The icons after the one shown, round to it again: the clock cycles them at every tick.
    const int from = index % kStatusIcons;
    // The search covers the other eleven positions in circular order, so from index 10 it checks
    // 11, 0, 1 and on to 9. With none active the index stays and the same icon is drawn again. The
    // modulo above keeps a stored index of 12 or more in range.
    for (int n = 1; n < kStatusIcons; ++n) {
        const int next = from + n < kStatusIcons ? from + n : from + n - kStatusIcons;
        if (game.f.counter(slot, kHiddenCounter + next) != 0) {
            game.f.statusIconIndex[s] = static_cast<std::uint8_t>(next);
            return;
        }
    }
}

void RefreshStatusIconVisibility(Game& game, SlotIndex slot) {
    bool any = false;
    // Short-circuits at the first icon counter in force.
    for (int i = 0; i < kStatusIcons; ++i) any = any || game.f.counter(slot, kHiddenCounter + i) != 0;
    game.form.StPic[slot].visible = any;
}

} // namespace vk2
