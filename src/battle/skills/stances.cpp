/*
 * Carries out stance, self-boost and sweet skill effects, each a handler that takes the game and
 * the current action and is picked by a two-character key from kStanceHandlers, which
 * StanceHandlers() hands out. Most handlers follow one pattern: play an animation, change a stat
 * modifier through AddToModifier, call RecomputeStats so the totals catch up, then write lines to
 * the actor's or target's message box. Handlers that share a key group (announcements, self
 * stances) look the key up again in their own data tables. Several handlers set status counters
 * that the targeting rules in target_advice.cpp read later, such as the speed mark and the
 * sure-hit counter.
 */
#include "battle/skills/stances.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/action_effect.h"
#include "battle/counters.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "battle/skills/skill_rules.h"
#include "battle/techniques/technique_rules.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/growth.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/types.h"

namespace vk2 {
namespace {

// --- Abilities ------------------------------------------------------------------------------

enum class Stat : std::uint8_t { Hp, Mp, Attack, Defense, Speed, Spirit };

// Reads the current total of a stat from the fighter table. For Hp and Mp this is the maximum, not
// the current value. The sweets scale their rises by it.
std::int64_t Total(const FighterTable& f, SlotIndex s, Stat stat) {
    switch (stat) {
    case Stat::Hp:
        return f.maxHp[s];
    case Stat::Mp:
        return f.maxMp[s];
    case Stat::Attack:
        return f.attack[s];
    case Stat::Defense:
        return f.defense[s];
    case Stat::Speed:
        return f.speed[s];
    case Stat::Spirit:
        return f.spirit[s];
    }
    // Reached only when stat holds a value outside the enumeration; a share of 0 then adds
    // nothing.
    return 0;
}

// Modifiers saturate at their field's range, so stacking rises never turns into a loss.
void AddToModifier(FighterTable& f, SlotIndex s, Stat stat, std::int64_t amount) {
    const SlotIndex i = s;
    switch (stat) {
    case Stat::Hp:
        // HP is the one modifier held in a 32-bit field; the other five go through the 16-bit
        // conversion.
        f.hpMod[i] = ToInt32(f.hpMod[i] + amount);
        return;
    case Stat::Mp:
        f.mpMod[i] = ToInt16(f.mpMod[i] + amount);
        return;
    case Stat::Attack:
        f.attackMod[i] = ToInt16(f.attackMod[i] + amount);
        return;
    case Stat::Defense:
        f.defenseMod[i] = ToInt16(f.defenseMod[i] + amount);
        return;
    case Stat::Speed:
        f.speedMod[i] = ToInt16(f.speedMod[i] + amount);
        return;
    case Stat::Spirit:
        f.spiritMod[i] = ToInt16(f.spiritMod[i] + amount);
        return;
    }
}

// Uses the same 16-bit conversion as the modifiers. Dash adds 599, the dance 388, and a time theft
// adds the target's whole gauge.
void AddToTimeGauge(Game& game, SlotIndex s, std::int64_t amount) {
    game.f.timeGauge[s] = ToInt16(game.f.timeGauge[s] + amount);
}

// Callers pass the amount as a magnitude and the direction in `up`. For example, Change("攻撃力", 40,
// true) joins the ability name, Str(40) and " アップ。".
std::string Change(std::string_view ability, std::int64_t amount, bool up) {
    return std::string(ability) + Str(amount) + (up ? " アップ。" : " ダウン。");
}

// --- Rows -----------------------------------------------------------------------------------

constexpr bool InBackRow(int position) {
    // Positions 0 and 3 are back rows and 1 and 2 front rows, matching InFrontRow in the targeting
    // rules.
    return position % 3 == 0;
}

// The list always offers the move to the row the fighter is not in.
void RelabelRowCommand(Game& game, SlotIndex s) {
    // Only entries from index 2 up to the second-to-last are scanned, so the first two entries and
    // the last one are never relabelled. A list with fewer than four entries is left unchanged.
    std::vector<ListEntry>& entries = game.form.Command[s].entries;
    const char* move = InBackRow(game.f.position[s]) ? kAdvanceCommand : kRetreatCommand;
    for (int n = static_cast<int>(entries.size()) - 2; n >= 2; --n) {
        std::string& text = entries[n].text;
        // Every advance or retreat entry in that range is rewritten to the one move that is still
        // possible.
        if (text == kAdvanceCommand || text == kRetreatCommand) text = move;
    }
}

// Eight steps of 19 slide the picture 152 units in total.
constexpr int kSlideSteps = 8;
constexpr int kSlideStep = 19;

// The fighter steps to the other row of its side, its picture sliding there.
void ChangeRow(Game& game, Action& action) {
    const SlotIndex s = action.actor;
    // Even positions step up and odd ones step down: 0↔1 and 2↔3. The fighter therefore switches
    // rows but never leaves its side.
    const int d = game.f.position[s] % 2 == 0 ? 1 : -1;
    game.f.position[s] = static_cast<std::uint8_t>(game.f.position[s] + d);
    for (int i = 0; i < kSlideSteps; ++i) {
        // The picture moves in the same direction as the position number.
        game.form.ViewUnder[s].rect.left += kSlideStep * d;
        game.platform.repaint();
        // The pause between steps comes from the Idou value. A value of 1 gives no pause.
        game.platform.pause(game.form.Idou.value * 2 - 2);
    }
    // Relabelling happens after the position has changed, so the list offers the move back.
    RelabelRowCommand(game, s);
}

// Every marked fighter is thrown into the caster's row, at the same depth on its own side.
void RaiseGround(Game& game, Action& action) {
    // The animation plays on every marked frame at once, keyed to the target slot.
    PlayAnimation(game, action.target, {EffectSlot::Marked, 31, 8, Ec(kEarth), kTransparent, 150});
    const int own = game.f.position[action.actor];
    ForEachSlot(game, SlotTest::MarkedWhite, [&](SlotIndex j) {
        // An opponent gets the mirrored position 3 - own. A caster at 1 (front) sends enemies to
        // 2, which is also front, and one at 0 sends them to 3, also back.
        game.f.position[j] = static_cast<std::uint8_t>(SideOf(j) == SideOf(action.actor) ? own : 3 - own);
        RelabelRowCommand(game, j);
    });
    game.platform.repaint();
}

// --- Announced stances ----------------------------------------------------------------------

// A stance that only speaks: its effect waits for the next turn, an attack or the end of the action.
struct Announcement {
    // Matched exactly against the action's key.
    std::string_view key;
    std::array<std::string_view, 2> lines; // the second is empty for a one-line announcement
    bool actorBox;                         // written to the actor's box rather than the target's
    // Added to the actor's tension even when the lines go to the target's box. TensionChange flips
    // its sign for concentration.
    int tension;
    // Sound effect number played after the lines.
    int sound; // 0 for none
};

// clang-format off
//   key, lines, actor box, tension, sound
constexpr auto kAnnouncements = std::to_array<Announcement>({
    {"ぼう", {"身を守っている…", ""}, false, 0, 0},
    {"修羅", {"刺し違える覚悟で", "敵の懐を狙う…"}, false, 0, 15},
    {"気合", {"力をみなぎらせている…", ""}, false, 5, 20},
    {"精神", {"心を研ぎ澄ませている…", ""}, false, 3, 11},
    {"瞑想", {"MP回復中…", ""}, true, -10, 11},
    {"ラー", {"敵の動きを観察…", ""}, true, 0, 16},
});
// clang-format on

constexpr int kTensionMiddle = 50;

// Concentration calms a fighter past the middle of the tension bar and rouses one below it.
int TensionChange(const Game& game, SlotIndex actor, const Announcement& a) {
    // Only concentration depends on the current tension; every other row uses its stored change as
    // is.
    if (a.key != "精神") return a.tension;
    // Tension 30 gains 3, while tension 60 loses 3. At exactly 50 the fighter loses 3.
    return game.f.tension[actor] < kTensionMiddle ? a.tension : -a.tension;
}

// Uses the first row whose key matches. An unmatched key writes, plays and changes nothing.
void Announce(Game& game, Action& action) {
    for (const Announcement& a : kAnnouncements) {
        if (a.key != action.key) continue;
        const SlotIndex box = a.actorBox ? action.actor : action.target;
        for (std::string_view line : a.lines)
            if (!line.empty()) AppendLine(game, box, line);
        if (a.sound != 0) PlaySoundEffect(game, a.sound);
        // Meditation lowers tension by 10 and observation leaves it alone, because a zero change
        // is skipped.
        if (a.tension != 0) AdjustTension(game, action.actor, TensionChange(game, action.actor, a));
        return;
    }
}

void SnakeEyes(Game& game, Action& action) {
    // The sure-hit counter goes on the target, while the message and the tension cost belong to
    // the actor.
    game.f.counter(action.target, kSureHitCounter) = 1;
    PlaySoundEffect(game, 15);
    AppendLine(game, action.actor, "確実に標的を狙う…");
    AdjustTension(game, action.actor, -4);
    ShowAfflictionIcon(game, action.target, kSureHitCounter);
}

// A stance the actor takes on itself, shown by its own animation.
struct SelfStance {
    // Must equal the action key for the row to apply.
    std::string_view key;
    Animation animation;
    std::string_view message;
    // Status counter set on the actor to `value`: oleander gets 5, the weakness seeker gets 1.
    int counter;
    std::uint8_t value;
};

// clang-format off
//   key, animation (on the actor), message, counter, value
constexpr auto kSelfStances = std::to_array<SelfStance>({
    {"夾竹", {EffectSlot::Target, 26, 9, Fixed(0xDDCCFF), Fixed(0x55DDAA), 94}, "美しい花を咲かせた。", kOleanderCounter, 5},
    {"カオ", {EffectSlot::Target, 26, 9, Fixed(0x999955), Fixed(0x664444), 181}, "混沌の源泉を垣間見た！", kWeaknessSeekerCounter, 1},
});
// clang-format on

void TakeStance(Game& game, Action& action) {
    // Only the first matching row is applied. An unknown key does nothing, not even the animation.
    for (const SelfStance& stance : kSelfStances) {
        if (stance.key != action.key) continue;
        PlayAnimation(game, action.actor, stance.animation);
        AppendLine(game, action.actor, stance.message);
        game.f.counter(action.actor, stance.counter) = stance.value;
        return;
    }
}

// Sets the stance counter and recomputes affinities for the target, while the actor's element and
// frame colour are reset to element 0.
void CastOffElement(Game& game, Action& action) {
    game.f.counter(action.target, kNoElementStanceCounter) = 1;
    game.f.element[action.actor] = 0;
    game.form.ViewFrame[action.actor].borderColour = ElementColour(0);
    AppendLine(game, action.actor, "属性を捨てた。");
    RecomputeAffinities(game, action.target);
}

// --- Tension and time -----------------------------------------------------------------------

void SetHeartOnFire(Game& game, Action& action) {
    // Adds 100 to tension; the message always reads MAX.
    PlayAnimation(game, action.target, {EffectSlot::Target, 19, 5, Ec(kFire), Fixed(0xEEFFFF), 20});
    AppendLine(game, action.target, "テンションMAX！");
    AdjustTension(game, action.target, 100);
}

// The boost counter makes this rise, and every change for a while, four times as large.
void PineappleFlash(Game& game, Action& action) {
    PlayAnimation(game, action.target, {EffectSlot::Target, 26, 9, Fixed(0x6666FF), Fixed(0x55FFFF), 20});
    AppendLine(game, action.target, "「テンション上がって");
    AppendLine(game, action.target, "　きたぜーーーーッ！！！」");
    // The boost counter is set before the rise, so that this 25 already counts as boosted.
    game.f.counter(action.target, kTensionBoostCounter) = 3;
    AdjustTension(game, action.target, 25);
}

// Time-gauge bonus for a dash.
constexpr int kDashTime = 599;

// The modifier is recomputed before the gauge grows. Afterwards the dash counter marks the fighter
// as dashing.
void Dash(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    PlaySoundEffect(game, 18);
    game.f.counter(a, kDashCounter) = 1;
    // The speed rise is Mod(blueSum, 30) + 50. For example, a blueSum of 100 gives 10 + 50 = 60.
    AddToModifier(game.f, a, Stat::Speed, Mod(game.f.blueSum[a], 30) + 50);
    RecomputeStats(game, a);
    AddToTimeGauge(game, a, kDashTime);
    AppendLine(game, a, "体力消耗を惜しまず速攻！");
    AdjustTension(game, a, 6);
}

// --- The dance ------------------------------------------------------------------------------

constexpr std::string_view kIronFan = "鉄扇";
// Time-gauge bonus for each dance.
constexpr int kDanceTime = 388;
// The music menu has eleven entries, so comboSetting is wrapped into 0-10 before the lookup.
constexpr int kMusicEntries = 11;

// The last character of the chosen music entry's caption tells what kind of music plays.
std::string ChosenMusicKind(Game& game) {
    // With no such menu item the kind is empty, which makes the dance silent.
    const MenuItem* item = game.form.menus.find("mnuBGM", game.comboSetting % kMusicEntries);
    return item == nullptr ? std::string() : Right(item->caption, 1);
}

// The dance steps to the music's beat. An answer the music device gives that is no number dances
// as to a tempo of 0; steps beyond a byte keep the fastest step there is.
std::uint8_t DanceStep(Game& game, SlotIndex actor, const std::string& music) {
    // A "d" kind asks the music device for the tempo. A tempo of 120 gives RoundHalfEven(60) + 35
    // = 95, and a tempo of 0 gives 35.
    if (music == "d" || music == "D") {
        const std::int64_t tempo = BoxValue(TextBox{game.platform.musicCommand("Status bgm tempo")});
        AppendLine(game, actor, "ステップ開始♪");
        return ToByte(RoundHalfEven(static_cast<double>(tempo) * 0.5) + 35);
    }
    // Kinds other than 3, a, A, v and V, including the empty one, give the silent step, which
    // grows with level. Level 4 gives 4 × 5 + 35 = 55.
    if (music.empty() || std::string_view("3aAvV").find(music) == std::string_view::npos) {
        AppendLine(game, actor, "サイレントダンス");
        return ToByte(game.f.level[actor] * 5 + 35);
    }
    // Takes the first two characters of the music length as text. If they read 18, the step is 18
    // + 45 = 63.
    const std::int64_t leading = BoxValue(TextBox{Left(Num(game.musicLength), 2)});
    AppendLine(game, actor, "ステップ開始♪");
    return ToByte(leading + 45);
}

// The iron fan strikes harder by the dance step; a new dance replaces the old bonus.
void Dance(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    const bool fan = game.f.weapon[a] == kIronFan;
    // A reference into the step counter, so the assignment below stores the new step.
    std::uint8_t& step = game.f.counter(a, kStepCounter);
    const std::string music = ChosenMusicKind(game);
    // The bonus from the last dance is removed before the new step is written, so repeated dances
    // replace the bonus rather than stack it.
    if (fan) AddToModifier(game.f, a, Stat::Attack, -step);
    // The step is recorded whether or not the fan is held. Only a fan holder has its attack
    // changed and its stats recomputed.
    step = DanceStep(game, a, music);
    AddToTimeGauge(game, a, kDanceTime);
    if (fan) {
        AddToModifier(game.f, a, Stat::Attack, step);
        RecomputeStats(game, a);
    }
    AdjustTension(game, a, 5);
}

// --- Abilities of the actor -----------------------------------------------------------------

constexpr int kAdrenalineCentre = 224;

// The further the spirit lies from the centre, either way, the stronger the rush.
void Adrenaline(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    PlayAnimation(game, action.target, {EffectSlot::Target, 23, 3, Fixed(0x220099), Fixed(0x4422FF), 20});
    std::uint8_t& rush = game.f.counter(a, kAdrenalineCounter);
    // A spirit of 150 gives |224 - 150| = 74. A spirit of 300 gives 76. The counter keeps the rush
    // as a byte.
    rush = ToByte(Abs(kAdrenalineCentre - game.f.spirit[a]));
    AddToModifier(game.f, a, Stat::Attack, rush);
    AppendLine(game, a, Change("攻撃力", rush, true));
    AdjustTension(game, a, 8);
    RecomputeStats(game, a);
}

void NoGuard(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    AppendLine(game, a, "捨て身の攻撃体勢！");
    // Takes the current defense total before any modifier is changed.
    const std::int16_t d = game.f.defense[a];
    AddToModifier(game.f, a, Stat::Attack, d);
    AddToModifier(game.f, a, Stat::Speed, Int(d * 0.25));
    // The defense modifier is overwritten with -d, not added to. A defense of 80 thus gives +80
    // attack, +20 speed and a modifier of -80.
    game.f.defenseMod[a] = ToInt16(-d);
    RecomputeStats(game, a);
}

// Ceiling on the attack modifier; at or above it the lament gives no attack at all.
constexpr int kMoonlitAttackLimit = 1000;

void MoonlitLament(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    // A spirit of 200 loses 150 and, below the limit, gains Int(150 × 1.8) = 270 attack. At the
    // limit the message still reports an attack rise of 0.
    const std::int64_t lost = Int(game.f.spirit[a] * 0.75);
    AddToModifier(game.f, a, Stat::Spirit, -lost);
    // Both messages go to the target's box even though only the actor changes.
    AppendLine(game, action.target, Change("精神力", lost, false));
    const std::int64_t gained = game.f.attackMod[a] < kMoonlitAttackLimit ? Int(lost * 1.8) : 0;
    AddToModifier(game.f, a, Stat::Attack, gained);
    AppendLine(game, action.target, Change("攻撃力", gained, true));
    RecomputeStats(game, a);
    AdjustTension(game, a, 20);
}

// Ceiling for both the MP modifier and the doubled MP.
constexpr std::int64_t kMpLimit = 999;

// The offering in the item list is consumed, and the MP (and its maximum) doubles up to 999.
void Zoroaster(Game& game, Action& action) {
    const SlotIndex a = action.actor;
    PlayAnimation(game, action.target, {EffectSlot::Target, 21, 11, Ec(kFire), Fixed(0xBBBBBB), 191});
    AppendLine(game, a, "MP、最大MP倍増。");
    ListBox& items = game.form.Item[a];
    // Removes the selected item entry, if any entry is selected.
    if (items.selected >= 0) RemoveEntry(items, items.selected);
    // Adding the maximum MP to the modifier doubles the maximum once stats are recomputed. A
    // maximum of 300 with no modifier gives a modifier of 300. The 999 cap applies to the modifier
    // value.
    const std::int64_t raised = game.f.mpMod[a] + game.f.maxMp[a];
    game.f.mpMod[a] = ToInt16(raised < kMpLimit ? raised : kMpLimit);
    RecomputeStats(game, a);
    // Reads MP after the recompute, so the doubling is capped against the new maximum's step. For
    // example, 400 MP becomes 800, and 600 MP becomes 999.
    const std::int64_t doubled = MpOf(game, a) * 2;
    SetMp(game, a, static_cast<double>(doubled < kMpLimit ? doubled : kMpLimit));
}

// --- Transfers between actor and target -----------------------------------------------------

// The actor takes amount of an ability from the target.
void TakeAbility(Game& game, Action& action, Stat stat, std::int64_t amount) {
    // The same amount moves both ways through the saturating modifiers, and both fighters are
    // recomputed so their totals reflect it.
    AddToModifier(game.f, action.actor, stat, amount);
    AddToModifier(game.f, action.target, stat, -amount);
    RecomputeStats(game, action.actor);
    RecomputeStats(game, action.target);
}

// The actor's box reports the rise and the target's box reports the fall, using the same amount.
void ReportTaken(Game& game, Action& action, std::string_view ability, std::int64_t amount) {
    AppendLine(game, action.actor, Change(ability, amount, true));
    AppendLine(game, action.target, Change(ability, amount, false));
}

// The dream-defence accessory blocks attack theft only; StealTime checks just IsGuarded.
bool ShieldedFromTheft(const Game& game, SlotIndex target) {
    return IsGuarded(game, target) || Wears(game.f, target, kDreamDefence);
}

void StealAttack(Game& game, Action& action) {
    PlayAnimation(game, action.target, {EffectSlot::Target, 23, 4, Fixed(0x3399FF), Fixed(0x0055EE), 112});
    // A shielded target gives 0, and the transfer and the zero-amount messages still run. An
    // attack of 150 gives 60.
    const std::int64_t a =
        ShieldedFromTheft(game, action.target) ? 0 : Int(game.f.attack[action.target] * 0.4);
    TakeAbility(game, action, Stat::Attack, a);
    AdjustTension(game, action.actor, 10);
    ReportTaken(game, action, "攻撃力", a);
}

void StealTime(Game& game, Action& action) {
    // A speed of 100 gives 30.
    const std::int64_t a = IsGuarded(game, action.target) ? 0 : Int(game.f.speed[action.target] * 0.3);
    TakeAbility(game, action, Stat::Speed, a);
    // The whole time gauge moves even from a guarded target. It is added to the actor before the
    // target's copy is zeroed, because the addition reads it.
    AddToTimeGauge(game, action.actor, game.f.timeGauge[action.target]);
    game.f.timeGauge[action.target] = 0;
    PlayAnimation(game, action.target, {EffectSlot::Target, 19, 5, kTransparent, kTransparent, 7});
    ReportTaken(game, action, "すばやさ", a);
}

// --- Speed of others ------------------------------------------------------------------------

void Hasten(Game& game, SlotIndex target, std::int64_t amount) {
    // Speed mark 1 means raised. Mire sets 2, which means lowered. SpeedMarkAlreadySet in
    // target_advice.cpp reads this counter.
    game.f.counter(target, kSpeedMarkCounter) = 1;
    AddToModifier(game.f, target, Stat::Speed, amount);
    AppendLine(game, target, Change("すばやさ", amount, true));
    RecomputeStats(game, target);
}

void Tailwind(Game& game, Action& action) {
    PlayAnimation(game, action.target, {EffectSlot::Target, 23, 4, Ec(kWind), Fixed(0xFFDDDD), 141});
    // A caster spirit of 100 gives Int(30 + 55) = 85.
    Hasten(game, action.target, Int(game.f.spirit[action.actor] * 0.3 + 55));
}

// Fixed speed rise of the clock haste.
constexpr int kClockHaste = 91;

void ClockHaste(Game& game, Action& action) {
    Hasten(game, action.target, kClockHaste);
}

void QuickClock(Game& game, Action& action) {
    PlayAnimation(game, action.target, {EffectSlot::Marked, 24, 5, kTransparent, kTransparent, 7});
    // Each marked member of the target's side receives the clock haste in turn, through the full
    // skill path under the "おい" key.
    ForEachOnSide(game, action.target, SlotTest::MarkedWhite, [&](SlotIndex j) {
        std::string key = "おい";
        ExecuteSkill(game, action.actor, j, key);
    });
}

// A fully guarded fighter is not slowed at all, and nothing is said.
void Mire(Game& game, Action& action) {
    const SlotIndex t = action.target;
    // The animation plays before the guard check, so a guarded target still sees it.
    PlayAnimation(game, t, {EffectSlot::Target, 19, 5, Ec(kEarth), Fixed(0x66A0AA), 160});
    if (IsGuarded(game, t)) return;
    // A caster spirit of 100 gives Int(16 + 36) = 52.
    const std::int64_t a = Int(game.f.spirit[action.actor] * 0.16 + 36);
    AppendLine(game, t, Change("すばやさ", a, false));
    game.f.counter(t, kSpeedMarkCounter) = 2;
    AddToModifier(game.f, t, Stat::Speed, -a);
    RecomputeStats(game, t);
}

// --- Sweets ---------------------------------------------------------------------------------

constexpr Animation Sweet(Colour a, Colour b = 0xFFFFFF) {
    // Every sweet shares the frame count, the half period and sound 92. The second colour defaults
    // to white.
    return {EffectSlot::Target, 27, 7, Fixed(a), Fixed(b), 92};
}

// Stat order matching the 1-6 draws and kRaisedNames.
constexpr auto kStats =
    std::to_array<Stat>({Stat::Hp, Stat::Mp, Stat::Attack, Stat::Defense, Stat::Speed, Stat::Spirit});

// The whole percentage is what the message shows; the share itself is the single-precision
// value, so 8 % of 1000 is Int(79.99...) = 79.
void ChineseBun(Game& game, Action& action) {
    const SlotIndex t = action.target;
    PlayAnimation(game, t, Sweet(0x226688));
    // The rate runs from 8 % to 12 % by the actor's HP. For example, HP 123 gives 3 + 8 = 11 %.
    const std::int64_t percent = Mod(HpOf(game, action.actor), 5) + 8;
    const float share = static_cast<float>(static_cast<double>(percent) * 0.01);
    // Each of the six stats rises by its share of its own total, with HP and MP taken from their
    // maxima.
    for (const Stat stat : kStats)
        AddToModifier(game.f, t, stat,
                      Int(static_cast<double>(share) * static_cast<double>(Total(game.f, t, stat))));
    RecomputeStats(game, t);
    AppendLine(game, t, "全能力値" + Str(percent) + " ％アップ！");
}

// Names of the abilities the tricolour sweet raises, stat 1 to 6.
constexpr auto kRaisedNames = std::to_array<std::string_view>(
    {"最大HP、", "最大MP、", "攻撃力、", "守備力、", "すばやさ、", "精神力、"});

constexpr int kUirouLevel = 20;

// Three different abilities, drawn one after another, rise by 20 - level percent.
void TricolourUirou(Game& game, Action& action) {
    const SlotIndex t = action.target;
    PlayAnimation(game, t, Sweet(0x55DDAA, 0xEEDDFF));
    // Level 15 gives a 5 % rise. For a stat total of 200 that is Int(200 × 0.01 × 5) = 10.
    const std::int64_t p = kUirouLevel - game.f.level[t];
    const int a = 1 + DrawIndex(game, 6);
    // Redrawing until the values differ gives three distinct stats out of six.
    int b = 1 + DrawIndex(game, 6);
    while (b == a) b = 1 + DrawIndex(game, 6);
    int c = 1 + DrawIndex(game, 6);
    while (c == a || c == b) c = 1 + DrawIndex(game, 6);
    // The stats are applied and named in reverse draw order.
    const std::array order{c, b, a};
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Stat stat = kStats[order[n] - 1];
        AddToModifier(game.f, t, stat,
                      Int(static_cast<double>(Total(game.f, t, stat)) * 0.01 * static_cast<double>(p)));
        AppendText(game, t, kRaisedNames[order[n] - 1]);
        // A line break after the second name splits the names two and one.
        if (n == 1) AppendText(game, t, kCrLf);
    }
    RecomputeStats(game, t);
    AppendLine(game, t, Str(p) + "％アップ！");
}

// The chocolate cannot raise a level past this value.
constexpr int kChocolateLevelCap = 9;

void PetitChocolat(Game& game, Action& action) {
    const SlotIndex t = action.target;
    PlayAnimation(game, t, Sweet(0x446699));
    std::uint8_t& level = game.f.level[t];
    // A fighter already at level 9 or above is only told there was no effect.
    if (level >= kChocolateLevelCap) {
        AppendLine(game, t, "効果がなかった。");
        return;
    }
    // Level 3 becomes 5. Levels 7 and 8 both become 9. The new level is shown before ApplyLevel
    // runs.
    level = static_cast<std::uint8_t>(level >= kChocolateLevelCap - 2 ? kChocolateLevelCap : level + 2);
    AppendLine(game, t, "レベル" + Str(level) + "にアップ！");
    ApplyLevel(game, t);
}

std::int64_t AcornShare(const Game& game, SlotIndex t) {
    // Half a percent of current HP: 1000 HP gives 5 defense.
    return Int(static_cast<double>(HpOf(game, t)) * 0.005);
}

void AcornCookie(Game& game, Action& action) {
    const SlotIndex t = action.target;
    PlayAnimation(game, t, Sweet(0x88DDEE));
    AddToModifier(game.f, t, Stat::Defense, AcornShare(game, t));
    RecomputeStats(game, t);
    AppendLine(game, t, Change("守備力", AcornShare(game, t), true));
}

void Pirozhki(Game& game, Action& action) {
    const SlotIndex t = action.target;
    PlayAnimation(game, t, Sweet(0x407080));
    // The current tension is added to both attack and defense. Tension 60 gives +60 to each.
    const std::uint8_t tension = game.f.tension[t];
    AddToModifier(game.f, t, Stat::Defense, tension);
    AddToModifier(game.f, t, Stat::Attack, tension);
    AppendLine(game, t, Change("攻撃力、守備力", tension, true));
    RecomputeStats(game, t);
}

// clang-format off
//   key    handler
constexpr auto kStanceHandlers = std::to_array<KeyHandler>({
    {"前進", ChangeRow},
    {"後退", ChangeRow},
    {"地盤", RaiseGround},
    {"ぼう", Announce},
    {"修羅", Announce},
    {"気合", Announce},
    {"精神", Announce},
    {"瞑想", Announce},
    {"ラー", Announce},
    {"ダッ", Dash},
    {"スネ", SnakeEyes},
    {"アド", Adrenaline},
    {"ノー", NoGuard},
    {"月下", MoonlitLament},
    {"無の", CastOffElement},
    {"夾竹", TakeStance},
    {"カオ", TakeStance},
    {"ハー", SetHeartOnFire},
    {"おど", Dance},
    {"ゾロ", Zoroaster},
    {"覇手", StealAttack},
    {"時間", StealTime},
    {"追い", Tailwind},
    {"おい", ClockHaste},
    {"クイ", QuickClock},
    {"ぬか", Mire},
    {"パイ", PineappleFlash},
    {"中華", ChineseBun},
    {"三色", TricolourUirou},
    {"プチ", PetitChocolat},
    {"どん", AcornCookie},
    {"ピロ", Pirozhki},
});
// clang-format on

} // namespace

// The table is searched by key. Both row moves map to ChangeRow, which switches row whichever key
// was used. Announce and TakeStance match the key again in their own tables.
std::span<const KeyHandler> StanceHandlers() {
    return kStanceHandlers;
}

} // namespace vk2
