/*
 * Counts leaf nodes by making and unmaking legal moves recursively. Each ply is prepared by
 * enter_node and filled by movgen, and unpack loads the current move for the board routines.
 */
#include "tests/support/perft.h"

#include "core/attack.h"
#include "core/engcom.h"
#include "core/makemove.h"
#include "core/movegen.h"

namespace dv::testsupport {
namespace {

std::uint64_t count(int depth) {
    enter_node();
    movgen();
    const word p = ply;
    std::uint64_t leaves = 0;
    for (word i = lstart(p); i <= lend(p); ++i) {
        unpack(mvlist(i));
        if (ilegal(side) != 0) continue;
        if (depth == 1) {
            ++leaves;
            continue;
        }
        castrt(p + 2) = castrt(p);
        makemv();
        pfrom(p) = mfrom;  // what the search records for the en-passant generator
        pto(p) = mto;
        ply = p + 1;
        side = 3 - side;
        sign = -sign;
        // The child's list starts just past this one, so the moves still to be walked here are not
        // overwritten.
        lstart(p + 1) = lend(p) + 1;
        leaves += count(depth - 1);
        ply = p;
        side = 3 - side;
        sign = -sign;
        // The recursion has left another move in these fields; unmakemv needs this one.
        unpack(mvlist(i));
        unmakemv();
    }
    return leaves;
}

}  // namespace

void unpack(word move) {
    mtype = (move >> 14) & 7;
    mcapt = (move >> 17) & 7;
    mto = (move >> 7) & 127;
    mpiece = move >> 20;
    // Types 4 to 7 give promotion pieces 2 to 5.
    mpromo = mtype >= 4 ? mtype - 2 : 0;
    mfrom = move & 127;
    if (mto >= 100) {
        mtype = 8;
        mcapt = mpiece = mpromo = mto = mfrom = 0;
    }
}

void enter_node() {
    castrt(ply + 2) = castrt(ply);
    word attacker = -sign;
    inchk(ply) = attack(attacker, ksq(side));
    extflag(ply) = 0;
}

std::uint64_t perft(int depth) {
    plylim = maxply;
    return depth <= 0 ? 1 : count(depth);
}

}  // namespace dv::testsupport
