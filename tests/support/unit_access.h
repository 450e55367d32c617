#pragma once
// What the tests do with the file units that the program itself never does: ask whether a unit is
// open, and write raw records (the program only reads them, from its book files).
#include <cstddef>

#include "io/units.h"

namespace dv {

// A file is open on the unit; the console units 5 and 6 always are.
bool unit_open(word unit);

// Record `rec` of the direct-access unformatted file on `unit`: `count` little-endian 64-bit words,
// the record whole in the file even when fewer words than it holds are written.
iostat write_raw(word unit, word rec, const word* w, std::size_t count, unsigned branches = no_branch);

}  // namespace dv
