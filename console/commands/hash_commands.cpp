/*
 * Shows or changes the sizes of the three hash tables, which are given as base-2 exponents. A
 * request is shrunk step by step until it fits the hash array, and only then installed. The tables
 * are cleared after the report, even when no new size was given; a refused request returns before
 * both.
 */
#include "console/commands/hash_commands.h"

#include "console/commands/scan.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/tables/htable.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// The tables of the exponents t, p, k fit into the hash array (sizes beyond 2**30 never do).
bool fits(word t, word p, word k) {
    // Tested before the shifts, so an exponent such as 99 never reaches them.
    if (t > 30 || p > 30 || k > 30) return false;
    return htextent(word{1} << t, word{1} << p, word{1} << k) <= htwords;
}

}  // namespace

bool fit_hash_sizes(word t, word p, word k) {
    int tries = 0;
    for (;;) {
        fwrite(console_out, "('hs=',i2,',',i2,',',i2)", {t, p, k});
        if (t < 1 || p < 1 || k < 1) {
            fwrite(console_out, "(1x,'hash table sizes below 2**1 are not allowed.')");
            return false;
        }
        if (fits(t, p, k)) return htgeom(word{1} << t, word{1} << p, word{1} << k);
        ++tries;
        // From 20,17,17 the failures lower p and k in turn down to 20,13,14; the eighth then
        // restarts at 19,16,16.
        if (tries == 8) {
            --t;
            p = k = t - 3;
            tries = 0;
        } else if (tries % 2 == 1) {
            --p;
        } else {
            --k;
        }
    }
}

void cmd_hs() {
    if (value_given()) {
        word col = 4;
        const word t = scan(col);
        ++col;
        const word p = scan(col);
        ++col;
        const word k = scan(col);
        // A missing pawn or king-safety size is three below the tree's.
        if (!fit_hash_sizes(t, p == 0 ? t - 3 : p, k == 0 ? t - 3 : k)) return;
    }
    // With 1024, 128 and 128 entries this is 3 * (64 + 1024) + 256 + 21504 = 25024 words.
    const word need = 3 * (psize / 2 + htsize) + 2 * ksize + 21504;
    conlog(
        "(//1x,'tree search hash table size (3x)     2**',i2,' (',i8,') entries'/"
        "1x,'pawn hash table size (1.5x)          2**',i2,' (',i8,') entries'/"
        "1x,'king safety hash table size (2x)     2**',i2,' (',i8,') entries'/"
        "1x,'total memory requirement is               ',' (',i8,') words'//)",
        {log2up(htsize), htsize, log2up(psize), psize, log2up(ksize), ksize, need});
    htclear();
}

}  // namespace dv
