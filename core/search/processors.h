#pragma once
// The processors of the split-point search: processor 1 is the main thread, the others are
// worker threads that wait in control for work.
#include "core/areas/array.h"

namespace dv {

// Starts processors up to n in all and returns when each new one waits in control. A processor
// that cannot be started is reported, and the processor count falls back to those that run.
void start_processors(word n);
// Tells the processors above `keep` to end and waits for them.
void end_processors(word keep);
// Ends every processor but the first, a search in progress included; before the process ends.
void end_all_processors();

}  // namespace dv
