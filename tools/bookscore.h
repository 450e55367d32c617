#pragma once
// Values of the book positions from the engine's own search to a fixed depth.
#include <vector>

#include "core/areas/array.h"
#include "tools/booklines.h"

namespace dv::bookbuild {

inline constexpr word valuecap = 11964;  // engine scores are kept within this
inline constexpr word startvalue = -50;

// Every position but the start gets the exact value of the line move that first reaches it in a
// true-value search of its parent to `depth`: the view of the side that made the move, kept within
// valuecap. Each parent is searched once, on fresh areas and tables, so a value depends on nothing
// but its parent; `workers` processes share the parents, with the same result for any number.
// The start position gets startvalue.
void score(std::vector<lineposition>& positions, word depth, int workers);

}  // namespace dv::bookbuild
