// vellumark2-cli: the game's rules without a window.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vk2::cli {

int Main(int argc, char** argv);
// "usage: vellumark2-cli NAME SYNOPSIS" and a line end, for a command's own complaints.
std::string CommandUsage(std::string_view name);
// Runs one command line (without the program name), writing to out and err; returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vk2::cli
