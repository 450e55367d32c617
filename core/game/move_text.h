#pragma once
// Move text: unpacking a packed move into curmove, and writing curmove as text into movetext.

#include "core/areas/array.h"
#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/packed_move.h"

namespace dv {

// Unpacks w into curmove (the null move: its type, other fields 0) and returns its from-square,
// which the caller stores in mfrom. extrc2 is the same routine under the name the input code uses.
// Inline: the move selection unpacks every move it hands out or scores.
inline word extrct(word w) {
    mtype = move_type(w);
    mcapt = move_captured(w);
    mto = move_to(w);
    mpiece = move_piece(w);
    mpromo = mtype >= movetype::promote_knight ? movetype::promoted_type(mtype) : 0;
    if (mto < 100) return move_from(w);
    mtype = movetype::null_move;
    mcapt = mpiece = mpromo = mto = 0;
    return 0;
}
word extrc2(word w);

// Writes the move in curmove into movetext. mark: 0 none, 1 check, 2 mate. shorten: 0 the long
// form (Pe2-e4), 1 the shortest form that input still reads as this move, 2 the shortest form
// without that test. curmove is unchanged.
void outmove(word mark, word shorten);

// Shortens the long form in movetext; with shorten 1 each try is read back by input.
void shortmv(word shorten);

// Squeezes the blanks out of cmdline(1..30). With test 1 reads it as a move (no messages) and
// returns input's answer, which input leaves in retflag too: input_move when it names exactly one
// legal move, input_no_move otherwise (move_input.h). Any other test returns input_move.
[[nodiscard]] word compact(word test);

}  // namespace dv
