/*
 * Menu items reach their code through a fixed table of names, flags and Click handlers that is
 * searched by name. ClickMenuItem looks up the handler, checks that the index matches the
 * handler's shape, and checks that the item, its enclosing menu, or the top-level menu is enabled
 * before running it. The remaining functions are handlers the table points at. They flip a menu
 * item's check mark and adjust form controls, either centring a frame or box in the client area or
 * fitting every picture again. All the state they touch lives in the Game's form.
 */
#include "window/menu_handlers.h"

#include <array>

#include "battle/clock.h"
#include "battle/herb_supply.h"
#include "battle/music.h"
#include "battle/recovery.h"
#include "core/numbers.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "files/settings_file.h"
#include "game/game.h"
#include "game/layout.h"
#include "play/manual_input.h"
#include "window/session.h"

namespace vk2 {
namespace {

// The speed frame and the version box stand centred in the window.
constexpr int kSpeedFrameHalfWidth = 108;
constexpr int kSpeedFrameHalfHeight = 33;
// Each half-size is subtracted from the client centre, so a client 640 wide puts the version box's
// left edge at 320 − 162 = 158.
constexpr int kVersionBoxHalfWidth = 162;
constexpr int kVersionBoxHalfHeight = 42;

// Numbers a fighter cannot read are drawn on the window-text colour and stay hidden for good.
constexpr Colour kNumbersUnreadable = kBlack;

// The rule options only carry a check mark that the rules read.
void ToggleCheck(Game& game, const char* name) {
    // A name missing from the form's menus is skipped without error, so the toggle then does
    // nothing.
    if (MenuItem* item = game.form.menus.find(name)) item->checked = !item->checked;
}

// name, indexed, top level, Click
constexpr auto kMenuHandlers = std::to_array<MenuHandler>({
    {"mnuOpen", true, false, [](Game& g, int i) { OpenEntry(g, i); }},
    {"mnuSainyu", false, false, [](Game& g, int) { ReenterAll(g); }},
    {"mnuClose", true, false, [](Game& g, int i) { WithdrawFighters(g, i); }},
    {"mnuQuit", false, false, [](Game& g, int) { SaveSettingsAndQuit(g, SettingsPath()); }},
    {"mnuSave", true, false, [](Game& g, int i) { SaveFighter(g, i); }},
    {"mnuRecover", true, false, [](Game& g, int i) { RecoverFighters(g, i); }},
    {"mnuAuto", true, false, [](Game& g, int i) { ToggleAutoMenu(g, i); }},
    {"mnuNinzu", true, false, [](Game& g, int i) { SelectPartySize(g, i); }},
    {"mnuBooty", false, false, [](Game& g, int) { ToggleCheck(g, "mnuBooty"); }},
    {"mnuNotLvup", false, false, [](Game& g, int) { ToggleCheck(g, "mnuNotLvup"); }},
    {"mnuSokudo", false, false, [](Game& g, int) { ShowSpeedFrame(g); }},
    {"mnuFiritem", true, false, [](Game& g, int i) { SelectHerbOption(g, i); }},
    {"mnuNHPMP", true, false, [](Game& g, int i) { ToggleNumbersHidden(g, i); }},
    {"mnuField", false, false, [](Game& g, int) { ChooseBackground(g); }},
    {"mnuResize", false, false, [](Game& g, int) { ToggleResize(g); }},
    {"mnuVersion", false, false, [](Game& g, int) { ToggleVersionBox(g); }},
    {"mnuBGM", true, false, [](Game& g, int i) { SelectMusic(g, i); }},
    {"mnuSEoff", false, false, [](Game& g, int) { ToggleCheck(g, "mnuSEoff"); }},
    {"mnuPause", false, true, [](Game& g, int) { TogglePause(g); }},
});

// A greyed menu greys its items too, shortcuts included.
bool MenuOfItemEnabled(const Game& game, const MenuItem& item) {
    // Items are matched by address, not by name, so this finds the menu that owns this exact item.
    // An item found in no menu counts as disabled.
    for (const Menu& menu : game.form.menus.menus)
        for (const MenuItem& entry : menu.items)
            if (&entry == &item) return menu.enabled;
    return false;
}

} // namespace

// This is a linear search over the table, and the first entry with a matching name wins.
const MenuHandler* FindMenuHandler(std::string_view name) {
    for (const MenuHandler& handler : kMenuHandlers)
        if (handler.name == name) return &handler;
    return nullptr;
}

bool ClickMenuItem(Game& game, const std::string& name, int index) {
    const MenuHandler* handler = FindMenuHandler(name);
    // The call's shape must match the entry: an indexed handler needs an index of 0 or more, and a
    // single item needs a negative index. For example, ClickMenuItem(g, "mnuQuit", 2) returns
    // false without running anything.
    if (handler == nullptr || handler->indexed != (index >= 0)) return false;
    // A top-level menu is checked as a menu. Any other entry is checked as an item: a separator, a
    // disabled item, or an item whose menu is disabled is refused.
    if (handler->topLevel) {
        const Menu* menu = game.form.menus.findMenu(name);
        if (menu == nullptr || !menu->enabled) return false;
    } else {
        const MenuItem* item = game.form.menus.find(name, index);
        if (item == nullptr || item->isSeparator() || !item->enabled || !MenuOfItemEnabled(game, *item))
            return false;
    }
    handler->click(game, index);
    return true;
}

void OpenMenu(Game& game, const std::string& name) {
    // Only this one menu name reacts to dropping down; any other name does nothing.
    if (name == "mnuBGMs") PauseRunningBattle(game);
}

void ToggleNumbersHidden(Game& game, int side) {
    MenuItem* item = game.form.menus.find("mnuNHPMP", side);
    if (item == nullptr) return;
    item->checked = !item->checked;
    Form& form = game.form;
    // Side 0 covers slots 0–2 and side 1 covers slots 3–5.
    for (SlotIndex s = side * 3; s < side * 3 + 3; ++s) {
        // A checked item hides the block. Unchecked, the block shows only for slots that are on
        // the field.
        form.HPMP[s].visible = !item->checked && OnField(game, s);
        // HP also needs a back colour other than kNumbersUnreadable, so numbers drawn on that
        // colour stay hidden whatever the check says. MP then follows HP.
        form.HP[s].visible = form.HPMP[s].visible && form.HPMP[s].backColour != kNumbersUnreadable;
        form.MP[s].visible = form.HP[s].visible;
    }
}

void ToggleResize(Game& game) {
    ToggleCheck(game, "mnuResize");
    // Every slot from 0 to kSlots − 1 is refitted after the check mark flips.
    for (SlotIndex s = 0; s < kSlots; ++s) FitPicture(game, s);
}

void ShowSpeedFrame(Game& game) {
    Frame& speed = game.form.Sokudo;
    // Rounding the client centre minus the half-size places the frame; a client 500 wide gives 250
    // − 108 = 142.
    speed.rect.left = static_cast<int>(RoundHalfEven(game.form.clientWidth * 0.5 - kSpeedFrameHalfWidth));
    speed.rect.top = static_cast<int>(RoundHalfEven(game.form.clientHeight * 0.5 - kSpeedFrameHalfHeight));
    speed.visible = true;
}

void ToggleVersionBox(Game& game) {
    TextBox& version = game.form.Version;
    version.rect.left = static_cast<int>(RoundHalfEven(game.form.clientWidth * 0.5 - kVersionBoxHalfWidth));
    version.rect.top = static_cast<int>(RoundHalfEven(game.form.clientHeight * 0.5 - kVersionBoxHalfHeight));
    // The position is recomputed on every toggle, so the box is centred for the current client
    // size whether it is being shown or hidden.
    version.visible = !version.visible;
}

} // namespace vk2
