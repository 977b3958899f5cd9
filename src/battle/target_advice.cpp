/*
 * Decides whether a slot should be greyed as an unwise target for the pending action.
 * AdvisedAgainst packs the game, actor, slot, action code and the actor's automatic flag into a
 * MarkContext. It then asks a 100-entry function table indexed by the code's last two digits, and
 * also checks whether an automatic actor would strike an enemy's own element or cast into a
 * mirror. Codes at or above kEveryoneCodes are never greyed. Codes without their own row fall back
 * to CounterRunning. The automatic flag makes many rules stricter, steering computer-controlled
 * choices.
 */
#include "battle/target_advice.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/counters.h"
#include "battle/targeting.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/game.h"
#include "game/panel.h"
#include "game/turn.h"
#include "model/bonds.h"
#include "model/types.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

// ActorTensionAtTop compares against this value.
inline constexpr int kTopTension = 80; // the bar shows its top colour above this

// Everything a greying rule looks at: s is the slot being marked, a the actor.
struct MarkContext {
    const Game& game;
    SlotIndex actor;
    SlotIndex s;
    // The full action code. Most rules look only at its last two digits, but some compare the
    // whole code, for example 128 or 166.
    int code; // actionCode
    bool automatic;

    // Reads the marked slot's counter, not the actor's.
    std::uint8_t counter(int k) const { return game.f.counter(s, k); }
    bool otherSide() const { return SideOf(s) != SideOf(actor); }
    bool isActor() const { return s == actor; }
    // Number of entries in the marked slot's item list.
    int items() const { return game.form.Item[s].count(); }
};

// Both ends of the range are included.
int CounterSum(const Game& game, SlotIndex slot, int first, int last) {
    int sum = 0;
    for (int k = first; k <= last; ++k) sum += game.f.counter(slot, k);
    return sum;
}

int AfflictionSum(const Game& game, SlotIndex slot) {
    // The afflictions run contiguously from the madness counter to the ageing counter.
    return CounterSum(game, slot, kMadnessCounter, kAgeingCounter);
}

bool HpFull(const Game& game, SlotIndex slot) {
    // HP at or above the maximum counts as full.
    return HpOf(game, slot) >= game.f.maxHp[slot];
}

bool MpFull(const Game& game, SlotIndex slot) {
    return MpOf(game, slot) >= game.f.maxMp[slot];
}

bool IsEquipmentEntry(const ListEntry& entry) {
    // Entries that start with the weapon or accessory mark count as equipment and stay with their
    // owner in a swap.
    return StartsWith(entry.text, kWeaponMark) || StartsWith(entry.text, kAccessoryMark);
}

int EquipmentEntries(const Game& game, SlotIndex slot) {
    const auto& entries = game.form.Item[slot].entries;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), IsEquipmentEntry));
}

bool HpDisplayBlackedOut(const Game& game, SlotIndex slot) {
    // A black HP/MP display counts as a changed state for dispels and scores -2.
    return game.form.HPMP[slot].backColour == kBlack;
}

bool InFrontRow(const Game& game, SlotIndex slot) {
    const int position = game.f.position[slot];
    // Positions 1 and 2 are front rows; 0 and 3 are back rows.
    return position == 1 || position == 2;
}

// ---- the greying rules, keyed by actionCode mod 100 ----

bool Never(const MarkContext&) {
    return false;
}

// Code 28 raises speed (counter 1), code 128 lowers it (counter 2).
bool SpeedMarkAlreadySet(const MarkContext& m) {
    // Mark 1 gives 100 - 72 = 28 and mark 2 gives 128. No mark gives -72, which matches no code.
    return m.counter(kSpeedMarkCounter) * 100 - 72 == m.code;
}

bool AbsorbsTwoElements(const MarkContext& m) {
    // Grey once the counter exceeds 10.
    return m.counter(kAbsorbedElementsCounter) > 10;
}

bool AutoSparesEnemyBomb(const MarkContext& m) {
    // Greys only for an automatic, unconfused actor facing an enemy whose time bomb is already
    // running.
    return m.automatic && m.game.f.counter(m.actor, kConfusionCounter) == 0 &&
           m.counter(kTimeBombCounter) != 0 && m.otherSide();
}

bool BagAlmostFull(const MarkContext& m) {
    // Greys at or above the item limit.
    return m.items() >= kItemLimit;
}

