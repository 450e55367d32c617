#include "core/search/root_list.h"

#include <algorithm>
#include <utility>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/pv_row.h"
#include "core/areas/root_record.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/board/swapoff.h"
#include "core/eval/evaluate.h"
#include "core/game/move_text.h"
#include "core/game/progress_lines.h"
#include "core/search/iterate.h"
#include "core/search/setply.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Drops the moves that leave the program's king attacked, keeping the order of the rest.
void legalmoves() {
    for (word i = lstart(1); i <= lend(1); ++i) {
        mfrom = extrct(mvlist(i));
        if (ilegal(1) != 0) mvlist(i) = 0;
    }
    word n = 0;
    for (word i = lstart(1); i <= lend(1); ++i)
        if (mvlist(i) != 0) mvlist(++n) = mvlist(i);
    lend(1) = n;
}

// Target of the short search: the move's time target in simplified form, capped.
void shorttarget() {
    word x;
    if (timeparm(5) == 0) {
        x = (timeparm(2) - (myclock + surplus)) / std::max<word>(timeparm(1) - mymoves, 1);
    } else if (myclock < timeparm(2) - 3 * timeparm(1)) {
        x = timeparm(1);
    } else if (myclock < timeparm(2) + timeparm(4) - 5 * timeparm(3)) {
        x = timeparm(3);
    } else {
        x = timeparm(5);
    }
    if (stime != 0) x = stime;
    tlimit = x < 20 ? x : 200;
}

// Depths 1 and 2 in true-value mode give every root move its exact value in rootrec(root::dynamic_score, k).
void reducedsearch() {
    const word keptnodes = statnodes;
    const word kepttrue = truevalue;
    const word keptdepth = sdepth;
    if (statnodes >= 0) statnodes = 100000000;
    truevalue = 1;
    sdepth = 0;
    depth = 0;
    splitply(0) = 1;
    iterate();
    splitply(0) = 0;
    statnodes = keptnodes;
    truevalue = kepttrue;
    depth -= 1;
    sdepth = keptdepth;
}

// Static score (evaluation after the move less what the opponent wins back on the arrival square)
// and exchange score (the piece taken less the same).
void staticscores() {
    setply(1);
    for (word k = 1; k <= lend(1); ++k) {
        mfrom = extrct(rootrec(root::move, k));
        makemv();
        evaluate();
        // A castling word carries no squares: nothing stands on a square to be won back.
        const word back =
            mtype == movetype::castle_king_side || mtype == movetype::castle_queen_side ? 0 : swapoff(mto);
        rootrec(root::static_score, k) = evscore - back;
        rootrec(root::exchange_score, k) = pcval(mcapt) - back;
        unmakemv();
    }
}

// By dynamic score, then static score; equal records keep their order.
void sortrecords() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (word k = 1; k < lend(1); ++k) {
            const bool lower = rootrec(root::dynamic_score, k) < rootrec(root::dynamic_score, k + 1) ||
                               (rootrec(root::dynamic_score, k) == rootrec(root::dynamic_score, k + 1) &&
                                rootrec(root::static_score, k) < rootrec(root::static_score, k + 1));
            if (!lower) continue;
            for (long w = root::move; w <= root::fields; ++w) std::swap(rootrec(w, k), rootrec(w, k + 1));
            swapped = true;
        }
    }
}

void listing() {
    fwrite(console_out,
           "(/'                  --------score--------'/1x,'order move     dynamic static ripoff ',' depth   vlen')");
    setply(1);
    for (word k = 1; k <= lend(1); ++k) {
        mfrom = extrct(rootrec(root::move, k));
        outmove(0, 1);
        fwrite(console_out, "(2x,i3,2x,7a1,2x,3f7.3,2i7)",
               {k, words{movetext.at(1), 7}, shownscore(rootrec(root::dynamic_score, k)),
                static_cast<float>(rootrec(root::static_score, k)) / 1000.0f,
                static_cast<float>(rootrec(root::exchange_score, k)) / 1000.0f, rootrec(root::depth_word, k),
                pvrow::length(rootrec(root::length_word, k))});
    }
}

// One clearly better capture that keeps the score of the previous move.
void easymove() {
    easy = 0;
    mfrom = extrct(rootrec(root::move, 1));
    const word v = rootrec(root::dynamic_score, 1);
    if (v > rootrec(root::dynamic_score, 2) + 750 && mcapt != 0 && prevval - 500 < v && v < prevval + 500) easy = 1;
}

}  // namespace

void rootmoves() {
    lstart(1) = 1;
    setply(1);
    plylim = 2;
    inchk(1) = attack(-1, ksq(1));
    extflag(1) = 0;
    castrt(3) = castrt(1);
    movgen();
    if (retflag == king_capturable) return;
    legalmoves();
    // The root records hold root::records moves; a set-up position can have more (up to 218), of which
    // the later ones in generation order go unsearched.
    lend(1) = std::min<word>(lend(1), root::records);
    for (long k = 1; k <= root::records; ++k) {
        rootrec(root::move, k) = k <= lend(1) ? mvlist(k) : 0;
        for (long w = root::move + 1; w <= root::fields; ++w) rootrec(w, k) = 0;
    }
}

void sortply1() {
    rootmoves();
    if (retflag == king_capturable) return;  // a king can be taken: not a position to think about
    shorttarget();
    reducedsearch();
    staticscores();
    sortrecords();
    for (word k = 1; k <= lend(1); ++k) mvlist(k) = rootrec(root::move, k);
    if ((dbgbits & debugbit::root_list) != 0) listing();
    easymove();
}

}  // namespace dv
