#pragma once
// The process's start on the UCI layer's side.

namespace dv {

// Prepares the scratch directory and the book files, turns standard output into a pipe read by
// the engine-output thread, answers the console program's start-up questions in advance, starts
// the UCI input thread and runs the console program on this thread. Gives 1 when the pipe cannot
// be made; the console program normally ends the process itself.
int uci_main();

}  // namespace dv
