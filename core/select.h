#pragma once
// Move selection: the next move of the node at ply, phase by phase (null move, hash move, then
// after generation the captures and check replies, the killers and the remaining moves; the root
// walks the ordered root list).
#include "core/array.h"
#include "core/packed_move.h"

namespace dv {

// retflag 0: a move in curmove and pathmv(ply, pid); 1: no move left; 2: time is up;
// 3: the move that led here left a king capturable.
void select();

// The phases; retflag 0 a move found (index in listix(ply), fields in curmove), 1 none.
void phnull();
void phhash();
void phcapt();  // orders the captures and check replies at the front of the list
void phkill();
void phrest();
void phroot();

// Killer updates from the node's best move pv(ply, ply), and from the refuting move.
void kilupd();
void kilupdp();

// Below the horizon: may the side to move go on giving check (sets extflag(ply))?
void extend();

// Forgets the count of bad hash moves (part of the engine reset).
void selreset();

}  // namespace dv
