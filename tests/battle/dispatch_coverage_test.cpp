#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "battle/skills/execute_skill.h"
#include "battle/techniques/execute_technique.h"
#include "core/text.h"
#include "game/command_catalogue.h"
#include "game/commands.h"
#include "game/item_descriptions.h"

namespace vk2 {
namespace {

// Every attack spell and striking item, by its key; the commands of a shared key by full name.
// "カマ" is the wind blade's slash, issued by the damage rules rather than chosen.
// clang-format off
constexpr std::array<std::string_view, 63> kAttackMagic{
    "エナ", "パワ", "ファ", "鬼火", "聖火", "クリ", "バー", "火の", "メギ", "つら", "ダイ", "樹氷", "ブリ",
    "液体", "大氷", "氷の", "レー", "プラズマ", "プライドブレイク", "サン", "召雷", "輝の", "雷神", "気の",
    "かま", "カマ", "ソニ", "マハ", "天狗", "暴風", "砂嵐", "疾風", "地の", "フォ", "地下", "溶岩", "永久",
    "大地震", "土砂", "水の", "アク", "大津", "うず", "船幽", "樹の", "いば", "養分", "吸血",
    "バイオスティング", "リー", "ポル", "ダー", "魔界", "コキ", "魔弾", "血の", "ステ", "パニ", "沙羅",
    "風林", "丑の", "エミ", "下剋",
};
// clang-format on
constexpr std::string_view kInternalWindSlash = "カマ";

// The keys a player can issue: every command of the catalogue and every usable item. "アイテム使用"
// acts through the key of the chosen item, so it has none of its own.
std::set<std::string> PlayerKeys() {
    std::set<std::string> keys;
    for (const CommandCatalogueRow& row : CommandCatalogue()) {
        if (row.entry == kUseItemCommand) continue;
        for (std::string_view key : row.keys)
            if (!key.empty()) keys.emplace(key);
    }
    for (const ItemDescriptionRow& row : ItemDescriptions()) keys.emplace(row.key);
    return keys;
}

TEST(DispatchCoverageTest, EveryAttackSpellHasItsEffect) {
    const std::set<std::string> keys = PlayerKeys();
    for (std::string_view spell : kAttackMagic) {
        SCOPED_TRACE(std::string(spell));
        EXPECT_TRUE(HasSkillHandler(spell));
        if (spell != kInternalWindSlash) {
            EXPECT_TRUE(keys.contains(Left(spell, 2))) << "no such command or item";
        }
    }
}

// Families still being built leave keys that neither dispatcher knows; listing them keeps the gap
// in view without failing.
TEST(DispatchCoverageTest, ListsTheKeysWithoutAnEffectYet) {
    std::string missing;
    std::string both;
    for (const std::string& key : PlayerKeys()) {
        const bool skill = HasSkillHandler(key);
        const bool technique = HasTechniqueHandler(key);
        if (!skill && !technique) missing += " " + key;
        if (skill && technique) both += " " + key;
    }
    std::cout << "[ coverage ] keys without an effect yet:" << (missing.empty() ? " none" : missing) << '\n';
    if (!both.empty())
        std::cout << "[ coverage ] technique effects hidden behind a skill of the same key:" << both << '\n';
    SUCCEED();
}

} // namespace
} // namespace vk2
