/*
 * Counts leaves by recursion: each level generates at its own ply, skips the moves that ilegal
 * refuses, plays the others and takes them back before the next.
 */
#include "lab/perft.h"

#include "core/areas/engcom.h"
#include "core/board/attack.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"
#include "lab/play.h"

namespace dv::lab {
namespace {

std::uint64_t count(int depth) {
    enter_node();
    movgen();
    const word p = ply;
    std::uint64_t leaves = 0;
    for (word i = lstart(p); i <= lend(p); ++i) {
        mfrom = extrct(mvlist(i));
        if (ilegal(side) != 0) continue;
        // At the last level a legal move is itself the leaf and need not be made.
        if (depth == 1) {
            ++leaves;
            continue;
        }
        play(mvlist(i));
        leaves += count(depth - 1);
        take_back();
    }
    return leaves;
}

}  // namespace

std::uint64_t perft(int depth) {
    plylim = maxply;
    return depth <= 0 ? 1 : count(depth);
}

}  // namespace dv::lab
