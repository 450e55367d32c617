#include "core/eval/develop.h"

#include <initializer_list>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/splitcom.h"
#include "core/eval/scoreprm.h"

namespace dv {
namespace {

bool minor_at_home() { return board(23) == 2 || board(28) == 2 || board(24) == 3 || board(27) == 3; }

// The root move leaves a minor piece's home square (a knight not to the rim squares 42, 49).
bool root_move_develops() {
    const word m = pathmv(1, pid);
    const word from = move_from(m), to = move_to(m), piece = move_piece(m);
    if (piece == 3) return from == 27 || from == 24;
    return piece == 2 && (from == 23 || from == 28) && to != 42 && to != 49;
}

}  // namespace

// Summed in a local and stored once: devsum and pscore live in memory, and each term added
// there would wait for the store of the one before.
void develop() {
    word sum = 0;
    if (minor_at_home()) {
        if (board(25) != 5 && board(26) != 5) sum = -scoreprm(early_queen);  // the queen came out first
        for (const word sq : {24, 27})
            if (board(sq) == 3) sum -= scoreprm(undeveloped_piece);
        for (const word sq : {23, 28})
            if (board(sq) == 2) sum -= scoreprm(undeveloped_piece);
    }
    // Central pawns blocked on their home squares.
    if (board(35) == 1 && board(45) > 1) sum -= scoreprm(blocked_centre_pawn);
    if (board(36) == 1 && board(46) > 1) sum -= scoreprm(blocked_centre_pawn);
    const word cpawn = mycolor == 1 ? 37 : 34;
    if (dopen != 0 && board(cpawn) == 1 && board(cpawn + 10) > 1) sum -= 2 * scoreprm(blocked_centre_pawn);
    // Bishops shut in by their own central pawns.
    if (board(24) == 3 && board(35) == 1) sum -= 10 * scoreprm(undeveloped_piece);
    if (board(27) == 3 && board(36) == 1) sum -= 10 * scoreprm(undeveloped_piece);
    if (dopen != 0 && board(cpawn) == 1) sum -= 10 * scoreprm(undeveloped_piece);  // the queen's-pawn opening wants c4
    devsum = sum;
    pscore += root_move_develops() ? sum + 5 * scoreprm(undeveloped_piece) : sum;
}

}  // namespace dv
