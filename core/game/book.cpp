#include "core/game/book.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"
#include "core/search/setply.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"

namespace dv {
namespace {

constexpr word keymask = 0xFFFFFFFFFF;
constexpr long maxcand = 50;  // candidates are kept in pv rows 1..50

arr<word, 1, 100> bookrec;  // one record: 50 pairs (key, value)
word nrecords = 0;          // records of the file in use
word unit = 0;              // unit of the file in use

word bookkey() { return static_cast<word>(hash & keymask); }

// Reads the home record of the position with key k (h = 1 white to move, 0 black) and returns
// the index of the pair holding k, with value v when `withvalue`, or 0.
long findpair(word k, word h, bool withvalue = false, word v = 0) {
    const word rec = (k & 0xFFFF) % (nrecords / 2) + (h * nrecords) / 2 + 1;
    read_raw(unit, rec, bookrec.data(), 100);
    for (long j = 1; j <= 50; ++j)
        if (bookrec(2 * j - 1) == k && (!withvalue || bookrec(2 * j) == v)) return j;
    return 0;
}

// The key of the position after the move in curmove at the current ply.
word keyafter() {
    makemv();
    const word k = bookkey();
    unmakemv();
    return k;
}

// The root moves whose positions this file holds go to pv(1, c) with their values in pv(2, c).
word candidates() {
    word count = 0;
    const word opponenttomove = mycolor - 1;  // white to move when the program plays black
    for (word i = lstart(1); i <= lend(1) && count < maxcand; ++i) {
        mfrom = extrct(mvlist(i));
        const long j = findpair(keyafter(), opponenttomove);
        if (j == 0) continue;
        ++count;
        pv(1, count) = mvlist(i);
        pv(2, count) = bookrec(2 * j);
        if (trdepth > 0) {
            outmove(0, 0);
            fwrite(console_out, "(1x,i8,2x,30a1)", {pv(2, count), words{movetext.at(1), 30}});
        }
    }
    return count;
}

// Among the candidates within the margin of the best, the clock picks one.
void choose(word count) {
    depth = 0;
    word best = -(no_bound - 1);  // below every score
    for (word c = 1; c <= count; ++c)
        if (pv(2, c) > best) best = pv(2, c);
    eval = best;
    word left = 0;
    for (word c = 1; c <= count; ++c) {
        if (pv(2, c) < best - bookmargin) pv(1, c) = 0;
        else ++left;
    }
    word t = 0;
    word m = 0;
    cptime(t, m);
    word nth = t % left + 1;
    word c = 0;
    while (nth > 0)
        if (pv(1, ++c) != 0) --nth;
    const word chosen = pv(2, c);
    pv(1, 1) = pv(1, c);
    pv(pvrow::length_word, 1) = 1;
    pv(pvrow::depth_word, 1) = 0;
    evscore = chosen;
    value(1) = chosen;
}

// The first opponent reply whose position the book scores as the negated value of the move.
void predict() {
    mfrom = extrct(pv(1, 1));
    setply(1);
    makemv();
    ply = 2;
    side = 2;
    sign = -1;
    inchk(2) = attack(1, ksq(2));
    castrt(4) = castrt(2);
    lstart(2) = lend(1) + 1;
    const word keptlim = plylim;
    plylim = 100;
    movgen();
    plylim = keptlim;
    const word programtomove = 2 - mycolor;
    for (word i = lstart(2); i <= lend(2); ++i) {
        mfrom = extrct(mvlist(i));
        if (findpair(keyafter(), programtomove, true, -value(1)) == 0) continue;
        pv(2, 1) = mvlist(i);
        pv(pvrow::length_word, 1) = 2;
        break;
    }
    mfrom = extrct(pv(1, 1));
    setply(1);
    unmakemv();
}

}  // namespace

void book() {
    unit = bookmargin <= 500 ? (mycolor == 1 ? book_white : book_black) : book_main;
    if (bookmargin < 0) {
        inbook = 0;
        return;
    }
    castrt(3) = castrt(1);
    inchk(1) = attack(-1, ksq(1));
    if (lend(1) < lstart(1)) {
        inbook = 0;
        return;
    }
    setply(1);
    word count = 0;
    for (;;) {
        read_raw(unit, 1, bookrec.data(), 100);
        nrecords = bookrec(1);
        // Out of the book, a short think takes a position reached by transposition only when
        // the position itself is in the file.
        const bool gated = tlimit <= 1000 && bookleft != mymoves;
        if (!gated || findpair(bookkey(), 2 - mycolor) != 0) count = candidates();
        inbook = count > 0 ? 1 : 0;
        if (count > 0 || unit == book_main) break;
        unit = book_main;
    }
    if (count == 0) return;
    choose(count);
    predict();
}

void bookreset() {
    bookrec.fill(0);
    nrecords = unit = 0;
}

}  // namespace dv
