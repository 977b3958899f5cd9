#include "model/fighter_table.h"

namespace vk2 {

FighterTable::FighterTable() {
    pictureWidth.fill(1);
    pictureHeight.fill(1);
    for (SlotIndex s = 0; s < kSlots; ++s) position[s] = static_cast<std::uint8_t>(SideOf(s) + 1);
}

void CopySlot(FighterTable& to, const FighterTable& from, SlotIndex s) {
    to.filePath[s] = from.filePath[s];
    to.pictureWidth[s] = from.pictureWidth[s];
    to.pictureHeight[s] = from.pictureHeight[s];
    to.redSum[s] = from.redSum[s];
    to.greenSum[s] = from.greenSum[s];
    to.blueSum[s] = from.blueSum[s];
    to.digitCode[s] = from.digitCode[s];
    to.level[s] = from.level[s];
    to.element[s] = from.element[s];
    to.baseMaxHp[s] = from.baseMaxHp[s];
    to.equipHp[s] = from.equipHp[s];
    to.maxHp[s] = from.maxHp[s];
    to.baseMaxMp[s] = from.baseMaxMp[s];
    to.equipMp[s] = from.equipMp[s];
    to.maxMp[s] = from.maxMp[s];
    to.baseAttack[s] = from.baseAttack[s];
    to.equipAttack[s] = from.equipAttack[s];
    to.attack[s] = from.attack[s];
    to.baseDefense[s] = from.baseDefense[s];
    to.equipDefense[s] = from.equipDefense[s];
    to.defense[s] = from.defense[s];
    to.baseSpeed[s] = from.baseSpeed[s];
    to.equipSpeed[s] = from.equipSpeed[s];
    to.speed[s] = from.speed[s];
    to.baseSpirit[s] = from.baseSpirit[s];
    to.equipSpirit[s] = from.equipSpirit[s];
    to.spirit[s] = from.spirit[s];
    to.affinity[s] = from.affinity[s];
    to.weaponElements[s] = from.weaponElements[s];
    to.proficiency[s] = from.proficiency[s];
    to.weapon[s] = from.weapon[s];
    to.equippedKind[s] = from.equippedKind[s];
    to.accessory[s] = from.accessory[s];
    to.longReach[s] = from.longReach[s];
    to.learnedCount[s] = from.learnedCount[s];
    to.statusIconIndex[s] = from.statusIconIndex[s];
    to.messageOffset[s] = from.messageOffset[s];
    to.position[s] = from.position[s];
    to.timeGauge[s] = from.timeGauge[s];
}

} // namespace vk2