bool ReversedOrAutoPoisonedEnemy(const MarkContext& m) {
    // Code 63 mirrors 64. The reversed-healing and poison roles swap, and the enemy-only part
    // applies only to automatic actors.
    return m.counter(kReversedHealingCounter) == 1 ||
           (m.automatic && m.counter(kPoisonCounter) != 0 && m.otherSide());
}

bool PoisonedOrAutoReversedEnemy(const MarkContext& m) {
    return m.counter(kPoisonCounter) != 0 ||
           (m.automatic && m.counter(kReversedHealingCounter) == 1 && m.otherSide());
}

bool BagAlmostFullOrActor(const MarkContext& m) {
    return BagAlmostFull(m) || m.isActor();
}

// Swapping bags: equipment stays with its owner, so the bag that receives the other's plain
// items must not pass ten entries.
bool NoFairSwap(const MarkContext& m) {
    // The actor itself and a slot with an empty bag are always grey.
    if (m.isActor() || m.items() == 0) return true;
    const int q = EquipmentEntries(m.game, m.s);
    // Code 166 greys a bag that holds only equipment.
    if (m.code == 166) return q == m.items();
    const int w = EquipmentEntries(m.game, m.actor);
    const int actorItems = m.game.form.Item[m.actor].count();
    // Here w and q are the equipment counts of the actor and the marked slot. With a limit of ten,
    // an actor holding 6 items (2 equipment) and a target holding 9 (1 equipment) end with 2 + 8 =
    // 10 and 4 + 1 = 5 entries, which is allowed. An automatic actor also avoids bags smaller than
    // its own.
    return w + (m.items() - q) > kItemLimit || (actorItems - w) + q > kItemLimit ||
           (m.automatic && m.items() < actorItems);
}

bool ActorUnafflictedOrSelf(const MarkContext& m) {
    // With no afflictions on the actor, every slot is grey; otherwise only the actor itself is.
    return AfflictionSum(m.game, m.actor) == 0 || m.isActor();
}

bool CannotCover(const MarkContext& m) {
    // A back-row actor cannot cover a front-row ally. Enemies are exempt from this row test.
    const bool frontForBack = InFrontRow(m.game, m.s) && !InFrontRow(m.game, m.actor) && !m.otherSide();
    // Also grey when CoveringSlotOf the marked slot already names the actor.
    return frontForBack || CoveringSlotOf(m.game.f, m.s) == m.actor || m.isActor();
}

bool StatusGuarded(const MarkContext& m) {
    // Only status-guard level 2 greys.
    return m.counter(kStatusGuardCounter) == 2;
}

// A manual actor may dispel whatever differs from the fighter as it entered; an automatic actor
// weighs whether the fighter is better or worse off than plain.
int WellBeingScore(const Game& game, SlotIndex s) {
    // counter, score while non-zero
    static constexpr auto kPlainScores = std::to_array<std::array<int, 2>>({
        {kStatLockCounter, -2},
        {kPropositionCounter, -5},
        {kHolyVoidCounter, -2},
        {kHiddenCounter, 2},
        {kSureHitCounter, 3},
        {kHealHalvingCounter, -3},
        {kWeaknessSeekerCounter, 5},
        {kAbsorbedElementsCounter, 2},
        {kItemBanCounter, -4},
        {kAdrenalineCounter, 2},
        {kDeathContractCounter, 3},
        {kTestamentCounter, 8},
        {kOleanderCounter, 3},
        {kBloodMarkCounter, -9},
    });
    // Reads counters of the marked slot s.
    const auto c = [&](int k) { return static_cast<int>(game.f.counter(s, k)); };
    int score = HpDisplayBlackedOut(game, s) ? -2 : 0;
    // Every counter strictly after the ward counter, up to and including the mirror counter, adds
    // 2 while set.
    for (int k = kWardCounter + 1; k <= kMirrorCounter; ++k)
        if (c(k) != 0) score += 2;
    for (const auto& [k, points] : kPlainScores)
        if (c(k) != 0) score += points;
    if (c(kSpeedMarkCounter) == 1) score += 2;
    if (c(kSpeedMarkCounter) == 2) score -= 2;
    // The guard level is cubed: level 1 adds 1 and level 2 adds 8.
    score += c(kStatusGuardCounter) * c(kStatusGuardCounter) * c(kStatusGuardCounter);
    const int factor = c(kElementFactorCounter);
    // Factor 200 scores -5, factors 100-199 score +4, and factors 1-99 score -2. A factor of 0
    // adds nothing.
    if (factor == 200)
        score -= 5;
    else if (factor >= 100)
        score += 4;
    else if (factor >= 1)
        score -= 2;
    // A fighter with a bond protector scores +10. The brainwash penalty of -10 is checked only
    // when there is none.
    if (BondProtectorOf(game.f, s) >= 0)
        score += 10;
    else if (IsBrainwashed(game.f, s))
        score -= 10;
    // Reversed healing together with poison scores +3. For example, sure hit (3) plus blood mark
    // (-9) plus this gives -3.
    if (c(kReversedHealingCounter) != 0 && c(kPoisonCounter) != 0) score += 3;
    return score;
}

