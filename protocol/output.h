#pragma once
// The engine-output thread: reads what the console program prints and turns progress lines into
// info lines, its move into bestmove, and its refusals and game ends into bestmoves of the layer's own.
#include <string_view>

#include "protocol/ucistate.h"

namespace dv {

// Handles one printed line (without its line feed).
void handle_engine_line(uci_state& st, std::string_view line);

// Reads the pipe until it ends, line by line.
void engine_output_thread(uci_state& st);

}  // namespace dv
