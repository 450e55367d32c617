#pragma once
// The killer phase of move selection and the killer tables.

namespace dv {

// The killer phase; retflag phase_found or phase_empty (select.h).
void phkill();

// Killer updates from the node's best move pv(ply, ply), and from the refuting move.
void kilupd();
void kilupdp();

}  // namespace dv
