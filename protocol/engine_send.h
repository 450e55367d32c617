#pragma once
// Queuing a console line for the console program.
#include <string_view>

#include "protocol/ucistate.h"

namespace dv {

// Journals and queues one console line and wakes the console program. The caller holds
// state_lock. When the queue is full the line is refused and the refusal journalled; the caller
// is never blocked, since the UCI input thread must go on answering the GUI.
void engine_send(uci_state& st, std::string_view line);

}  // namespace dv
