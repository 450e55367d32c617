#pragma once
// Move selection: the next move of the node at ply, phase by phase (null move, hash move, then
// after generation the captures and check replies, the killers and the remaining moves; the root
// walks the ordered root list).
#include "core/areas/array.h"

namespace dv {

// The next move, its result in retflag.
void select();
inline constexpr word select_move = 0;     // a move in curmove and pathmv(ply, pid)
inline constexpr word select_none = 1;     // no move left
inline constexpr word select_timeup = 2;   // the time is up
inline constexpr word select_illegal = 3;  // the move that led here left a king capturable

// The selection phase a node is in, kept in phase(ply).
inline constexpr word phase_null = 0;
inline constexpr word phase_hash = 1;
inline constexpr word phase_captures = 2;
inline constexpr word phase_killers = 3;
inline constexpr word phase_rest = 4;
inline constexpr word phase_root = 6;
inline constexpr word phase_done = 9;

// The phases, their result in retflag.
inline constexpr word phase_found = 0;  // a move found (index in listix(ply), fields in curmove)
inline constexpr word phase_empty = 1;  // none
void phnull();
void phhash();
void phrest();

// Forgets the count of bad hash moves (part of the engine reset).
void selreset();

}  // namespace dv
