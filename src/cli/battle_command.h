#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "headless/battle_runner.h"

namespace vk2::cli {

// battle LEFT... -- RIGHT... [--seed N] [--booty on|off] [--max-turns N] [--json] [--repeat N] [--quiet]
int BattleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// One turn as `battle` prints it: a text line and the message lines, or one JSON object.
void PrintTurn(const headless::TurnRecord& turn, bool json, std::ostream& out);

} // namespace vk2::cli
