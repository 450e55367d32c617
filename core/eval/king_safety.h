#pragma once
// King safety of both kings through the king-safety table, and the castling-status terms.

namespace dv {

// Asks the memory for both kings' table entries, so that their loads overlap the pawn work
// that comes first; reads the same state as kingp and kingn and writes none.
void prefetch_kings();

// Program's king: probe, kingpx on a miss, then the castling-status term. Sets ksafe1.
void kingp();
// Opponent's king: the same for ksafe2, subtracted.
void kingn();

// The computations on a miss, right after the probe of kingp / kingn (they use kkey and kslot).
void kingpx();
void kingnx();

// Castling-status terms of the program and of the opponent, without the test of the root rights.
// The evaluation's set of routines has them, though nothing calls them now: kingp and kingn add
// the same term themselves while the root rights stand.
void castlp();
void castln();

}  // namespace dv
