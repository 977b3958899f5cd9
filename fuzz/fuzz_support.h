// What the fuzz targets share: a failed property stops the run as a crash, so libFuzzer keeps the
// input that broke it; files a target must write go to a scratch folder of its own process.
#pragma once

#include <string>
#include <string_view>

#include "support/test_support.h"

namespace vk2::fuzz {

// Aborts with `what` on standard error when `holds` is false.
void Require(bool holds, std::string_view what);

// A folder for this process alone, in memory where the machine offers it; made on first use and
// removed when the process ends.
const std::string& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns its path.
std::string WriteScratch(const std::string& name, std::string_view bytes);

std::string ReadScratch(const std::string& path);

// A game kept for every input, lent to one and put back as new when it is done: its form is not
// laid out anew for each input, and what the input allocated is freed before the input ends, so
// libFuzzer sees no memory held from one input to the next and has no leak to suspect.
struct LentGame {
    test::TestGame& t;
    ~LentGame() { t.reset(); }
};

} // namespace vk2::fuzz
