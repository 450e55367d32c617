/*
 * Keeps pv row 1 only when a pondering result stands and curmove matches the prediction.
 */
#include "console/game/ponder.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"

namespace dv {

void keeppv() {
    if (ponhit != 0) {
        retflag = 1;
        // Castling matches on type alone, whatever the squares.
        const bool castling = mtype == castyp(1) || mtype == castyp(2);
        if (predtyp == mtype && (castling || (predto == mto && predfrom == mfrom))) return;
    }
    for (long i = 1; i <= 52; ++i) pv(i, 1) = 0;
    retflag = 0;
}

}  // namespace dv
