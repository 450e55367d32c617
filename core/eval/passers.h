#pragma once
// Passed pawns of both sides.

namespace dv {

// Passed-pawn terms, which depend on the pieces and are never cached: adds to pscore and passdef.
void passers();

}  // namespace dv
