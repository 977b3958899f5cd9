// Who plays a battle slot. The mode shows twice, and both must agree: in the slot's Mode box
// ("Auto" on black, "Manual" on white) and as the check mark of its "オート" menu item.
#pragma once

#include "form/form.h"

namespace vk2 {

// Shows the slot (0-5) as played automatically or by hand.
void ShowControlMode(Form& form, SlotIndex slot, bool automatic);

// Whether the slot is played automatically: its Mode box is black.
bool IsAutomatic(const Form& form, SlotIndex slot);

} // namespace vk2
