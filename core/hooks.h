#pragma once
// Calls that the engine core and the console program make into the layer that hosts them.
// The product links the UCI layer's implementation; tests link their own.
#include "core/array.h"

namespace dv {

// Waits for the next console line; copies at most `length` characters of it into `buffer`,
// blank-fills the rest and sets `status` to 0.
void engine_getline(char* buffer, word& status, word length);
// Centiseconds since the process started.
word engine_clock();
// Made every 512 search nodes: 2 = stop now, 1 = a console line waits while pondering, 0 = go on.
word engine_poll(word& nodes, word& pondering, word& ponderhit);
// Replace the move-time target / hard limit (centiseconds) by what the GUI's limits give.
void engine_time_target(word& t);
void engine_time_limit(word& t);
// Makes the scratch directory the current directory.
void enter_scratch_dir();

}  // namespace dv
