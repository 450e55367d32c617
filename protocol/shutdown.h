#pragma once
// The end of the process on the layer's side: "quit" or the end of the GUI's input.
#include "protocol/ucistate.h"

namespace dv {

// Closes the GUI channel, stops a running search and tells the console program to end.
void begin_quit(uci_state& st);
// begin_quit, then gives the console program two seconds to end the process; otherwise removes
// the scratch directory and ends the process with exit code 0.
[[noreturn]] void uci_quit(uci_state& st);
// The thread that takes the signals ending the process (SIGTERM, SIGINT, SIGHUP): removes the
// scratch directory and ends the process with 128 plus the signal's number.
[[noreturn]] void end_signal_thread();

}  // namespace dv
