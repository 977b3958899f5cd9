/*
 * Attack spells, each row of kSpells pairing a command key with its animation, power, damage flags
 * and a cast function that works out the blow and anything around it. HandlersOf turns the rows
 * into KeyHandler entries at compile time. Each entry points at CastSpell for its own row, which
 * hands the row to its cast. Most casts play the animation and call ResolveAttack with the row's
 * power and flags. Others take the power from the caster's MP, attack or level, the target's HP or
 * level, or a command count, and add a defence cut, level loss, row change or poison.
 */
#include "battle/skills/attack_magic.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/counters.h"
#include "battle/damage.h"
#include "battle/messages.h"
#include "battle/skills/execute_skill.h"
#include "battle/skills/skill_rules.h"
#include "battle/techniques/execute_technique.h"
#include "core/numbers.h"
#include "core/text.h"
#include "game/boxes.h"
#include "game/elements.h"
#include "game/game.h"
#include "game/growth.h"
#include "game/mp_cost.h"
#include "game/stats.h"
#include "model/accessories.h"
#include "model/types.h"

namespace vk2 {
namespace {

// Declared ahead because Cast takes a Spell and Spell holds a Cast.
struct Spell;
// How a spell finds its power and what it does around the blow.
using Cast = void (*)(Game&, Action&, const Spell&);

struct Spell {
    std::string_view key;
    Animation animation;
    int power; // the whole power, or the fixed part of a power worked out when the spell is cast
    // Passed to ResolveAttack unchanged; the table uses 0, kEveryMarkedSlot or kFixedDamage.
    int flags;
    Cast cast;
    std::string_view followUp = {}; // a technique key run after the blow
};

// A fixed amount is passed as a whole number, halves to even.
int FixedAmount(double amount) {
    // Half steps go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
    return static_cast<int>(RoundHalfEven(amount));
}

// Animation first, then the blow, then the optional follow-up technique against the same target
// with the same caster.
void Strike(Game& game, Action& action, const Spell& spell) {
    PlayAnimation(game, action.target, spell.animation);
    ResolveAttack(game, action.actor, action.target, spell.power, spell.flags);
    if (spell.followUp.empty()) return;
    // The follow-up key is copied into a local string before it is handed to ExecuteTechnique.
    std::string key(spell.followUp);
    ExecuteTechnique(game, action.actor, action.target, key);
}

// Spends the caster's MP: half of it strengthens the blow, and none is left afterwards.
void StrikeWithAllMp(Game& game, Action& action, const Spell& spell) {
    // Half the MP is truncated before the fixed part is added: 75 MP with メギド's 20 gives 37 + 20 =
    // 57.
    const int power =
        static_cast<int>(Int(static_cast<double>(MpOf(game, action.actor)) * 0.5)) + spell.power;
    PlayAnimation(game, action.target, spell.animation);
    ResolveAttack(game, action.actor, action.target, power, spell.flags);
    // MP is zeroed only after the blow, so the power above has already counted it.
    SetMp(game, action.actor, 0);
}

void StrikeAndChill(Game& game, Action& action, const Spell& spell) {
    Strike(game, action, spell);
    // The cut grows with the caster's spirit: spirit 85 gives 8 + 22 = 30 off the target's defence
    // modifier.
    const std::int64_t cut = Int(game.f.spirit[action.actor] * 0.1) + 22;
    std::int16_t& defenseMod = game.f.defenseMod[action.target];
    defenseMod = ToInt16(defenseMod - cut);
    // Defence is recomputed from the lowered modifier before the line reporting the cut is added.
    RecomputeStats(game, action.target);
    AppendText(game, action.target, "守備力" + Str(cut) + " ダウン。");
}

constexpr int kPrideBreakLevelLimit = 10;
constexpr int kPrideBreakLevels = 2;

void StrikeAndHumble(Game& game, Action& action, const Spell& spell) {
    const SlotIndex t = action.target;
    // The power comes from a sixth of the caster's attack, truncated (attack 100 gives 16); the
    // row's own power is 0 and no animation is played.
    const int power = static_cast<int>(Int(game.f.attack[action.actor] / 6.0));
    ResolveAttack(game, action.actor, t, power, spell.flags);
    std::uint8_t& level = game.f.level[t];
    // Levels fall only when the blow connected and the target is below level 10.
    if (!StrikeConnected(game, t) || level >= kPrideBreakLevelLimit) return;
    // Two levels are taken without going below 0: level 7 becomes 5, levels 1 and 2 become 0.
    level = static_cast<std::uint8_t>(level <= kPrideBreakLevels ? 0 : level - kPrideBreakLevels);
    AppendLine(game, t, "レベル" + Str(level) + "にダウン。");
    // ApplyLevel runs before HP and MP are written back, so the rewrite sees the figures of the
    // lowered level.
    ApplyLevel(game, t);
    SetHp(game, t, static_cast<double>(HpOf(game, t)));
    SetMp(game, t, static_cast<double>(MpOf(game, t)));
}

// The share of the target's HP that the sonic boom takes, by the target's wind affinity.
float SonicShare(int affinity) {
    // Any other affinity value gives a share of 0. Absorb gives a negative share and so a negative
    // amount.
    switch (affinity) {
    case kWeak:
        return 0.6f;
    case kNormal:
        return 0.4f;
    case kResist:
        return 0.2f;
    case kAbsorb:
        return -0.4f;
    default:
        return 0.0f;
    }
}

constexpr double kDamageLimit = 9999;

void StrikeByShareOfHp(Game& game, Action& action, const Spell& spell) {
    const SlotIndex t = action.target;
    // Affinities are indexed by element minus one, here the wind column.
    const float share = SonicShare(game.f.affinity[t][kWind - 1]);
    double amount = static_cast<double>(HpOf(game, t)) * static_cast<double>(share);
    // Only the upper end is capped: 20000 HP at the weak share gives 12000, cut to 9999. A normal
    // target with 3000 HP takes 1200.
    if (amount >= kDamageLimit) amount = kDamageLimit;
    PlayAnimation(game, t, spell.animation);
    // The row's flags carry kFixedDamage, so this amount is the blow's fixed amount.
    ResolveAttack(game, action.actor, t, FixedAmount(amount), spell.flags);
}

bool InBackRow(const Game& game, SlotIndex slot) {
    // Positions 0, 3, 6 and so on count as the back row.
    return game.f.position[slot] % 3 == 0;
}

// The target changes row by its own row-change command.
void MoveRow(Game& game, SlotIndex target, std::string key, std::string_view line) {
    // The target acts for itself. A copy is passed as the aim so the skill call may change it
    // while target still names the fighter for the line.
    SlotIndex self = target;
    ExecuteSkill(game, target, self, key);
    AppendLine(game, target, line);
}

void StrikeAndPullForward(Game& game, Action& action, const Spell& spell) {
    Strike(game, action, spell);
    // The row is checked after the blow, and only a back-row target is pulled forward.
    if (InBackRow(game, action.target)) MoveRow(game, action.target, "前進", "前列に引き寄せた。");
}

void StrikeAndPushBack(Game& game, Action& action, const Spell& spell) {
    Strike(game, action, spell);
    // Only a front-row target is pushed back.
    if (!InBackRow(game, action.target)) MoveRow(game, action.target, "後退", "後列に押し戻した。");
}

constexpr int kStingDose = 4;

void StrikeAndPoison(Game& game, Action& action, const Spell& spell) {
    Strike(game, action, spell);
    // A guarded target takes the blow but not the poison.
    if (!IsGuarded(game, action.target)) Poison(game, action.target, kStingDose);
}

// The elements this strike may take on, each only when the target is weak to it.
constexpr auto kChosenElements = std::to_array<Element>({kFire, kWind, kEarth, kWood});

void StrikeAtWeakness(Game& game, Action& action, const Spell& spell) {
    for (const Element e : kChosenElements) {
        // The same minus-one index as the affinity table. Elements outside this list are not
        // touched here.
        const std::size_t i = e - 1u;
        // A target weak to fire and earth gets 1 for fire and earth and 0 for wind and wood.
        game.actionElements[i] = game.f.affinity[action.target][i] == kWeak ? 1 : 0;
    }
    // The power is the caster's whole attack. The row has no animation.
    ResolveAttack(game, action.actor, action.target, game.f.attack[action.actor], spell.flags);
}

constexpr int kCurseTension = -4;

// The caster's own missing HP falls on the target.
void StrikeWithOwnWounds(Game& game, Action& action, const Spell& spell) {
    // A caster at full HP deals 0; maxHp 500 with 120 HP left deals 380.
    const std::int64_t missing = game.f.maxHp[action.actor] - HpOf(game, action.actor);
    PlayAnimation(game, action.target, spell.animation);
    ResolveAttack(game, action.actor, action.target, FixedAmount(static_cast<double>(missing)), spell.flags);
    // The caster's tension drops by 4 whatever the blow did.
    AdjustTension(game, action.actor, kCurseTension);
}

constexpr int kFewCommands = 5;
constexpr int kManyCommands = 35;
constexpr int kDamagePerCommand = 1000;
constexpr int kManyCommandsDamage = 30000;

// The more commands a fighter knows, the harder the item-count curse strikes it.
int DamageByCommands(const Game& game, SlotIndex slot) {
    // A fighter wearing the dream defence takes nothing.
    if (Wears(game.f, slot, kDreamDefence)) return 0;
    const int n = game.form.Command[slot].count();
    // 12 commands give (12 - 5) * 1000 = 7000, 34 give 29000, and 35 or more give the flat 30000.
    return n < kManyCommands ? (n - kFewCommands) * kDamagePerCommand : kManyCommandsDamage;
}

void StrikeByCommandCount(Game& game, Action& action, const Spell& spell) {
    PlayAnimation(game, action.target, spell.animation);
    // The MP cost is taken once, before any blow lands.
    SetMp(game, action.actor,
          static_cast<double>(MpOf(game, action.actor) - ItemCountAttackMp(game, action.actor)));
    // Every fighter on the field on the target's side is struck, each with the amount its own
    // command count gives.
    ForEachOnSide(game, action.target, SlotTest::OnField, [&](SlotIndex j) {
        ResolveAttack(game, action.actor, j, DamageByCommands(game, j), spell.flags);
    });
}

constexpr int kUpstartTension = -7;
constexpr int kPowerPerLevel = 100;

// Only a fighter of higher level can be struck down.
void StrikeUpward(Game& game, Action& action, const Spell& spell) {
    const int actorLevel = game.f.level[action.actor];
    const int targetLevel = game.f.level[action.target];
    // A caster of equal or higher level misses outright and its tension drops by 7.
    if (actorLevel >= targetLevel) {
        game.form.Message[action.target].text = "ミス！";
        AdjustTension(game, action.actor, kUpstartTension);
        return;
    }
    // The gap in levels sets the power: caster 20 against target 27 gives 700.
    ResolveAttack(game, action.actor, action.target, (targetLevel - actorLevel) * kPowerPerLevel,
                  spell.flags);
}

// Short names that keep the table's columns aligned; kThis sets no flag.
constexpr EffectSlot kOne = EffectSlot::Target;
constexpr EffectSlot kAll = EffectSlot::Marked;
constexpr Animation kNoAnimation{};
constexpr int kThis = 0;
constexpr int kEach = kEveryMarkedSlot;
constexpr int kFixed = kFixedDamage;
constexpr Tint kT = kTransparent;

// clang-format off
// By element, single target before group. The commands of a shared key go by their full names.
//   key                  slot frames/half colour A/colour B  sound   power  flags  cast                follow-up
constexpr std::array kSpells{
    Spell{"エナ",             {kOne, 19, 5, Ec(0), kT, 13},      17, kThis, Strike},               // エナジーボール
    Spell{"パワ",             {kAll, 26, 3, Ec(0), kT, 112},     25, kEach, Strike},               // パワードライブ
    Spell{"ファ",             {kOne, 19, 5, Ec(1), kT, 13},      18, kThis, Strike},               // ファイヤーボール
    Spell{"鬼火",             {kOne, 19, 4, Ec(1), Ec(8), 115},  24, kThis, Strike},               // 鬼火
    Spell{"聖火",             {kOne, 19, 4, Ec(1), Ec(9), 116},  25, kThis, Strike},               // 聖火
    Spell{"クリ",             {kAll, 23, 3, Ec(1), kT, 114},     23, kEach, Strike},               // クリムゾンフレア
    Spell{"バー",             {kAll, 17, 2, Ec(1), Ec(3), 133},  29, kEach, Strike},               // バーミリオンレイ
    Spell{"火の",             {kAll, 29, 1, Ec(1), kT, 151},     48, kEach, Strike},               // 火の大絡
    Spell{"メギ",             {kAll, 35, 2, Ec(1), kT, 112},     20, kEach, StrikeWithAllMp},      // メギド
    Spell{"つら",             {kOne, 19, 5, Ec(2), kT, 123},     16, kThis, Strike},               // つらら落とし
    Spell{"ダイ",             {kAll, 23, 3, Ec(2), kT, 121},     15, kEach, Strike},               // ダイヤモンドダスト
    Spell{"樹氷",             {kOne, 19, 5, Ec(2), Ec(7), 14},   27, kThis, Strike},               // 樹氷
    Spell{"ブリ",             {kAll, 26, 3, Ec(2), Ec(4), 141},  23, kEach, Strike},               // ブリザード
    Spell{"液体",             {kOne, 19, 4, Ec(2), kT, 123},     35, kThis, StrikeAndChill},       // 液体窒素
    Spell{"大氷",             {kAll, 26, 2, Ec(2), Ec(6), 163},  30, kEach, Strike},               // 大氷河
    Spell{"氷の",             {kAll, 29, 1, Ec(2), kT, 122},     46, kEach, Strike},               // 氷の大絡
    Spell{"レー",             {kOne, 17, 1, Ec(3), kT, 133},     17, kThis, Strike},               // レーザー
    Spell{"プラズマ",         {kOne, 20, 3, Ec(3), Ec(1), 130},  19, kThis, Strike},
    Spell{"プライドブレイク", kNoAnimation,                      0,  kThis, StrikeAndHumble},
    Spell{"サン",             {kOne, 20, 3, Ec(3), kT, 134},     23, kThis, Strike, "しゃ"},       // サンダーボルト
    Spell{"召雷",             {kAll, 21, 11, Ec(3), kT, 132},    27, kEach, Strike},               // 召雷
    Spell{"輝の",             {kAll, 29, 1, Ec(3), kT, 123},     45, kEach, Strike},               // 輝の大絡
    Spell{"雷神",             {kAll, 23, 6, Ec(3), kT, 132},     19, kEach, Strike},               // 雷神太鼓
    Spell{"気の",             {kAll, 29, 1, Ec(4), kT, 171},     45, kEach, Strike},               // 気の大絡
    Spell{"かま",             {kAll, 23, 4, Ec(4), kT, 18},      14, kEach, Strike},               // かまいたち
    Spell{"カマ",             {kAll, 23, 4, Ec(4), kT, 18},      19, kEach, Strike},               // the wind blade's slash
    Spell{"ソニ",             {kOne, 23, 3, Ec(4), kT, 14},      0,  kFixed, StrikeByShareOfHp},   // ソニックブーム
    Spell{"マハ",             {kOne, 27, 1, Ec(4), kT, 145},     22, kThis, StrikeAndPullForward}, // マハンウイング
    Spell{"天狗",             {kOne, 24, 5, Ec(4), kT, 141},     17, kThis, StrikeAndPushBack},    // 天狗の葉うちわ
    Spell{"暴風",             {kAll, 26, 3, Ec(4), Ec(6), 163},  17, kEach, Strike},               // 暴風雨
    Spell{"砂嵐",             {kAll, 18, 1, Ec(4), Ec(5), 111},  18, kEach, Strike, "ふら"},       // 砂嵐
    Spell{"疾風",             kNoAnimation,                      307, kThis, Strike},              // 疾風迅雷
    Spell{"地の",             {kAll, 29, 1, Ec(5), kT, 151},     48, kEach, Strike},               // 地の大絡
    Spell{"フォ",             {kAll, 26, 3, Ec(5), kT, 113},     28, kEach, Strike},               // フォッサマグナ
    Spell{"地下",             {kOne, 19, 5, Ec(5), Ec(6), 154},  16, kThis, Strike},               // 地下水
    Spell{"溶岩",             {kOne, 23, 8, Ec(5), Ec(1), 115},  38, kThis, Strike},               // 溶岩流
    Spell{"永久",             {kOne, 26, 3, Ec(5), Ec(2), 121},  35, kThis, Strike},               // 永久凍土
    Spell{"大地震",           {kAll, 31, 4, Ec(5), kT, 152},     34, kEach, Strike},
    Spell{"土砂",             {kAll, 23, 6, Ec(5), kT, 110},     20, kEach, Strike},               // 土砂崩れ
    Spell{"水の",             {kAll, 29, 1, Ec(6), kT, 164},     45, kEach, Strike},               // 水の大絡
    Spell{"アク",             {kAll, 19, 1, Ec(6), Ec(3), 162},  25, kEach, Strike},               // アクアマリンパルサー
    Spell{"大津",             {kAll, 27, 4, Ec(6), kT, 163},     35, kEach, Strike},               // 大津波
    Spell{"うず",             {kOne, 19, 4, Ec(6), kT, 160},     19, kThis, Strike},               // うずしお
    Spell{"船幽",             {kOne, 27, 7, Ec(6), Ec(8), 181},  26, kThis, Strike, "しゃ"},       // 船幽霊
    Spell{"樹の",             {kAll, 29, 1, Ec(7), kT, 113},     44, kEach, Strike},               // 樹の大絡
    Spell{"いば",             {kOne, 24, 5, Ec(7), kT, 9},       23, kThis, Strike},               // いばら
    Spell{"養分",             kNoAnimation,                      69, kThis, Strike},               // 養分吸収
    Spell{"吸血",             kNoAnimation,                      69, kThis, Strike},               // 吸血
    Spell{"バイオスティング", {kOne, 27, 7, Ec(7), Fixed(0x668811), 0}, 26, kThis, StrikeAndPoison},
    Spell{"リー",             {kAll, 27, 4, Ec(7), kT, 140},     17, kEach, Strike},               // リーフカッター
    Spell{"ポル",             {kAll, 23, 6, Ec(8), kT, 115},     16, kEach, Strike},               // ポルターガイスト
    Spell{"ダー",             {kAll, 27, 4, Ec(8), kT, 181},     35, kEach, Strike},               // ダークネスフォールズ
    Spell{"魔界",             {kAll, 25, 2, Ec(8), Ec(4), 132},  30, kEach, Strike},               // 魔界の嵐
    Spell{"コキ",             {kAll, 27, 7, Ec(8), Ec(2), 162},  36, kEach, Strike},               // コキュートス
    Spell{"魔弾",             {kOne, 26, 3, Ec(8), kT, 13},      25, kThis, Strike},               // 魔弾
    Spell{"血の",             {kAll, 25, 2, Ec(8), Fixed(0x002299), 3}, 26, kEach, Strike},        // 血の大絡
    Spell{"ステ",             {kOne, 23, 8, Ec(9), kT, 9},       30, kThis, Strike},               // スティグマータ
    Spell{"パニ",             {kAll, 25, 2, Ec(9), kT, 14},      15, kEach, Strike},               // パニッシュメント
    Spell{"沙羅",             {kOne, 25, 2, Ec(9), Ec(7), 154},  23, kThis, Strike},               // 沙羅双樹
    Spell{"風林",             kNoAnimation,                      0,  kThis, StrikeAtWeakness},     // 風林火山
    Spell{"丑の",             {kOne, 29, 10, Fixed(0x555555), kT, 190}, 0, kFixed, StrikeWithOwnWounds}, // 丑の刻参り
    Spell{"エミ",             {kAll, 24, 5, Ec(8), Fixed(0x553C11), 183}, 0, kFixed, StrikeByCommandCount}, // エミトウルギョン
    Spell{"下剋",             kNoAnimation,                      0,  kThis, StrikeUpward},         // 下剋上
};
// clang-format on

template <std::size_t I> void CastSpell(Game& game, Action& action) {
    // Each instantiation is a plain function fixed to one row, so the row needs no storage in the
    // KeyHandler, which carries only a key and a function taking the game and the action.
    kSpells[I].cast(game, action, kSpells[I]);
}

template <std::size_t... I> constexpr auto HandlersOf(std::index_sequence<I...>) {
    // One handler per row, in table order, each with the row's key.
    return std::array<KeyHandler, sizeof...(I)>{KeyHandler{kSpells[I].key, &CastSpell<I>}...};
}

// Built at compile time, so the table and its handlers cannot drift apart in length or order.
constexpr auto kHandlers = HandlersOf(std::make_index_sequence<kSpells.size()>{});

} // namespace

std::span<const KeyHandler> AttackMagic() {
    // The span views a namespace-scope array, so it stays valid for the whole run.
    return kHandlers;
}

} // namespace vk2
