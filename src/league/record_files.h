// The names of the files a league keeps its battle records in. A fighter's name comes from its
// file name and may be Japanese, hold characters another file system refuses, bytes that are no
// UTF-8 or be very long; the record's name must still be one any file system takes, and each
// battle's its own although two fighters may share a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vk2::league {

// `name` with every character some file system refuses or a reader cannot see replaced by "_" (the
// controls, the reserved marks of the common file systems, blanks, invisible format characters, bytes
// that are no UTF-8), cut to at most `maxBytes` bytes on a character's boundary; "_" for nothing.
std::string SafeNamePart(std::string_view name, std::size_t maxBytes);

// One side of a battle as its record's name shows it: the entrant's number in the league (1 on)
// and its name.
struct RecordSide {
    std::size_t number = 0;
    std::string_view name;
};

// "NUMBER-NAME_vs_NUMBER-NAME_seed-N.vk2r", the left side first: the numbers, zero-padded to the
// width of `entrants`, keep the names of different entrants apart.
std::string RecordFileName(const RecordSide& left, const RecordSide& right, int seed, std::size_t entrants);

} // namespace vk2::league
