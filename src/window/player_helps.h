// What the window does for the player beyond the controls' own handlers: a key always reaches
// something that uses it, a right click is the mouse's way back from the target to the command,
// and the end of a battle can be told. Nothing here writes a control the rules read except
// through the rules' own handlers.
#pragma once

#include <string>
#include <vector>

#include "form/control_walk.h"
#include "window/input_route.h"

namespace vk2 {

struct Game;

// The character code of Esc.
inline constexpr int kEscapeCode = 27;

// A manual fighter has its turn, a command chosen and its marks on show: the moment when a grey
// mark takes no click.
bool ChoosingTarget(const Game& game);

// The control the player's keys belong to now: the one the rules gave the focus, except the entry
// panel's cancel button while no entry is under way (the rules give it the focus after a pause or
// a party-size change, where it would swallow every key): then the item or command list of the
// manual fighter whose turn it is, or kMainForm for none.
ControlId KeyboardHome(const Game& game);

// A key with character code `code` typed while control `id` has the focus (kMainForm: the window
// itself). Esc (27) presses the hidden cancel button Exi, which ends the game: only an Esc that the
// window receives comes here, never one that closes a drop-down list, a menu or a dialog. While a
// battle runs, a key of value 32 pauses or resumes it wherever the focus is, and while a target is
// being chosen "0" goes back to the command wherever the focus is. Otherwise the control's own
// handler takes the key; a control without one hands it on: to the picture of the target being
// chosen, else to KeyboardHome. Whatever the key becomes goes to the rules through `route`, as a
// control's event or the pause menu's click.
void WindowKey(Game& game, const ControlId& id, int code, InputRoute& route);

// A right click on the field: while a manual fighter chooses its target, back to its commands,
// as "0" does (through `route`). Returns whether it went back.
bool RightClickOnField(Game& game, InputRoute& route);

// How a battle stands once it is over: the side left standing (0 left, 1 right, -1 none) and the
// names of its fighters on the field.
struct BattleOutcome {
    int winner = -1;
    std::vector<std::string> survivors{};
};
BattleOutcome OutcomeOf(const Game& game);

// The banner's line for an outcome: "左の勝ち！", "右の勝ち！" or "引き分け", with the survivors.
std::string OutcomeText(const BattleOutcome& outcome);

} // namespace vk2
