/*
 * Prepares a position for a whole move, and lists legal moves by generating at the current ply and
 * dropping those that ilegal refuses.
 */
#include "lab/think.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/board/attack.h"
#include "core/game/move_text.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"

namespace dv::lab {

void think_setup(std::string_view fen, word colour) {
    place_fen(fen, colour);
    fresh_search();
    // Undoes the fixed depth that fresh_search has just set.
    sdepth = 0;
}

std::vector<word> legal_moves() {
    // The list starts behind the previous ply's: if that ends at 40, this one begins at 41.
    lstart(ply) = ply == 1 ? 1 : lend(ply - 1) + 1;
    const word keptlim = plylim;
    plylim = ply + 1;  // within the nominal depth: every move, not only captures
    const auto all = generate();
    plylim = keptlim;
    std::vector<word> moves;
    word mover = side;
    for (word mv : all) {
        mfrom = extrct(mv);
        if (ilegal(mover) == 0) moves.push_back(mv);
    }
    return moves;
}

}  // namespace dv::lab
