/*
 * Starts the console program: runmain installs the routines the engine calls back, resets the
 * engine and then the unit state, and enters start-up followed by the endless game loop.
 */
#include "console/game/main_program.h"

#include "console/commands/command.h"
#include "console/game/display.h"
#include "console/game/startup.h"
#include "console/game/stats.h"
#include "core/engreset.h"
#include "io/units.h"

namespace dv {

constinit const console_calls console_program_calls{.command = command, .stats = stats, .dcmnd = dcmnd};

void consreset() { reset_io(); }

void initareas() {
    engreset();
    consreset();
}

void runmain() {
    install_console(console_program_calls);
    initareas();
    mainprog();
}

void mainprog() {
    startup();
    gameloop();
}

}  // namespace dv
