#pragma once
// Search control and the split decision. One processor searches: control runs the search of the
// parent task and leaves a help request that split withdraws at the next search pass.
#include "core/areas/array.h"

namespace dv {

// arg 1: run the search for the parent task (the only entry; the others belong to processors
// that are never started).
void control(word arg);

// Called by the search at a node while a help request stands.
void split();

}  // namespace dv
