#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vk2::cli {

// league FOLDER... [--recursive] [--size 1|3] [--seeds N] [--jobs N] [--json FILE] [--csv FILE]
// [--png FILE] [--quiet]. `terminal`: standard error is a terminal, so a progress line is shown.
int LeagueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal);

} // namespace vk2::cli
