// What the menu bar's items do: one table from an item's name to its Click handler, shared by the
// Qt menu bar and the scenario scripts' `menu` command, so both run exactly the same code.
#pragma once

#include <string>
#include <string_view>

namespace vk2 {

struct Game;

struct MenuHandler {
    std::string_view name;
    bool indexed;  // an item of a control array: the handler takes the item's index
    bool topLevel; // a menu of the bar that acts itself ("ポーズ"), not an item inside a menu
    void (*click)(Game&, int index);
};

// The handler of the item (or top-level menu) `name`, nullptr when no handler takes it.
const MenuHandler* FindMenuHandler(std::string_view name);

// The Click of item name(index) (index -1 for single items). A disabled item, a separator, an
// item that does not exist or that no handler takes does nothing; returns whether a handler ran.
bool ClickMenuItem(Game& game, const std::string& name, int index = -1);

// A top-level menu drops down: the "ＢＧＭ" menu pauses a running battle first, so the music the
// player is about to change stops with the clock.
void OpenMenu(Game& game, const std::string& name);

// mnuNHPMP(side): hides or shows the side's HP and MP numbers. A fighter whose numbers were made
// unreadable keeps them hidden.
void ToggleNumbersHidden(Game& game, int side);

// mnuResize: pictures fill their frames, or keep their natural size; every picture is fitted again.
void ToggleResize(Game& game);

// mnuSokudo: shows the speed frame in the middle of the window; a click inside it hides it again.
void ShowSpeedFrame(Game& game);

// mnuVersion: shows or hides the version box in the middle of the window.
void ToggleVersionBox(Game& game);

} // namespace vk2
