#include "core/eval/passers.h"

#include <cstdlib>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/eval/scoreprm.h"

namespace dv {

namespace {

// Piece of code x standing in front of a passed pawn; the weight depends on whether the pawn has
// a pawn of its own side on an adjacent column.
word blockade(word x, bool neighbours) { return scoreprm(neighbours ? blockade_connected(x) : blockade_isolated(x)); }

// A pawn on its last row has the off-board code in front of it, which blocks nothing.
bool blocker(word x) { return x != piece::empty && x >= -piece::king && x <= piece::king; }

// The passed pawns' terms from the program's view: those that count now, and those deferred
// into passdef.
struct passer_terms {
    word now = 0;
    word deferred = 0;
};

void program_passer(long c, passer_terms& sum) {
    const word t = pflast1(c);
    const bool connected = std::abs(pflast1(c - 1) - t) <= 1 || std::abs(pflast1(c + 1) - t) <= 1;
    const word w = connected ? scoreprm(passed_pawn) + scoreprm(protected_passer) : scoreprm(passed_pawn);
    const word value = (t - 2) * scoreprm(passer_advance) * w;
    const bool neighbours = pfcnt1(c - 1) + pfcnt1(c + 1) > 0;
    const bool supported = (t - pflast1(c - 1) < 3 || t - pflast1(c + 1) < 3) && neighbours;
    if (supported || pcmat2 <= 16) sum.now += value;
    else sum.deferred += value;
    const word x = board(10 * (t + 1) + c);
    if (blocker(x)) sum.now -= blockade(x, neighbours);
}

void opponent_passer(long c, passer_terms& sum) {
    const word f = pffirst2(c);
    const bool connected = std::abs(pffirst2(c - 1) - f) <= 1 || std::abs(pffirst2(c + 1) - f) <= 1;
    const word w = connected ? scoreprm(passed_pawn) + scoreprm(protected_passer) : scoreprm(passed_pawn);
    const word value = (9 - f) * scoreprm(passer_advance) * w;
    const bool neighbours = pfcnt2(c - 1) + pfcnt2(c + 1) > 0;
    const bool supported = (pffirst2(c - 1) - f < 3 || pffirst2(c + 1) - f < 3) && neighbours;
    if (supported || pcmat1 <= 16) sum.now -= value;
    else sum.deferred -= value;
    const word x = board(10 * (f - 1) + c);
    if (blocker(x)) sum.now += blockade(x, neighbours);
}

}  // namespace

// Summed in locals and added once: pscore and passdef live in memory, and each term added there
// would wait for the store of the one before.
void passers() {
    passer_terms sum;
    for (long c = first_column; c <= last_column; ++c) {
        if (passer1(c) != 0) program_passer(c, sum);
        if (passer2(c) != 0) opponent_passer(c, sum);
    }
    pscore += sum.now;
    passdef += sum.deferred;
}

}  // namespace dv
