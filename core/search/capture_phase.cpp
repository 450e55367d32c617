#include "core/search/capture_phase.h"

#include <utility>

#include "io/format.h"
#include "core/board/attack.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/make_move.h"
#include "core/game/move_text.h"
#include "core/board/swapoff.h"

namespace dv {
namespace {

// The ordering score of a capture, promotion or pawn advance in curmove, or false for a move
// that the capture phase leaves to the later phases.
bool capture_score(word& score) {
    word bonus = 0;
    if (mtype < 4 && mcapt == 0) {
        const bool advance = mpiece == 1 && (side == 1 ? mto >= 60 : mto <= 60);
        if (!advance) return false;
        bonus = 500;
    }
    quickmv();
    const word e = swapoff(mto);  // what the other side wins back on the square
    unquick();
    score = bonus - e;
    if (mcapt != 0) score += pcval(mcapt);
    if (mtype >= 4) score += pcval(mpromo) - 1000;
    return true;
}

// Highest score first; equal scores keep their list order.
void sort_kept(word first, word count) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (word j = 1; j < count; ++j) {
            if (sortv(j) >= sortv(j + 1)) continue;
            std::swap(sortv(j), sortv(j + 1));
            std::swap(mvlist(first + j - 1), mvlist(first + j));
            swapped = true;
        }
    }
}

}  // namespace

void phcapt() {
    const word p = ply;
    word replies = 0;
    iwork = 0;
    for (word k = lstart(p); k <= lend(p); ++k) {
        if (mvlist(k) == 0) {  // the hash move, searched already
            ++replies;
            continue;
        }
        mfrom = extrct(mvlist(k));
        if (inchk(p) < 0) {
            if (ilegal(side) != 0) {
                mvlist(k) = 0;  // never searched
                continue;
            }
            ++replies;
        }
        word score = 0;
        if (!capture_score(score)) continue;
        if (score < 0 || (score == 0 && p > plylim + 4)) continue;
        if (iwork >= sortv.hi) continue;  // no score slot left (only in set-up positions): a later phase
        std::swap(mvlist(k), mvlist(lstart(p) + iwork));
        iwork += 1;
        sortv(iwork) = score;
    }
    hexact(p) = 0;
    if (inchk(p) < 0 && replies == 1) {
        hexact(p) = 1;
        if (p <= trdepth) fwrite(6, "(1x,'one legal response to check at ply',i3)", {p});
    }
    if (iwork > 0) {
        sort_kept(lstart(p), iwork);
        phasect(p) = iwork + 1;
        listix(p) = lstart(p) - 1;
    }
}

}  // namespace dv
