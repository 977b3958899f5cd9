// The battle record reader on any bytes. It never crashes; a record it accepts writes back to a text
// that reads to the same record and writes the same text again, so nothing read is lost or changed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "replay/battle_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vk2;
    const replay::ReadOutcome read =
        replay::ReadRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Require(read.record.has_value() != !read.error.empty(),
                  "a record is either read or refused with a reason");
    if (!read.record) return 0;
    const std::string written = replay::WriteRecord(*read.record);
    const replay::ReadOutcome again = replay::ReadRecord(written);
    fuzz::Require(again.record.has_value(), "a record read writes back to one that reads");
    fuzz::Require(replay::WriteRecord(*again.record) == written, "a record writes the same text twice");
    return 0;
}
