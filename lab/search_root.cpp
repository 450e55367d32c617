#include "lab/search_root.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/board/move_gen.h"
#include "core/search/iterate.h"
#include "core/search/root_list.h"
#include "core/tables/htable.h"
#include "core/time/cptime.h"
#include "core/time/timechk.h"

namespace dv::lab {

void fresh_search() {
    splitreset();
    splitwait = 0;  // the search starts it, the split tests call split without one
    clockreset();
    htgeom(htdefault, pdefault, kdefault);
    htclear();
    sdepth = 1;  // a fixed depth: no time stop
}

bool rootlist() {
    rootmoves();
    return retflag != king_capturable;
}

namespace {

// The root ready for the passes of one iteration to depth d with the root window (lower, upper).
void ready(word d, word lower, word upper) {
    rootprep();
    depth = d;
    window(1) = lower;
    window(2) = upper;
    raised = lowered = 0;
    legal(1) = 1;
}

}  // namespace

void search_pass(word d, word lower, word upper) {
    ready(d, lower, upper);
    listix(1) = 0;
    rootnod.fill(0);
    roothis.fill(0);
    searchpass();
}

void search_depth(word d) {
    ready(d, -1999999, 1999999);
    iteration();
}

}  // namespace dv::lab
