#pragma once
// Layout of a root record, rootrec(field, k): one record per root move k, zero beyond the root list.

namespace dv::root {

constexpr long move = 1;            // the move, packed
constexpr long reply = 2;           // move 2 of its best line
constexpr long length_word = 3;     // the PV length word of that line, as pv(pvrow::length_word, 1)
constexpr long depth_word = 4;      // the PV depth word of that line, as pv(pvrow::depth_word, 1)
constexpr long dynamic_score = 5;   // its searched value, thousandths of a pawn, program's view
constexpr long static_score = 6;    // evaluation after it less what the opponent wins back on its arrival square
constexpr long exchange_score = 7;  // the piece it takes less the same (listed as "ripoff")
constexpr long fields = 7;

// Root records there are: a set-up position may have more legal moves (up to 218).
constexpr long records = 200;

}  // namespace dv::root
