#pragma once
// Whether the debug bits switch on the trace lines of the parallel search.
#include "core/areas/array.h"
#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/shared_word.h"

namespace dv {

// A trace of a processor that searches, by its bit: splits, unsplits, merges, shares, stops and
// node types. The bits are read as the other settings of the search are.
inline bool split_tracing(word bit) { return (dbgbits & bit) != 0; }

// The trace of the control loop. Idle processors read the bits while processor 1 replays the
// previous line, which switches the tree-table stores off and on again: a shared read.
inline bool control_tracing() { return (seen(dbgbits) & debugbit::control) != 0; }

}  // namespace dv
