#include "form/control_mode.h"

namespace vk2 {

void ShowControlMode(Form& form, SlotIndex slot, bool automatic) {
    if (!IsBattleSlot(slot)) return;
    // The menu has a separator between the sides: slots 3-5 are items 4-6.
    if (MenuItem* item = form.menus.find("mnuAuto", slot < 3 ? slot : slot + 1)) item->checked = automatic;
    TextBox& mode = form.Mode[static_cast<std::size_t>(slot)];
    mode.text = automatic ? "Auto" : "Manual";
    mode.backColour = automatic ? kBlack : kWhite;
    mode.foreColour = automatic ? kWhite : kBlack;
}

bool IsAutomatic(const Form& form, SlotIndex slot) {
    return IsBattleSlot(slot) && form.Mode[static_cast<std::size_t>(slot)].backColour == kBlack;
}

} // namespace vk2
