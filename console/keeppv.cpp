/*
 * Keeps the first pv line if a ponder hit matches the prediction, by type alone for castling;
 * otherwise zeroes it.
 */
#include "console/ponder.h"
#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/gamcom.h"

namespace dv {

void keeppv() {
    if (ponhit != 0) {
        retflag = pv_kept;
        const bool castling = mtype == castyp(1) || mtype == castyp(2);
        if (predtyp == mtype && (castling || (predto == mto && predfrom == mfrom))) return;
    }
    for (long i = 1; i <= 52; ++i) pv(i, 1) = 0;
    retflag = pv_cleared;
}

}  // namespace dv
