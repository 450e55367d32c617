#pragma once
// The UCI input thread: reads the GUI's commands, answers identification and readiness itself,
// records options and positions and hands go, ponderhit, stop and quit on.
#include <string_view>

#include "protocol/ucistate.h"

namespace dv {

// Handles one line read from the GUI (line ends still on it). "quit" does not return.
void handle_gui_line(uci_state& st, std::string_view line);

// Reads the GUI's lines from the descriptor until "quit" or the end of input, which both end the
// process.
[[noreturn]] void uci_input_thread(uci_state& st, int input_fd);

}  // namespace dv
