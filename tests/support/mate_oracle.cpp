/*
 * Searches the whole tree of legal moves by two functions that call each other: mates_within needs
 * one move that works, mated_within needs an answer to each reply. Each move played is taken back
 * before any return, so the board ends as it began.
 */
#include "tests/support/mate_oracle.h"

#include <vector>

#include "core/areas/engcom.h"
#include "core/board/attack.h"
#include "core/game/move_text.h"
#include "lab/play.h"

namespace dv::testsupport {
namespace {

std::vector<word> legal_moves() {
    std::vector<word> legal;
    for (word m : lab::generate()) {
        mfrom = extrct(m);
        if (ilegal(side) == 0) legal.push_back(m);
    }
    return legal;
}

// Stalemate gives false: the king must also be attacked.
bool checkmated() {
    if (!legal_moves().empty()) return false;
    word attacker = -sign;
    return attack(attacker, ksq(side)) != 0;
}

}  // namespace

bool mates_within(int n) {
    plylim = maxply;  // every ply generates all its moves
    for (word m : legal_moves()) {
        lab::play(m);
        // n drops here, which ends the recursion.
        const bool mate = checkmated() || (n > 1 && mated_within(n - 1));
        lab::take_back();
        if (mate) return true;
    }
    return false;
}

bool mated_within(int n) {
    plylim = maxply;
    const auto moves = legal_moves();
    if (moves.empty()) return false;
    for (word m : moves) {
        lab::play(m);
        const bool mate = mates_within(n);
        lab::take_back();
        if (!mate) return false;
    }
    return true;
}

}  // namespace dv::testsupport
