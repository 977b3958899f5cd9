#include "battle/herb_supply.h"

#include "game/game.h"

namespace vk2 {

void SelectHerbOption(Game& game, int option) {
    if (option < 0 || option >= kHerbOptions || option == game.comboSetting / 11) return;
    // Every other item loses its mark: after a settings file that named no option, the marked
    // item is not the one the combined setting names.
    for (int i = 0; i < kHerbOptions; ++i)
        if (MenuItem* item = game.form.menus.find("mnuFiritem", i)) item->checked = i == option;
    game.comboSetting = static_cast<std::int16_t>(option * 11 + game.comboSetting % 11);
}

} // namespace vk2