bool HasModifiers(const Game& game, SlotIndex s) {
    const FighterTable& f = game.f;
    return f.hpMod[s] != 0 || f.mpMod[s] != 0 || f.attackMod[s] != 0 || f.defenseMod[s] != 0 ||
           f.speedMod[s] != 0 || f.spiritMod[s] != 0;
}

// The counters a dispel clears, weighed against the two it leaves alone.
bool HasDispellableCounters(const Game& game, SlotIndex s) {
    // Counters 18-25 and 40 are not summed. The time bomb and the step counter are subtracted so
    // that they do not count.
    const int sum = CounterSum(game, s, 1, 17) + CounterSum(game, s, 26, 39) + CounterSum(game, s, 41, 49) +
                    (IsBrainwashed(game.f, s) ? 1 : 0) - game.f.counter(s, kTimeBombCounter) -
                    game.f.counter(s, kStepCounter);
    // Karma and the undead mark are summed too. A sum equal to just those two means nothing a
    // dispel removes is set.
    return sum != game.f.counter(s, kKarmaCounter) + game.f.counter(s, kUndeadMarkCounter);
}

bool ProtectedBySomeone(const Game& game, SlotIndex s) {
    // True when the marked slot is named as any slot's bond protector.
    for (SlotIndex j = 0; j < kBattleSlots; ++j)
        if (BondProtectorOf(game.f, j) == s) return true;
    return false;
}

bool DispelAdvisedAgainst(const MarkContext& m) {
    const Game& game = m.game;
    const SlotIndex s = m.s;
    if (m.automatic) {
        const int sign = m.otherSide() ? -1 : 1;
        // An ally (sign 1) is grey unless its score is negative. An enemy (sign -1) is grey unless
        // its score is positive. A score of 0 greys both.
        return WellBeingScore(game, s) * sign >= 0;
    }
    const bool changed = HasModifiers(game, s) || game.f.element[s] != game.f.baseElement[s] ||
                         game.f.level[s] != game.f.baseLevel[s] || HasDispellableCounters(game, s) ||
                         HpDisplayBlackedOut(game, s) || ProtectedBySomeone(game, s) ||
                         (m.code % 100 == 70 && !(HpFull(game, s) && MpFull(game, s)));
    return !changed;
}

bool NothingToCure(const MarkContext& m) {
    int n = AfflictionSum(m.game, m.s);
    if (m.code % 100 == 71) {
        // For code 71, missing HP or MP counts as something to cure.
        if (!HpFull(m.game, m.s) || !MpFull(m.game, m.s)) n += 1;
        // An automatic actor treats a target with reversed healing as having nothing to cure,
        // whatever else it has.
        if (m.counter(kReversedHealingCounter) != 0 && m.automatic) n = 0;
    } else {
        // Code 92 also counts a running time bomb.
        n += m.counter(kTimeBombCounter);
    }
    return n == 0;
}

bool MpNotNeeded(const MarkContext& m) {
    // An automatic actor skips targets with at least half their MP: 50 of 100 is grey, 49 is not.
    if (m.automatic) return MpOf(m.game, m.s) * 2 >= m.game.f.maxMp[m.s];
    // A manual actor sees only allies at full MP greyed; enemies stay open.
    return !m.otherSide() && MpFull(m.game, m.s);
}

