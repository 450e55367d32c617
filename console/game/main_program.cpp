#include "console/game/main_program.h"

#include "console/game/startup.h"
#include "core/engreset.h"
#include "io/units.h"

namespace dv {

void consreset() { reset_io(); }

void initareas() {
    engreset();
    consreset();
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
