#include "core/eval/develop.h"

#include <initializer_list>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/splitcom.h"

namespace dv {
namespace {

word p(long n) { return scoreprm(n); }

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
        if (board(25) != 5 && board(26) != 5) sum = -p(72);  // the queen came out first
        for (const word sq : {24, 27})
            if (board(sq) == 3) sum -= p(52);
        for (const word sq : {23, 28})
            if (board(sq) == 2) sum -= p(52);
    }
    // Central pawns blocked on their home squares.
    if (board(35) == 1 && board(45) > 1) sum -= p(109);
    if (board(36) == 1 && board(46) > 1) sum -= p(109);
    const word cpawn = mycolor == 1 ? 37 : 34;
    if (dopen != 0 && board(cpawn) == 1 && board(cpawn + 10) > 1) sum -= 2 * p(109);
    // Bishops shut in by their own central pawns.
    if (board(24) == 3 && board(35) == 1) sum -= 10 * p(52);
    if (board(27) == 3 && board(36) == 1) sum -= 10 * p(52);
    if (dopen != 0 && board(cpawn) == 1) sum -= 10 * p(52);  // the queen's-pawn opening wants c4
    devsum = sum;
    pscore += root_move_develops() ? sum + 5 * p(52) : sum;
}

}  // namespace dv