bool DarkAlreadyAbsorbed(const MarkContext& m) {
    // Elements are numbered from 1, so the dark affinity sits at index kDark - 1.
    return m.game.f.affinity[m.s][kDark - 1] == 7;
}

bool NothingToRestore(const MarkContext& m) {
    // Reversed healing keeps the slot open even at full HP and MP.
    return m.counter(kReversedHealingCounter) == 0 && HpFull(m.game, m.s) && MpFull(m.game, m.s);
}

bool ActorTensionAtTop(const MarkContext& m) {
    return m.game.f.tension[m.actor] > kTopTension;
}

bool UnhurtAndUnafflicted(const MarkContext& m) {
    return AfflictionSum(m.game, m.s) == 0 && HpFull(m.game, m.s);
}

// The parasol already raises every affinity as far as the crêpe would.
bool WieldsParasol(const MarkContext& m) {
    return Wields(m.game.f, m.s, WeaponTrait::Parasol);
}

bool LevelAboveSeven(const MarkContext& m) {
    return m.game.f.level[m.s] > 7;
}

bool NotPoisoned(const MarkContext& m) {
    return m.counter(kPoisonCounter) == 0;
}

bool NotBlind(const MarkContext& m) {
    return m.counter(kBlindnessCounter) == 0;
}

bool NotAsleep(const MarkContext& m) {
    return m.counter(kSleepCounter) == 0;
}

bool SideCannotBeSeparated(const MarkContext& m) {
    const int side = SideOf(m.s);
    // A value of 3 is kNotSeparated. The slot stays open only while its side is not separated and
    // has more than one member.
    return !(m.game.separatedMember[side] == 3 && m.game.partySize[side] > 1);
}

bool IsDark(const MarkContext& m) {
    return m.game.f.element[m.s] == kDark;
}

bool IsHoly(const MarkContext& m) {
    return m.game.f.element[m.s] == kHoly;
}

bool NotHigherLevel(const MarkContext& m) {
    // Grey unless the actor's level is below the marked slot's level.
    return !(m.game.f.level[m.actor] < m.game.f.level[m.s]);
}

bool NothingToExchange(const MarkContext& m) {
    const FighterTable& f = m.game.f;
    // Grey when the marked slot has no accessory and is bare-handed, when the actor is
    // bare-handed, or when it is the actor itself.
    return (f.accessory[m.s].empty() && f.weapon[m.s] == kBareHands) || f.weapon[m.actor] == kBareHands ||
           m.isActor();
}

bool AllWeakAlready(const MarkContext& m) {
    // A factor of 200 is the same value that WellBeingScore scores as worst.
    return m.counter(kElementFactorCounter) == 200;
}

// Commands that cannot be borrowed: they need the owner's own items or place.
bool NoCommandToBorrow(const MarkContext& m) {
    static constexpr auto kUnborrowable =
        std::to_array<const char*>({kUseItemCommand, kHandItemCommand, kAdvanceCommand, kRetreatCommand,
                                    "召喚", "ゾロアスター", "ぼったくり", "黒ミサ", "ものまね"});
    // The actor itself and a slot with no selected command are grey.
    if (m.isActor() || m.game.form.Command[m.s].selected < 0) return true;
    const std::string& command = SelectedCommand(m.game, m.s);
    // The selected command is matched by its text against the list.
    return std::find(kUnborrowable.begin(), kUnborrowable.end(), command) != kUnborrowable.end();
}

bool StillStanding(const MarkContext& m) {
    return !HasFallen(m.game, m.s);
}

bool HpNotNeeded(const MarkContext& m) {
    const bool reversed = m.counter(kReversedHealingCounter) != 0;
    // For a maximum of 200, an automatic actor greys 141 HP and leaves 140 open. It also greys any
    // target with reversed healing.
    if (m.automatic) return reversed || HpOf(m.game, m.s) > 0.7 * m.game.f.maxHp[m.s];
    // A manual actor greys only a target at full HP without reversed healing.
    return !reversed && HpFull(m.game, m.s);
}

bool HpHidden(const MarkContext& m) {
    return !m.game.form.HP[m.s].visible;
}

bool BagFullOrActor(const MarkContext& m) {
    // Unlike BagAlmostFull, this rule greys only at exactly the limit.
    return m.items() == kItemLimit || m.isActor();
}

bool IsActor(const MarkContext& m) {
    return m.isActor();
}

