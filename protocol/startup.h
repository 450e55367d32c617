#pragma once
// The process's start on the UCI layer's side.
#include <functional>

#include "protocol/ucistate.h"

namespace dv {

// Starts one of the layer's threads with `start`; when it cannot be started, tells the GUI and
// gives false.
using thread_starter = std::function<bool(std::function<void()>)>;
bool start_layer_thread(uci_state& st, const thread_starter& start, std::function<void()> body);

// Prepares the scratch directory and the book files, turns standard output into a pipe read by
// the engine-output thread, answers the console program's start-up questions in advance, starts
// the UCI input thread and runs the console program on this thread. Gives 1 when no scratch
// directory that takes the book files, pipe or thread can be made; the console program normally
// ends the process itself.
int uci_main();

}  // namespace dv
