#include "battle/choice_announcement.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/panel.h"

namespace vk2 {
namespace {

// Whether box holds exactly these lines, each ended by a line break.
bool HoldsLines(std::string_view box, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        if (!box.starts_with(line) || !box.substr(line.size()).starts_with(kCrLf)) return false;
        box.remove_prefix(line.size() + kCrLf.size());
    }
    return box.empty();
}

void WriteLines(std::string& box, std::initializer_list<std::string_view> lines) {
    box.clear();
    for (const std::string_view line : lines) {
        box += line;
        box += kCrLf;
    }
}

// The marks are stepped through many times a turn, each step announcing the same choice: a box
// that shows it already is left as it is.
void ShowLines(std::string& box, std::initializer_list<std::string_view> lines) {
    if (!HoldsLines(box, lines)) WriteLines(box, lines);
}

} // namespace

void AnnounceChoice(Game& game, SlotIndex actor) {
    game.form.Chara[actor].visible = false;
    if (game.f.messageOffset[actor] == 1) PlaceMessageBox(game, actor, 0);
    const std::string& command = SelectedCommand(game, actor);
    std::string& box = game.form.Message[actor].text;
    const ListBox& items = game.form.Item[actor];
    if (items.selected >= 0 && IsItemCommand(command))
        ShowLines(box, {command, items.entries[items.selected].text});
    else
        ShowLines(box, {command});
}

} // namespace vk2
