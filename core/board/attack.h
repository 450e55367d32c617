#pragma once
// Attack, check and legality tests. They answer -1 for yes and 0 for no and look at the position
// before the move in curmove without changing it.
#include <cstdint>

#include "core/areas/array.h"

namespace dv {

// Is square sq attacked by the program's pieces (sg >= 0) or the opponent's (sg < 0)?
word attack(word sg, word sq);
// Does the move in curmove, played by side s, give check to the other side's king?
word givchk(word s);
// Does the move in curmove, played by side s, leave side s's king attacked?
word ilegal(word s);

// The same tests where the other side's king is known not to be attacked before the move (its
// side's generator found no capture of it): a plain move then attacks it only with the moved
// piece, or with the piece it uncovers on its line of that king. givchk for side s's move in
// curmove; checked_after for side s's king after the other side's move, already made, from
// `from` to `to` of move type `type`.
word givchk_generated(word s);
word checked_after(word s, word from, word to, word type);

// The squares where a move of side s other than the king's can answer a check on its king: the
// checker's and those between it and the king; none against a double check, all without a check.
std::uint64_t check_answers(word s);
// ilegal for side s in check, answers from check_answers: a plain move of another piece that
// lands elsewhere leaves the checker where it was, so it is illegal without the full test.
word ilegal_in_check(word s, std::uint64_t answers);
// The same two tests for castling, en passant and promotions; the side and its sign come from
// chkwork.
word givchs();
word ilegls();

}  // namespace dv
