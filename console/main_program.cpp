#include "console/main_program.h"

#include "console/io_outcome.h"
#include "console/units.h"
#include "core/engreset.h"

namespace dv {

void consreset() {
    reset_units();
    io_reset();
}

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