// Any other code below 50 sets counter c: grey while it is already running.
bool CounterRunning(const MarkContext& m) {
    // Codes whose last two digits reach kCounters index no counter and are never greyed here.
    return m.code % 100 < kCounters && m.counter(m.code % 100) != 0;
}

struct GreyRule {
    // The last two digits of the action code that the row handles.
    int c;
    bool (*grey)(const MarkContext&);
};

// c, grey when
inline constexpr auto kGreyRules = std::to_array<GreyRule>({
    {0, Never},
    {99, Never},
    {28, SpeedMarkAlreadySet},
    {35, AbsorbsTwoElements},
    {61, AutoSparesEnemyBomb},
    {62, BagAlmostFull},
    {63, ReversedOrAutoPoisonedEnemy},
    {64, PoisonedOrAutoReversedEnemy},
    {65, BagAlmostFullOrActor},
    {82, BagAlmostFullOrActor},
    {66, NoFairSwap},
    {91, NoFairSwap},
    {67, ActorUnafflictedOrSelf},
    {68, CannotCover},
    {69, StatusGuarded},
    {77, StatusGuarded},
    {70, DispelAdvisedAgainst},
    {93, DispelAdvisedAgainst},
    {71, NothingToCure},
    {92, NothingToCure},
    {72, MpNotNeeded},
    {73, DarkAlreadyAbsorbed},
    {74, NothingToRestore},
    {75, ActorTensionAtTop},
    {76, UnhurtAndUnafflicted},
    {78, WieldsParasol},
    {79, LevelAboveSeven},
    {80, NotPoisoned},
    {81, NotBlind},
    {84, NotAsleep},
    {83, SideCannotBeSeparated},
    {85, IsDark},
    {86, IsHoly},
    {87, NotHigherLevel},
    {88, NothingToExchange},
    {89, AllWeakAlready},
    {90, NoCommandToBorrow},
    {94, StillStanding},
    {95, HpNotNeeded},
    {96, HpHidden},
    {97, BagFullOrActor},
    {98, IsActor},
});

// The rule of every code's last two digits, found by the digits themselves: a mark is judged at
// every step of a target choice. A code without a row of its own is grey while its counter runs.
constexpr auto kGreyRuleByCode = [] {
    // Built at compile time. Every code starts as CounterRunning, and a later row with the same
    // digits would replace an earlier one.
    std::array<bool (*)(const MarkContext&), 100> byCode{};
    byCode.fill(CounterRunning);
    for (const GreyRule& rule : kGreyRules) byCode[static_cast<std::size_t>(rule.c)] = rule.grey;
    return byCode;
}();

bool GreyByTable(const MarkContext& m) {
    // Code 128 uses index 28, so it shares SpeedMarkAlreadySet with code 28.
    return kGreyRuleByCode[static_cast<std::size_t>(m.code % 100)](m);
}

// An automatic fighter does not strike an enemy with the enemy's own element (its first command,
// the plain strike, excepted), nor cast a reflectable spell at a mirror.
bool AutoAvoidsOwnElementOrMirror(const MarkContext& m) {
    // Manual actors are never greyed by this rule.
    if (!m.automatic) return false;
    const int e = m.game.f.element[m.s];
    // actionElements[e - 1] == 1 marks the action as carrying the enemy's element. Elements
    // outside 1 to kElements, codes from 199 up and command index 0 are exempt.
    const bool ownElement = m.code < 199 && e != 0 && e <= kElements && m.game.actionElements[e - 1] == 1 &&
                            m.otherSide() && m.game.form.Command[m.actor].selected != 0;
    const bool mirror =
        m.counter(kMirrorCounter) != 0 && m.game.actionKind == kReflectableSpell && m.code < kSideCode;
    return ownElement || mirror;
}

} // namespace

bool AdvisedAgainst(const Game& game, SlotIndex actor, SlotIndex slot) {
    // Actions with codes at or above kEveryoneCodes are never greyed.
    if (game.actionCode >= kEveryoneCodes) return false;
    // The automatic flag is read once and shared by both checks.
    const MarkContext m{game, actor, slot, game.actionCode, IsAutomatic(game, actor)};
    return GreyByTable(m) || AutoAvoidsOwnElementOrMirror(m);
}

} // namespace vk2
