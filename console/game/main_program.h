#pragma once
// The console program: start-up questions, the game files, then the game loop for the rest of
// the process.
#include "core/hooks.h"

namespace dv {

// The console program's routines that the engine core calls, as the program installs them.
extern const console_calls console_program_calls;

// The entry the protocol layer calls on its main thread: installs the console program's calls,
// gives every global area its initial image (initareas) and runs the program. The program reads
// no arguments.
void runmain();
// The console program's own state as at the start of a process: no unit open, no failure noted.
void consreset();
// The engine and the console program as at the start of a process: the engine reset, then the
// console's.
void initareas();
// Start-up, then the game loop; it never returns (the process ends through "end", a stop, or
// the protocol layer).
[[noreturn]] void mainprog();
// The game loop: turn start, wait, read, the opponent's move, the program's move, game ends.
[[noreturn]] void gameloop();

}  // namespace dv
