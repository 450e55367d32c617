#pragma once
// Development of the program's minor pieces and central pawns.

namespace dv {

// Development score of the program's minor pieces and central pawns: sets devsum, adds it to
// pscore.
void develop();

}  // namespace dv
