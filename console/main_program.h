#pragma once
// The console program: start-up questions, the game files, then the game loop for the rest of
// the process.
#include "core/array.h"

namespace dv {

// The entry the protocol layer calls on its main thread: gives every global area its initial
// image (initareas) and runs the program. The program reads no arguments.
void runmain();
// The console program's own state as at the start of a process: no unit open, no failure noted.
void consreset();
// The engine and the console program as at the start of a process: the engine reset, then the
// console's.
void initareas();
// Start-up, then the game loop; it never returns (the process ends through "end", a stop, or
// the protocol layer).
[[noreturn]] void mainprog();
// The start-up: questions, game files, position, settings, scoring parameters, log header.
void startup();
// The game loop: turn start, wait, read, the opponent's move, the program's move, game ends.
[[noreturn]] void gameloop();

// The machine type code: 8.
word machine();
// The machine banner for a machine type code on a unit: on the console code 90 is shown as the
// dorn-1, in the game log as the rvw.
void banner(word code, word unit);
// Reports a change of memory need of n words; code is not used.
void memreq(word code, word n);

}  // namespace dv
