// Script commands for the menu bar: clicks on its items, and the music chosen in it.

#include "cli/script_context.h"
#include "core/text.h"
#include "window/menu_handlers.h"

namespace vk2::cli {
namespace {

// Items 0 to kMusicItems - 1 of mnuBGM; BgmCommand walks all of them and also uses this count as
// the multiplier in comboSetting.
constexpr int kMusicItems = 11; // "なし" and ten music files
constexpr std::string_view kQuitItem = "mnuQuit";

// A negative index means an unindexed item, so no parentheses: ItemName("mnuBGM", 3) is
// "mnuBGM(3)", while ItemName(name, -1) is just name.
std::string ItemName(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + Num(index) + ")";
}

// A missing item or a separator throws before the caller touches it, so every returned item can
// take a click.
MenuItem& FindItem(Game& game, const std::string& name, int index) {
    MenuItem* item = game.form.menus.find(name, index);
    if (item == nullptr) throw ScriptError{"no menu item " + ItemName(name, index)};
    if (item->isSeparator()) throw ScriptError{ItemName(name, index) + " is a separator"};
    return *item;
}

std::string EnabledText(bool enabled) {
    return enabled ? "enabled" : "disabled";
}

} // namespace

std::string MenuLine(Game& game, const std::string& name, int index) {
    const std::string start = "menu " + ItemName(name, index) + " = ";
    // An item is tried first; only when none matches and no index was given does the name fall
    // back to a whole menu, which has no checked state to print.
    if (const MenuItem* item = game.form.menus.find(name, index))
        return start + (item->checked ? "checked " : "unchecked ") + EnabledText(item->enabled) + " " +
               Quoted(item->caption);
    const Menu* menu = index < 0 ? game.form.menus.findMenu(name) : nullptr;
    if (menu == nullptr) throw ScriptError{"no menu item " + ItemName(name, index)};
    return start + EnabledText(menu->enabled) + " " + Quoted(menu->caption);
}

void MenuCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 2, "menu NAME [INDEX]");
    Game& game = script.game;
    const std::string& name = words[0];
    // A script keeps its settings with `settings save FILE`; it never writes the player's own.
    const MenuHandler* handler = name == kQuitItem ? nullptr : FindMenuHandler(name);
    if (handler == nullptr) throw ScriptError{"no click on menu item " + name + " in scripts"};
    // A top-level menu takes no index, so a second word is a usage error.
    if (handler->topLevel) {
        RequireWords(words, 1, 1, "menu " + name);
        ClickMenuItem(game, name);
        return;
    }
    // The index word must be present exactly when the handler is indexed; either mismatch throws
    // the matching usage line.
    if (handler->indexed != (words.size() == 2))
        throw ScriptError{handler->indexed ? "usage: menu " + name + " INDEX" : "usage: menu " + name};
    const int index =
        handler->indexed ? static_cast<int>(ParseInteger(words[1], 0, INT32_MAX, "menu index")) : -1;
    // Called for its checks only: a missing item or a separator stops the command before the
    // click.
    FindItem(game, name, index);
    // A greyed item takes no click, as in the window.
    ClickMenuItem(game, name, index);
}

void BgmCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 2, "bgm N [FILE-NAME]");
    Game& game = script.game;
    const auto chosen = static_cast<int>(ParseInteger(words[0], 0, kMusicItems - 1, "music item"));
    if (chosen == 0 && words.size() == 2)
        throw ScriptError{"music item 0 is \"なし\" and takes no file name"};
    // Checks the chosen item and unchecks the other ten, as a radio group; FindItem throws if any
    // of the eleven items is missing.
    for (int i = 0; i < kMusicItems; ++i) FindItem(game, "mnuBGM", i).checked = i == chosen;
    if (words.size() == 2) FindItem(game, "mnuBGM", chosen).caption = words[1];
    // comboSetting packs two values: herbOption times kMusicItems plus the music item, so
    // herbOption 1 with item 3 stores 1 * 11 + 3 = 14.
    game.comboSetting = static_cast<std::int16_t>(game.herbOption() * kMusicItems + chosen);
}

} // namespace vk2::cli
