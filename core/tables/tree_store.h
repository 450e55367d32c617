#pragma once
// Stores into the tree table.
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"

namespace dv {

// Store at a node's normal exit: value(ply) as exact inside the node's window, else as a bound.
void hstore();
// The exact store into the slot hstore has chosen.
void hstorex();
// Store at a cutoff exit: the parent's bound value(ply - 1) with the refuting move.
void hstore2();

}  // namespace dv
