#include "game/status_sheet.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text.h"
#include "game/elements.h"
#include "game/game.h"
#include "model/types.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

inline constexpr int kWeakAffinity = 1;

// The abilities are two-digit columns; three digits push the blank out.
void AppendAbility(std::string& text, std::string_view label, std::int64_t value, std::string_view shown) {
    AppendLine(text, {label, value > 99 ? "" : " ", shown});
}
void AppendAbility(std::string& text, std::string_view label, std::int64_t value) {
    AppendAbility(text, label, value, Num(value));
}

// The sheets are appended line by line into one string, built at every change of candidate and of
// turn; room for a half's lines, so that appending them does not move the text as it grows.
inline constexpr std::size_t kSheetHalfBytes = 320;

std::string AbilityHalf(const FighterTable& f, SlotIndex s) {
    std::string text;
    text.reserve(kSheetHalfBytes);
    AppendLine(text, {ElementName(f.element[s]), "属性　レベル", Num(f.level[s])});
    AppendLine(text, {});
    // A blank before numbers of up to four digits keeps the HP column aligned.
    AppendLine(text, {"最大ＨＰ　", f.maxHp[s] > 9999 ? "" : " ", Num(f.maxHp[s])});
    AppendAbility(text, "最大ＭＰ　　", f.maxMp[s]);
    // The blade that borrows its enemy's strength shows no attack of its own.
    AppendAbility(text, "攻撃力　　　", f.attack[s], f.weapon[s] == kSergenBlade ? "　？" : Num(f.attack[s]));
    AppendAbility(text, "守備力　　　", f.defense[s]);
    AppendAbility(text, "すばやさ　　", f.speed[s]);
    AppendAbility(text, "精神力　　　", f.spirit[s]);
    return text;
}

void AppendWeaknesses(std::string& text, const FighterTable& f, SlotIndex s) {
    bool any = false;
    for (int i = 0; i < kElements; ++i) {
        if (f.affinity[s][i] != kWeakAffinity) continue;
        text += ElementName(i + 1);
        any = true;
    }
    if (!any) text += "なし";
}

void AppendEquipment(std::string& text, const FighterTable& f, SlotIndex s) {
    constexpr std::string_view indent = "　　　　";
    const std::string& weapon = f.weapon[s];
    const std::string& accessory = f.accessory[s];
    if (weapon != kBareHands) {
        AppendLine(text, {"装備　", weapon});
        AppendLine(text, {indent, accessory});
    } else if (!accessory.empty()) {
        AppendLine(text, {"装備　", accessory});
        AppendLine(text, {indent});
    } else {
        AppendLine(text, {"装備　なし"});
        AppendLine(text, {});
    }
}

// Two characters per kind up to 99: " ×" for a kind that cannot be wielded, a blank before one digit.
void AppendProficiency(std::string& text, int p) {
    if (p == 0) {
        text += " ×";
        return;
    }
    if (p < 10) text += ' ';
    text += Num(p);
}

void AppendProficiencies(std::string& text, const FighterTable& f, SlotIndex s) {
    const auto pair = [&](std::string_view left, WeaponKind a, std::string_view right, WeaponKind b) {
        text += left;
        AppendProficiency(text, f.proficiency[s][a]);
        text += right;
        AppendProficiency(text, f.proficiency[s][b]);
        text += kCrLf;
    };
    pair("剣・刀　", kSword, "　　斧・槌　", kAxe);
    pair("ナイフ　", kKnife, "　　杖・鞭　", kStaff);
    pair("拳・爪　", kFist, "　　弓・銃　", kBowGun);
    text += "槍・矛　";
    AppendProficiency(text, f.proficiency[s][kSpear]);
}

std::string EquipmentHalf(const FighterTable& f, SlotIndex s) {
    std::string text;
    text.reserve(kSheetHalfBytes);
    text += kCrLf;
    text += "弱点　";
    AppendWeaknesses(text, f, s);
    text += kCrLf;
    AppendEquipment(text, f, s);
    AppendProficiencies(text, f, s);
    return text;
}

} // namespace

std::string BuildStatusSheetFor(const Game& game, SlotIndex slot, int half) {
    if (slot < 0 || slot >= kSlots) return {};
    return half == kSheetAbilities ? AbilityHalf(game.f, slot) : EquipmentHalf(game.f, slot);
}

std::string BuildStatusSheet(const Game& game, int half) {
    if (EnteringSlot(game.phase) >= 0) return BuildStatusSheetFor(game, kPreviewSlot, half);
    const SlotIndex turn = ActingSlot(game.phase);
    return IsBattleSlot(turn) ? BuildStatusSheetFor(game, turn, half) : std::string();
}

void ShowPreviewSheets(Game& game) {
    Form& form = game.form;
    const std::string abilities = BuildStatusSheetFor(game, kPreviewSlot, kSheetAbilities);
    const std::string equipment = BuildStatusSheetFor(game, kPreviewSlot, kSheetEquipment);
    // Beside a side of two or three the layout parks the second box with Exi, out of sight; the
    // first, taller box then holds the whole sheet.
    if (form.StatusPrev2.rect.left == form.Exi.rect.left) {
        form.StatusPrev.text = abilities + equipment;
        return;
    }
    form.StatusPrev.text = abilities;
    form.StatusPrev2.text = equipment;
}

} // namespace vk2
