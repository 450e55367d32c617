#pragma once
// Hash tables.

namespace dv {

// Marks every tree word A of both sides as aged (before each search).
void htage();

// Store at a node's normal exit: value(ply) as exact inside the node's window, else as a bound.
void hstore();

}  // namespace dv
