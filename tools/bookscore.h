#pragma once
// Values of the moves of the theory positions from the engine's own search to a fixed depth.
#include <vector>

#include "core/areas/array.h"
#include "tools/booklines.h"

namespace dv::bookbuild {

inline constexpr word valuecap = 11964;  // engine scores are kept within this

struct successor {
    word move;   // packed, for the position's own set-up
    word key;    // book key of the position after it
    word value;  // exact value at the depth for the side that makes it, within valuecap
};

// Every legal move of every position with its value from a true-value search of the position to
// `depth`. Each position is searched once, on fresh areas and tables, so a value depends on
// nothing but its position; `workers` processes share the positions, with the same result for
// any number.
std::vector<std::vector<successor>> score(const std::vector<theoryposition>& positions, word depth, int workers);

}  // namespace dv::bookbuild
