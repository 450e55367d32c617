#pragma once
// The killer phase of move selection and the killer tables.

namespace dv {

// The killer phase; retflag 0 a move found (index in listix(ply), fields in curmove), 1 none.
void phkill();

// Killer updates from the node's best move pv(ply, ply), and from the refuting move.
void kilupd();
void kilupdp();

}  // namespace dv
