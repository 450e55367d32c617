/*
 * Fills an evaluation block from the parameter and square-table functions; a reset does this to
 * the global block.
 */
#include "core/areas/evalcom.h"

#include "core/eval/scoreprm.h"
#include "core/eval/square_tables.h"

namespace dv {

void make_evalini(evalcom_t& e) {
    for (long i = 1; i <= nscoreprm; ++i) e.scoreprm(i) = scoreinitial(i);
    // Stays zero until built from scoreprm before a search.
    e.pcsq.fill(0);
    e.bcentr = bcentr_table();
    e.ncentr = ncentr_table();
    e.outpost1 = outpost1_table();
    e.outpost2 = outpost2_table();
    e.sqcolor = sqcolor_table();
    e.kbnka = kbnka_table();
    e.kbnkb = kbnkb_table();
}

void evalreset() { make_evalini(evalcom); }

}  // namespace dv
