#include "core/eval/develop.h"

#include <initializer_list>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/piece.h"
#include "core/areas/splitcom.h"
#include "core/eval/scoreprm.h"

namespace dv {
namespace {

bool minor_at_home() {
    return board(23) == piece::knight || board(28) == piece::knight || board(24) == piece::bishop ||
           board(27) == piece::bishop;
}

// The root move leaves a minor piece's home square (a knight not to the rim squares 42, 49).
bool root_move_develops() {
    const word m = pathmv(1, pid);
    const word from = move_from(m), to = move_to(m), type = move_piece(m);
    if (type == piece::bishop) return from == 27 || from == 24;
    return type == piece::knight && (from == 23 || from == 28) && to != 42 && to != 49;
}

}  // namespace

// Summed in a local and stored once: devsum and pscore live in memory, and each term added
// there would wait for the store of the one before.
void develop() {
    word sum = 0;
    if (minor_at_home()) {
        if (board(25) != piece::queen && board(26) != piece::queen)
            sum = -scoreprm(early_queen);  // the queen came out first
        for (const word sq : {24, 27})
            if (board(sq) == piece::bishop) sum -= scoreprm(undeveloped_piece);
        for (const word sq : {23, 28})
            if (board(sq) == piece::knight) sum -= scoreprm(undeveloped_piece);
    }
    // Central pawns blocked on their home squares.
    if (board(35) == piece::pawn && board(45) > piece::pawn) sum -= scoreprm(blocked_centre_pawn);
    if (board(36) == piece::pawn && board(46) > piece::pawn) sum -= scoreprm(blocked_centre_pawn);
    const word cpawn = mycolor == 1 ? 37 : 34;
    if (dopen != 0 && board(cpawn) == piece::pawn && board(cpawn + 10) > piece::pawn)
        sum -= 2 * scoreprm(blocked_centre_pawn);
    // Bishops shut in by their own central pawns.
    if (board(24) == piece::bishop && board(35) == piece::pawn) sum -= 10 * scoreprm(undeveloped_piece);
    if (board(27) == piece::bishop && board(36) == piece::pawn) sum -= 10 * scoreprm(undeveloped_piece);
    if (dopen != 0 && board(cpawn) == piece::pawn)
        sum -= 10 * scoreprm(undeveloped_piece);  // the queen's-pawn opening wants c4
    devsum = sum;
    pscore += root_move_develops() ? sum + 5 * scoreprm(undeveloped_piece) : sum;
}

}  // namespace dv
