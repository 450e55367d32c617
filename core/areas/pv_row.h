#pragma once
// Layout of a PV row, pv(i, p): the best line found below ply p, written from the root. Row 1 is
// the root variation.
//   pv(1 .. maxply, p)   the packed moves, pv(i, p) the move at ply i; moves 1 .. p - 1 are the path
//   pv(length_word, p)   bits 0-15 the index of the line's last move (0: no line), bit 16 (table_tail)
//                        set when the tail of the line came from the tree table
//   pv(depth_word, p)    the iteration depth at which the row was made
#include "core/areas/array.h"
#include "core/areas/engcom.h"

namespace dv {

namespace pvrow {
constexpr long length_word = maxply + 1;
constexpr long depth_word = maxply + 2;
constexpr long words = depth_word;  // the whole row: the moves and both words

constexpr word length_mask = 65535;
constexpr word table_tail = 65536;

// The index of a line's last move, from its length word.
constexpr word length(word w) { return w & length_mask; }
}  // namespace pvrow

static_assert(decltype(pvtab_t::pv)::n1 == pvrow::words, "a PV row holds the words pv_row.h names");

// The index of the last move of row p.
inline word pv_length(word p) { return pvrow::length(pv(pvrow::length_word, p)); }

}  // namespace dv
