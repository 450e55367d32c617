/*
 * Walks the tree on the engine's shared areas. play and take_back change ply, side and sign
 * together, and pathmv holds the move of each ply so that it can be unpacked again and unmade.
 */
#include "lab/play.h"

#include "core/areas/engcom.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"

namespace dv::lab {

void enter_node() {
    // Plies of the same side are two apart, so its rights pass from ply to ply + 2.
    castrt(ply + 2) = castrt(ply);
    word attacker = -sign;
    inchk(ply) = attack(attacker, ksq(side));
    extflag(ply) = 0;
}

std::vector<word> generate() {
    enter_node();
    movgen();
    std::vector<word> list;
    for (word i = lstart(ply); i <= lend(ply); ++i) list.push_back(mvlist(i));
    return list;
}

word find_move(word from, word to, word type) {
    for (word m : generate())
        if ((m & 127) == from && ((m >> 7) & 127) == to && ((m >> 14) & 7) == type) return m;
    return 0;
}

void play(word move) {
    const word p = ply;
    pathmv(p, pid) = move;
    mfrom = extrct(move);
    castrt(p + 2) = castrt(p);
    makemv();
    pfrom(p) = mfrom;
    pto(p) = mto;
    ptype(p) = mtype;
    ply = p + 1;
    side = 3 - side;
    sign = -sign;
    // The next ply's moves go behind this ply's in mvlist, which keeps this list intact.
    lstart(p + 1) = lend(p) + 1;
}

void take_back() {
    ply -= 1;
    side = 3 - side;
    sign = -sign;
    mfrom = extrct(pathmv(ply, pid));
    unmakemv();
}

}  // namespace dv::lab
