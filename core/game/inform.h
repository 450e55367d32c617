#pragma once
// The principal variation with its continuation lines, or the book line, as progress lines.
#include "core/areas/array.h"

namespace dv {

// Prints the root variation pv(., 1) as a progress line (the book line when depth <= 0) and
// continuation lines, with the two-character marker. Requires pv(1,1) made at ply 1; leaves the
// position, ply, side, sign and rootpos as found and clocknow read anew.
void inform(const char* marker, word length);

}  // namespace dv
