/*
 * Zeroes a control block, then sets the fields that start at another value. ctlreset() runs the
 * same builder on the global block.
 */
#include "core/areas/ctlcom.h"

#include <cstring>

#include "core/areas/score.h"
#include "core/eval/square_tables.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {

void make_ctlini(ctlcom_t& c) {
    // Clears the square masks and hash-table sizes too, so after a reset they must be installed
    // again.
    std::memset(&c, 0, sizeof c);
    c.mycolor = 2;
    for (long s = 1; s <= 100; ++s) {
        // Square 25 gives column 5 and row 2; rows count from 0.
        c.fileof(s) = (s - 1) % 10 + 1;
        c.rankof(s) = (s - 1) / 10;
    }
    const word offsets[28] = {10,  -10, 1, -1, 11, 9,  -11, -9, 8,   12,  19, 21, -8, -12,
                              -19, -21, 1, 9,  10, 11, -1,  -9, -10, -11, 9,  11, 10, 20};
    for (long i = 1; i <= 28; ++i) c.dirs(i) = offsets[i - 1];
    // Slices overlap: type 5 spans entries 1..8, which are type 4's 1..4 plus type 3's 5..8.
    const word first[6] = {25, 9, 5, 1, 1, 17};
    const word last[6] = {28, 16, 8, 4, 8, 24};
    for (long t = 1; t <= 6; ++t) {
        c.dirfst(t) = first[t - 1];
        c.dirlst(t) = last[t - 1];
    }
    c.rowoff(1) = 0;
    c.rowoff(2) = 70;
    c.sgn(1) = 1;
    c.sgn(2) = -1;
    c.castyp(1) = 1;
    c.castyp(2) = 2;
    c.statlvl = 9;
    c.mattab = mattab_table();
    c.cmdline.fill(charword(' '));
    c.beepch = charword('\a');
    // Search settings.
    c.svbound = no_bound;
    c.dlimit = 49;
    c.inunit = console_in;
    c.cmdfile.fill(' ');
    c.asybuf.fill(charword(' '));
    c.usecpu = 1;
    c.bookmargin = 100;
}

void ctlreset() { make_ctlini(ctlcom); }

}  // namespace dv
