#include "core/board/swapoff.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/rays.h"

namespace dv {
namespace {

constexpr int maxattackers = 10;
constexpr word promogain = 8000;  // a queen for the pawn

// Values of one side's pieces that can capture on the square, in collection order.
struct attackers {
    word v[maxattackers];
    int n = 0;
    bool queen = false;
    // Attackers beyond the list's room (only after several promotions) are left out.
    void add(word value) {
        if (n < maxattackers) v[n++] = value;
    }
};

}  // namespace

word swapoff(word sq) {
    const word target = board(sq);
    if (target == 0) return 0;
    attackers own, opp;  // the program's and the opponent's
    auto list = [&](word code) -> attackers& { return code > 0 ? own : opp; };

    if (board(sq - 9) == 1) own.add(pcval(1));
    if (board(sq - 11) == 1) own.add(pcval(1));
    if (board(sq + 9) == -1) opp.add(pcval(1));
    if (board(sq + 11) == -1) opp.add(pcval(1));

    for (long i = 9; i <= 16; ++i) {
        const word c = board(sq + dirs(i));
        if (c == 2 || c == -2) list(c).add(pcval(2));
    }

    // Sliders, seen through each other along a line. On a diagonal's first step the pawn that
    // itself attacks the square does not hide the pieces behind it.
    // The walks jump from one occupied square to the next; a square the occupancy word still
    // holds but the board has emptied (the trial move's from-square) is walked past.
    for (long i = 5; i <= 8; ++i) {
        const word pawn = dirs(i) > 0 ? -1 : 1;
        const word first = sq + dirs(i);
        for (word s = first_occupied(sq, i, occupy); s != 0; s = first_occupied(s, i, occupy)) {
            const word c = board(s);
            if (c == 3 || c == -3) list(c).add(pcval(3));
            else if (c == 5 || c == -5) list(c).queen = true;
            else if (c != 0 && !(s == first && c == pawn)) break;
        }
    }
    for (long i = 1; i <= 4; ++i) {
        for (word s = first_occupied(sq, i, occupy); s != 0; s = first_occupied(s, i, occupy)) {
            const word c = board(s);
            if (c == 4 || c == -4) list(c).add(pcval(4));
            else if (c == 5 || c == -5) list(c).queen = true;
            else if (c != 0) break;
        }
    }
    if (own.queen) own.add(pcval(5));
    if (opp.queen) opp.add(pcval(5));

    for (long i = 17; i <= 24; ++i) {
        const word c = board(sq + dirs(i));
        if (c == 6 || c == -6) list(c).add(pcval(6));
    }

    // The exchange, the first side capturing at odd steps.
    const bool programfirst = target < 0;
    attackers* turn[2] = {programfirst ? &own : &opp, programfirst ? &opp : &own};
    int used[2] = {0, 0};
    word g[2 * maxattackers + 1];
    g[0] = 0;
    word v = pcval(target < 0 ? -target : target);
    int n = 0;
    for (;;) {
        const int t = n % 2;
        if (used[t] == turn[t]->n) break;
        const word a = turn[t]->v[used[t]++];
        const bool program = turn[t] == &own;
        word gain = v;
        v = a;
        if (a <= pcval(1) && (program ? sq >= 90 : sq <= 30)) {
            gain += promogain;
            v = pcval(5);
        }
        ++n;
        g[n] = t == 0 ? g[n - 1] + gain : g[n - 1] - gain;
    }
    if (n == 0) return 0;
    for (int i = n; i >= 1; --i) {
        if (i % 2 == 1) {
            if (g[i] > g[i - 1]) g[i - 1] = g[i];
        } else if (g[i] < g[i - 1]) {
            g[i - 1] = g[i];
        }
    }
    return g[0];
}

}  // namespace dv
