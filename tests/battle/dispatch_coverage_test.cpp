#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

TEST(DispatchCoverageTest, EveryCommandAndItemHasAnEffect) {
    std::vector<std::string> missing;
    for (const std::string& key : PlayerKeys())
        if (!HasSkillHandler(key) && !HasTechniqueHandler(key)) missing.push_back(key);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// Keys that a skill and a technique both carry. ExecuteSkill receives the key of the chosen command
// or item (and the keys its effects issue), and for these that is the skill: "マグ" the magnetic
// shield, "シル" the silky crepe. The finishing moves of the same keys exist only inside the
// technique frame, which rewrites a plain strike into them and looks them up among the techniques
// alone; a strike is never reflected, so no repeat sends such a key back through ExecuteSkill.
constexpr std::array<std::string_view, 2> kSharedOnPurpose{"マグ", "シル"};

// ExecuteSkill is searched first, so a technique under a key that a skill also has is never
// reached from it: that is a fault unless the key is shared on purpose.
TEST(DispatchCoverageTest, NoTechniqueHidesBehindASkillUnlessSharedOnPurpose) {
    std::vector<std::string> hidden;
    for (const std::span<const KeyHandler> family : TechniqueFamilies())
        for (const KeyHandler& row : family)
            if (HasSkillHandler(row.key) && std::find(kSharedOnPurpose.begin(), kSharedOnPurpose.end(),
                                                      row.key) == kSharedOnPurpose.end())
                hidden.emplace_back(row.key);
    EXPECT_THAT(hidden, testing::IsEmpty());
    for (std::string_view key : kSharedOnPurpose) {
        EXPECT_TRUE(HasSkillHandler(key)) << key;
        EXPECT_TRUE(HasTechniqueHandler(key)) << key;
    }
}

} // namespace
} // namespace vk2
