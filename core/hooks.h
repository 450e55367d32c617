#pragma once
// Calls that the engine core and the console program make into the layer that hosts them.
// The product links the UCI layer's implementation; tests link their own. The console line,
// which the file units read, is declared in io/console_line.h, and the report of a game file
// that cannot be written, which they make, in io/write_failure.h.
#include "core/areas/array.h"
#include "io/console_line.h"

namespace dv {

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
