#include "battle/choice_announcement.h"

#include <string>

#include "core/text.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"

namespace vk2 {

void AnnounceChoice(Game& game, SlotIndex actor) {
    game.form.Chara[actor].visible = false;
    if (game.f.messageOffset[actor] == 1) PlaceMessageBox(game, actor, 0);
    // The box is written in place: the marks are stepped through many times a turn.
    const std::string& command = SelectedCommand(game, actor);
    std::string& box = game.form.Message[actor].text;
    box.assign(command);
    box += kCrLf;
    const ListBox& items = game.form.Item[actor];
    if (IsItemCommand(command) && items.selected >= 0) {
        box += items.entries[items.selected].text;
        box += kCrLf;
    }
}

} // namespace vk2
