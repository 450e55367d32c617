#include "console/game/game_move.h"

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/position.h"
#include "core/game/move_text.h"

namespace dv {

void castsv() {
    rootpos(11) = castrt(1);
    rootpos(12) = castrt(2);
}

void announce(word mover, bool mates) {
    outmove(mates ? 2 : givchk(mover) != 0 ? 1 : 0, 1);
    const long w = mover == 1 ? 4 : 7;  // the mover's last-move words
    rootpos(w) = mfrom;
    rootpos(w + 1) = mto;
    rootpos(w + 2) = mtype;
}

void castrs() {
    castrt(1) = rootpos(11);
    castrt(2) = rootpos(12);
}

void playmv() {
    castsv();
    repsave = replist;
    // The mover's rights start from their value before the move; makemv reduces them.
    castrt(ply + 2) = castrt(ply);
    makemv();
    locate();
    castrt(ply) = castrt(ply + 2);
    fifty();
}

void fifty() {
    fiftysv = hlen;
    // rootpos(10) holds 4, so rootpos(10 + ply) is the mover's rights before the move.
    const bool irreversible = mcapt != 0 || mpiece == piece::pawn || mpromo != 0 || castrt(ply) != rootpos(10 + ply);
    if (irreversible) hlen = 0;
}

void restore() {
    castrs();
    replist = repsave;
    unmakemv();
    locate();
    hlen = fiftysv;
}

}  // namespace dv
