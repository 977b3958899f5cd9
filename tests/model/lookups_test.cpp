// The catalogues are searched through indexes and remembered answers; whatever the order of the
// questions, the answer must be the one a search of the table in its order gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "model/accessories.h"
#include "model/weapons.h"

namespace vk2 {
namespace {

const WeaponCatalogueRow* WeaponInTableOrder(std::string_view name) {
    for (const WeaponCatalogueRow& row : WeaponCatalogue())
        if (WeaponKey(row.name) == WeaponKey(name)) return &row;
    return nullptr;
}

const AccessoryCatalogueRow* AccessoryInTableOrder(std::string_view name) {
    for (const AccessoryCatalogueRow& row : AccessoryCatalogue())
        if (Left(row.name, 2) == Left(name, 2)) return &row;
    return nullptr;
}

// Every catalogue name, a longer name sharing its key, bare hands and the empty name, asked twice
// in a mixed order so that remembered answers are read back as well.
template <typename Row> std::vector<std::string> Questions(std::span<const Row> rows) {
    std::vector<std::string> names{"", "素手", "エア", "存在しない名前"};
    for (const Row& row : rows) {
        names.emplace_back(row.name);
        names.push_back(std::string(row.name) + "改");
    }
    const std::vector<std::string> once = names;
    names.insert(names.end(), once.rbegin(), once.rend());
    return names;
}

TEST(CatalogueLookups, WeaponsAreFoundAsASearchInTableOrderFindsThem) {
    for (const std::string& name : Questions(WeaponCatalogue()))
        EXPECT_EQ(FindWeapon(name), WeaponInTableOrder(name)) << name;
}

TEST(CatalogueLookups, AccessoriesAreFoundAsASearchInTableOrderFindsThem) {
    for (const std::string& name : Questions(AccessoryCatalogue()))
        EXPECT_EQ(FindAccessory(name), AccessoryInTableOrder(name)) << name;
}

// A trait belongs to the exact name: another name that shares the key is a different weapon.
TEST(CatalogueLookups, TraitsBelongToTheExactName) {
    const WeaponCatalogueRow* spear = WeaponNamed("竹槍");
    ASSERT_NE(spear, nullptr);
    EXPECT_TRUE(HasTrait(spear, WeaponTrait::Insulated));
    EXPECT_EQ(spear->breaks, kThunder);
    EXPECT_EQ(WeaponNamed("竹槍　"), nullptr);
    EXPECT_TRUE(HasTrait(WeaponNamed("竹槍　"), WeaponTrait::None));
    const WeaponCatalogueRow* bow = WeaponNamed("ロングボウ");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->breaks, kNone);
    EXPECT_TRUE(HasAccessoryTrait("アリスのハンカチ", kDreamDefence));
    EXPECT_TRUE(HasAccessoryTrait("アリスのハンカチ", kDeathCharm));
    EXPECT_TRUE(HasAccessoryTrait("お守り", kDeathCharm));
    EXPECT_FALSE(HasAccessoryTrait("お守り", kDreamDefence));
    EXPECT_FALSE(HasAccessoryTrait("アリスの帽子", kDreamDefence));
    EXPECT_FALSE(HasAccessoryTrait("", kDeathCharm));
}

} // namespace
} // namespace vk2
