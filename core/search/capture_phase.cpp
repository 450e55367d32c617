#include "core/search/capture_phase.h"

#include <utility>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/packed_move.h"
#include "core/areas/piece.h"
#include "core/board/attack.h"
#include "core/board/swapoff.h"
#include "core/game/move_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Whether the capture phase scores the packed move m of side s: a capture, a promotion, a pawn
// advance into the other side's half (or the null move, which unpacks as a promotion type). Read
// from the packed word: most moves of a full list are quiet, and are then never unpacked here.
bool scored(word m, word s) {
    // The type's high bit (a promotion) and the captured piece's bits.
    constexpr word promotion_or_capture = (movetype::promote_knight << packed::type_shift) |
                                          (static_cast<word>(packed::captured_mask) << packed::captured_shift);
    const word to = move_to(m);
    if ((m & promotion_or_capture) != 0 || to >= 100) return true;
    return move_piece(m) == piece::pawn && (s == 1 ? to >= 60 : to <= 60);
}

// The ordering score of the scored move in curmove.
word capture_score() {
    const word bonus = mtype < movetype::promote_knight && mcapt == 0 ? 500 : 0;
    const word e = swapoff_after();  // what the other side wins back on the square
    // Trying a move has always recorded its capture for the ply, and a null move made at this
    // ply later keeps that record: the search's decisions depend on it.
    capt(ply) = mtype == movetype::en_passant ? -piece::pawn * sign : board(mto);
    word score = bonus - e;
    if (mcapt != 0) score += pcval(mcapt);
    if (mtype >= movetype::promote_knight) score += pcval(mpromo) - 1000;
    return score;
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
    const word s = side, last = lend(p);
    const bool check = inchk(p) < 0;
    const std::uint64_t answers = check ? check_answers(s) : 0;
    word replies = 0;
    iwork = 0;
    for (word k = lstart(p); k <= last; ++k) {
        const word m = mvlist(k);
        if (m == 0) {  // the hash move, searched already
            ++replies;
            continue;
        }
        if (check) {
            mfrom = extrct(m);
            if (ilegal_in_check(s, answers) != 0) {
                mvlist(k) = 0;  // never searched
                continue;
            }
            ++replies;
        }
        if (!scored(m, s)) continue;
        if (!check) mfrom = extrct(m);
        const word score = capture_score();
        if (score < 0 || (score == 0 && p > plylim + 4)) continue;
        if (iwork >= sortv.hi) continue;  // no score slot left (only in set-up positions): a later phase
        std::swap(mvlist(k), mvlist(lstart(p) + iwork));
        iwork += 1;
        sortv(iwork) = score;
    }
    hexact(p) = 0;
    if (check && replies == 1) {
        hexact(p) = 1;
        if (p <= trdepth) fwrite(console_out, "(1x,'one legal response to check at ply',i3)", {p});
    }
    if (iwork > 0) {
        sort_kept(lstart(p), iwork);
        phasect(p) = iwork + 1;
        listix(p) = lstart(p) - 1;
    }
}

}  // namespace dv
