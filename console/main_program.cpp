/*
 * Puts the global areas in their initial state before start-up fills them; entering at mainprog
 * skips those resets, so runmain is the full entry.
 */
#include "console/main_program.h"

#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/evalcom.h"
#include "core/gamcom.h"
#include "core/htable.h"
#include "core/namcom.h"
#include "core/splitcom.h"
#include "core/timecheck.h"

namespace dv {

void initareas() {
    cominit();
    ctlreset();
    gamreset();
    evalreset();
    namreset();
    splitreset();
    clockreset();
    htreset();
}

void runmain() {
    initareas();
    mainprog();
}

void mainprog() {
    startup();
    gameloop();
}

}  // namespace dv
