#pragma once
// The values of the book positions, for the side that made the last move.
#include <vector>

#include "core/areas/array.h"
#include "tools/booklines.h"
#include "tools/bookscore.h"
#include "tools/bookselect.h"

namespace dv::bookbuild {

inline constexpr word startvalue = -50;
inline constexpr word preferred = 131072;
inline constexpr std::size_t preferredcount = 3027;
inline constexpr int mainshare = 32;      // a main move carries at least 1/32 of the lines of the most travelled
inline constexpr word equalwithin = 500;  // main moves the search puts this close to the best count as equal
inline constexpr word belowmargin = 101;  // other moves fall outside the book's default margin of 100
inline constexpr int shallowest = 12;     // plies: no game of main moves leaves the book before it

// Values as a tree over the book's moves (from a position to one a ply deeper):
// 1. Backed up from the searched values of the leaves: a position's backed-up value is the
//    negation of the best backed-up value among its successors.
// 2. Given from the start down: the start has startvalue; of a position's successors, the main
//    moves of theory (of those, when any qualifies, only the ones after which no game of main
//    moves leaves the book before ply shallowest; past the theory, the search's best move) within
//    equalwithin of the best of them by backed-up value get the negation of the position's value,
//    every other successor that minus belowmargin minus its backed-up deficit. A position reached
//    from several gets its value from the first, in ply order. So a position's value is the negation of its best
//    reply's and `book` plays main moves and predicts the reply.
// 3. preferredcount positions from ply 3 on that a best move of theory reaches store `preferred`
//    instead: first those it reaches by recapturing (restoring the material balance of two plies
//    before), in ply order, so that `book` always recaptures there; then the ends of theory,
//    deepest first.
// Everything is reported on stderr.
std::vector<word> values(const theory& th, const std::vector<std::vector<successor>>& moves, const bookset& set);

}  // namespace dv::bookbuild
