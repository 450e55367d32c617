#pragma once
// The probe of the tree table.
#include <cstdint>

#include "core/areas/array.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"

namespace dv {

// Tree-table probe at the node entry of ply > 1. Sets hmove(ply) and, with a move, hexact(ply).
[[nodiscard]] word lookup();
inline constexpr word lookup_nothing = 0;  // nothing usable
inline constexpr word lookup_value = 1;    // a value to back up (value(ply) and its PV row)
inline constexpr word lookup_cutoff = 2;
// Starts loading the words of all slots that the lookup and the store at the next ply will read,
// right after the move to it is made and as soon as its key is known: the lookup would otherwise
// wait for the table at nearly every node.
void htprefetch();
// Starts loading the lookup's words for the node that the packed move m of the current ply will
// lead to, before m is made: called for the next capture while the current one is searched, so
// the loads have its subtree's time to arrive. Castling, en passant and the null move are left out.
void htprefetch_move(word m);
// The probe key of that node; exact unless m changes castling rights or allows an en passant
// capture (then only the prefetch misses).
std::uint64_t probekey_after(word m);

}  // namespace dv
