#pragma once
// The positions of the book: the theory positions short of the moves the search finds clearly
// losing, and positions one ply beyond them, fitted to the records of the image.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "core/areas/array.h"
#include "tools/booklines.h"
#include "tools/bookscore.h"

namespace dv::bookbuild {

inline constexpr word losingmove = 1500;          // a line stops before a move this far below its position's best
inline constexpr std::size_t imagepairs = 80887;  // with the record count in record 1
inline constexpr std::size_t fewestpairs = 10;    // per record
inline constexpr std::size_t mostpairs = 47;
inline constexpr std::size_t startpair = 33;  // of the start position in its record

struct bookentry {
    word key;
    word white;  // 1 when white is to move
    int ply;
    long theory;    // index of its theory position, -1 for a position one ply beyond the theory
    word searched;  // value of the move into it in the first search that reaches it, less the search's bias
};

struct bookset {
    std::vector<bookentry> entries;  // the start, the theory kept, then the positions beyond as taken
    std::map<std::pair<std::size_t, std::size_t>, int> lines;  // theory moves (from, to): lines through them
};

// Lines stop before a move valued more than losingmove below the best move of its position. A record holding more
// theory positions than it has room for drops the deepest (the latest on equal plies), and so do positions no longer
// reached. Then positions one ply beyond the theory are taken, the best move of every theory
// position first, then the second best and so on (ties in position order): first into the start's
// record until it holds startpair - 1 positions keyed below the start (pairs are in key order),
// then into every record until it holds fewestpairs, then the record with the most pairs (not the
// start's) up to
// mostpairs; the lowest-numbered record then at fewestpairs stays so, the others take at most
// mostpairs - 1 until the image holds imagepairs. Everything dropped is reported on stderr.
bookset select(const theory& th, const std::vector<std::vector<successor>>& moves,
               const std::vector<openingline>& lines);

}  // namespace dv::bookbuild
