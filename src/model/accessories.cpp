/*
 * Holds the accessory catalogue as a constant table and finds its rows by name. A static index
 * keyed by each name's first two characters does the search, and a per-thread memo of recent
 * answers sits in front of it for FindAccessory. Exact-name lookups and trait checks are built on
 * FindAccessory.
 */
#include "model/accessories.h"

#include <algorithm>
#include <string>

#include "core/key_index.h"
#include "core/text.h"

namespace vk2 {
namespace {

// name, description lines, traits
// clang-format off
constexpr auto kAccessories = std::to_array<AccessoryCatalogueRow>({
    {"仕置きのかんざし", {"会心の一撃が", "出やすくなる。"}, kKeenCriticals},
    {"コバルトの的", {"単体魔法によるダメージを", "全て無効化。しかも自動的", "に仲間をかばう。"}, kDrawsSpells},
    {"勲章", {"全種類の武器熟練度が", "99になる。"}},
    {"仏罰の数珠", {"因果応報の教えを説く。"}, kKarmicBeads},
    {"祝福の鈴", {"行動後にHPが", "少しずつ回復。"}, kHpAfterAction},
    {"マジックプリズム", {"行動後にMPが", "少しずつ回復。"}, kMpAfterAction},
    {"アリスのハンカチ", {"夢の完全防御が実現。", "しかし唯一の弱点は…"}, kDreamDefence | kDeathCharm},
    {"根性はちまき", {"力尽きそうになっても、", "HP１でふんばる。"}, kHoldsOn},
    {"お守り", {"即死を防ぐ。"}, kDeathCharm},
    {"火龍のうろこ", {"炎属性攻撃の", "消費MPが１になる。"}},
    {"寒椿の櫛", {"冷属性攻撃の", "消費MPが１になる。"}},
    {"トルマリン", {"雷・地属性攻撃の", "消費MPが１になる。"}},
    {"かざぐるま", {"風属性攻撃の", "消費MPが１になる。"}},
    {"マーメイドティアラ", {"水属性攻撃の", "消費MPが１になる。"}},
    {"フラワークラウン", {"木属性攻撃の", "消費MPが１になる。"}},
    {"狩人の帽子", {"弓・銃による攻撃が", "必ず命中する。"}, kSureShot},
    {"イラキの貝殻", {"物理ダメージを受ける", "たびに守備力アップ。"}},
    {"黒狼の牙", {"物理ダメージを受ける", "たびに攻撃力アップ。"}},
    {"ミラクルピアス", {"攻撃魔法の威力が上がる。"}, kStrongerSpells},
    {"エレメンタルリング", {"「たたかう」に自属性付加。", "さらに自属性ダメージを", "吸収する。"}},
    {"レッドローズ", {"炎属性ダメージを吸収。"}},
    {"ブルーローズ", {"冷・水属性ダメージを吸収。"}},
    {"堕天使の羽根", {"聖属性ダメージを無効化し、", "魔属性ダメージを吸収。"}},
});
// clang-format on

const AccessoryCatalogueRow* LookUpAccessory(std::string_view name) {
    // Accessories are looked up at every blow, through an index of their keys built once.
    static const KeyIndex<const AccessoryCatalogueRow*> byKey = [] {
        std::vector<KeyIndex<const AccessoryCatalogueRow*>::Entry> keys;
        // Each row is keyed by Left(name, 2), the same prefix LeftView takes of the asked name
        // below, so a lookup compares only those two characters.
        for (const AccessoryCatalogueRow& row : kAccessories) keys.emplace_back(Left(row.name, 2), &row);
        return KeyIndex<const AccessoryCatalogueRow*>(std::move(keys));
    }();
    // find yields a pointer to the stored row pointer, or nullptr when no key matches, hence the
    // extra dereference.
    const AccessoryCatalogueRow* const* found = byKey.find(LeftView(name, 2));
    return found != nullptr ? *found : nullptr;
}

} // namespace

std::span<const AccessoryCatalogueRow> AccessoryCatalogue() {
    return kAccessories;
}

const AccessoryCatalogueRow* AccessoryNamed(std::string_view name) {
    const AccessoryCatalogueRow* row = FindAccessory(name);
    // FindAccessory matches on the prefix alone, so the full name is compared here: a name that
    // shares only its first two characters with "勲章" finds the medal's row and is then refused.
    return row != nullptr && row->name == name ? row : nullptr;
}

bool HasAccessoryTrait(std::string_view name, AccessoryTrait trait) {
    // HasTrait answers false for nullptr, so an unknown or inexact name has no trait.
    return HasTrait(AccessoryNamed(name), trait);
}

const AccessoryCatalogueRow* FindAccessory(std::string_view name) {
    // The memo is per thread, so threads never share it; names it lacks are passed to
    // LookUpAccessory.
    static thread_local RecentAnswers<const AccessoryCatalogueRow*> recent;
    return recent.get(name, LookUpAccessory);
}

} // namespace vk2
