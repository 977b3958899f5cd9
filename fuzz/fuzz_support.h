// What the fuzz targets share: a failed property stops the run as a crash, so libFuzzer keeps the
// input that broke it; files a target must write go to a scratch folder of its own process.
#pragma once

#include <string>
#include <string_view>

namespace vk2::fuzz {

// Aborts with `what` on standard error when `holds` is false.
void Require(bool holds, std::string_view what);

// A folder for this process alone, in memory where the machine offers it; made on first use and
// removed when the process ends.
const std::string& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns its path.
std::string WriteScratch(const std::string& name, std::string_view bytes);

std::string ReadScratch(const std::string& path);

} // namespace vk2::fuzz
