#include "console/game/stats_display.h"

#include <algorithm>
#include <string>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/score.h"
#include "core/areas/splitcom.h"
#include "core/game/move_text.h"
#include "core/time/cptime.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// The move at ply i of processor p's path (idle processors have an empty path).
word path_move(long i, long p) { return pidbusy(p) != 0 ? pathmv(i, p) : 0; }

long path_length(long p) {
    long n = 0;
    while (n < maxply && path_move(n + 1, p) != 0) ++n;
    return n;
}

long common_beginning(long p, long q) {
    const long most = std::min(path_length(p), path_length(q));
    long n = 0;
    while (n < most && path_move(n + 1, p) == path_move(n + 1, q)) ++n;
    return n;
}

// First line of a row by the number of eight-column slots skipped before its first ply.
constexpr fmt_text first_line[9] = {"(1x,9(i2,1x,a4,1x))",  "(9x,8(i2,1x,a4,1x))",  "(17x,7(i2,1x,a4,1x))",
                                    "(25x,6(i2,1x,a4,1x))", "(33x,5(i2,1x,a4,1x))", "(41x,4(i2,1x,a4,1x))",
                                    "(49x,3(i2,1x,a4,1x))", "(57x,2(i2,1x,a4,1x))", "(65x,1(i2,1x,a4,1x))"};

// Plies from..last of processor p's path: plies 1-9 on the first line, eight a line after it.
void show_row(long p, long from, long last) {
    long ply_at = from;
    while (ply_at <= last) {
        const long skipped = ply_at <= 9 ? ply_at - 1 : (ply_at - 10) % 8 + 1;
        const long line_end = ply_at <= 9 ? 9 : ply_at + (8 - skipped);
        const fmt_text tmpl = ply_at == from ? first_line[skipped] : fmt_text("(9x,8(i2,1x,a4,1x))");
        word entries[18];
        std::size_t n = 0;
        for (; ply_at <= std::min(line_end, last); ++ply_at) {
            mfrom = extrct(path_move(ply_at, p));
            outmove(0, 2);
            entries[n++] = ply_at;
            entries[n++] = wordpk(wordstext(movetext.data(), 4));
        }
        fwrite(console_out, tmpl, {words{entries, n}});
    }
}

// Each processor's row: the longest path first, then each time the path that shares the longest
// beginning with the row before, shown from where they part.
void show_paths() {
    bool placed[maxproc + 1] = {};
    long previous = 0;
    for (long row = 1; row <= nproc; ++row) {
        long best = 0, best_score = -1;
        for (long p = 1; p <= nproc; ++p) {
            if (placed[p]) continue;
            const long score = previous == 0 ? path_length(p) : common_beginning(p, previous);
            if (score > best_score || (previous != 0 && score == best_score)) {
                best = p;
                best_score = score;
            }
        }
        placed[best] = true;
        show_row(best, previous == 0 ? 1 : best_score + 1, path_length(best));
        previous = best;
    }
}

bool split_ply(long m) {
    for (long b = 1; b <= maxproc; ++b)
        if (blkspl(b) == m) return true;
    return false;
}

}  // namespace

void showstats(bool path) {
    clocknow = readclock();
    fwrite(console_out, "(/1x,'depth:',i3,'/',i2,1x,'time:',a5)",
           {depth, plylim, hms((clocknow - srchstart) / 100, 5)});
    if (listix(1) < lstart(1)) return;
    if (listix(1) <= lend(1)) {
        mfrom = extrct(pv(1, 1));
        outmove(0, 2);
        word v = value(1);
        if (v >= draw_band && v < mate_min) v -= draw_band;
        fwrite(console_out, "(1x,'best:',f9.3,2x,30a1)", {static_cast<float>(v) / 1000.0f, words{movetext.at(1), 30}});
    }
    if (path) show_paths();
    word waiting = 0;
    for (long k = 1; k <= lend(1); ++k) waiting += rootnod(k) == 0;
    fwrite(console_out, "(1x,'remaining - ',i2,' :(',i2,' of ',i2,')  ',$)", {1, waiting, lend(1)});
    for (long m = 2; m <= ply; ++m) {
        word left = 0;
        for (long k = lstart(m); k <= lend(m); ++k) left += mvlist(k) != 0;
        fwrite(console_out, "(1x,i2,a1,':(',i2,' of ',i2,')  ',$)",
               {m, split_ply(m) ? "*" : " ", left, lend(m) - lstart(m) + 1});
        if (m % 4 == 0) {
            fwrite(console_out, "(1x)");
            fwrite(console_out, "(1x,'           ',$)");
        }
    }
    fwrite(console_out, "(1x)");
}

}  // namespace dv
