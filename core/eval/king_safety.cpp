#include "core/eval/king_safety.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "core/tables/signature.h"

namespace dv {

namespace {

// The latest ply not above p at which the program (odd plies) or the opponent (even plies) moves;
// 0 at ply 0.
word oddply(word p) { return p <= 0 ? 0 : p - (1 - p % 2); }
word evnply(word p) { return p <= 0 ? 0 : p - p % 2; }

// The king's safety depends on its square, the pawns, its castling rights after the side's last
// move and whether the enemy still has enough pieces to attack.
std::uint64_t kingkey(long s, word j, word m) {
    std::uint64_t key = keytab(ksq(s), -6) ^ pawnkey ^ keytab(1 + castrt(j + 2), -5);
    if (m <= 15) key ^= keytab(1, -4);
    return key;
}

word kingslot(long s, std::uint64_t key) {
    return static_cast<word>(key & static_cast<std::uint64_t>(kmask)) + (s == 1 ? koff1 : koff2);
}

void probe(long s, word j, word m) {
    kkey = kingkey(s, j, m);
    kslot = kingslot(s, kkey);
}

void storeking(word k) {
    const std::uint64_t v = static_cast<std::uint64_t>(k + 32767) & 0xFFFF;
    htable(kslot) = (v << 48) | signature(kkey);
}

// A hit: the stored value k, its multiplier, or false on a miss.
bool kinghit(word m, word& k, word& contribution) {
    const std::uint64_t a = htable(kslot);
    if ((a & sigmask) != signature(kkey)) return false;
    ++khits;
    k = static_cast<word>(a >> 48) - 32767;
    contribution = (m > 15 ? m / 2 : 1) * k;
    return true;
}

// Shield value of the king of side s on its column col and its distance d from the home row,
// with the enemy holding more than 15 in piece material.
word shield(long s, word col, word d) {
    const word code = s == 1 ? piece::pawn : -piece::pawn;  // own pawns
    const word start = s == 1 ? 3 : 8;  // their start row
    const auto own = [&](word c) { return board(10 * start + c) == code; };
    const word v = scoreprm(king_safety_column(col));
    word k = d <= 1 ? 2 * v : -(d - 2) * v;
    const word lo = std::min<word>(std::max<word>(col - 1, first_column), last_column - 2);
    const word hi = std::max<word>(std::min<word>(col + 1, last_column), first_column + 2);
    const word cols[3] = {lo, lo + 1, hi};
    for (const word c : cols) {
        if (!own(c - 1) && !own(c + 1)) k -= scoreprm(king_holes);
    }
    if (!((own(lo) || own(lo + 1)) && (own(hi) || own(hi - 1)))) k -= scoreprm(king_pawns_moved);
    for (const word c : cols) {
        const word weight = scoreprm(king_attack_column(c));
        if (pfcnt1(c) + pfcnt2(c) == 0) k -= 2 * weight;
        else if (pfcnt1(c) == 0 || pfcnt2(c) == 0) k -= weight;
        const bool advanced = s == 1 ? pffirst1(c) > 4 : pflast2(c) < 7;
        if (advanced) k -= weight / 2;
    }
    if (own(lo) && own(lo + 1) && own(hi)) k -= scoreprm(king_luft);
    return k;
}

// Computation on a miss for the king of side s; returns the unmultiplied value and adds the
// contribution (from the program's view) to pscore.
word kingx(long s, word m) {
    word k;
    word contribution;
    if (m <= 15) {
        k = bcentr(ksq(s)) * scoreprm(king_centre_ending);
        contribution = k;
    } else {
        const word d = s == 1 ? krank(1) - first_row : last_row - krank(2);
        k = shield(s, kfile(s), d);
        contribution = (m / 2) * k;
    }
    pscore += s == 1 ? contribution : -contribution;
    storeking(k);
    return k;
}

// Did side s castle on the search path below the current ply?
bool castled(word first) {
    for (word i = first; i < ply; i += 2) {
        if (ptype(i) == castyp(1) || ptype(i) == castyp(2)) return true;
    }
    return false;
}

// Penalty of side s for lost castling rights, from its own view (positive = worse).
word castlestatus(word first, word j, word m) {
    const word r = castrt(j + 2);
    if (r == 0) return castled(first) ? 0 : m * scoreprm(castling_lost);
    if ((r & mycolor) != 0) return 0;
    return m * scoreprm(king_side_castling_lost);
}

// The castling-status term of side s, from its own view.
word castling_term(long s) {
    const word j = s == 1 ? oddply(ply) : evnply(ply);
    const word m = s == 1 ? pcmat2 : pcmat1;
    return m > 15 && j > 0 ? -castlestatus(s, j, m) : 0;
}

}  // namespace

void prefetch_kings() {
    __builtin_prefetch(&htable(kingslot(1, kingkey(1, oddply(ply), pcmat2))));
    __builtin_prefetch(&htable(kingslot(2, kingkey(2, evnply(ply), pcmat1))));
}

// The hit's contribution and the castling term are added to pscore at once: pscore lives in
// memory, and each addition there waits for the store of the one before.
void kingp() {
    probe(1, oddply(ply), pcmat2);
    word k, contribution = 0;
    if (kinghit(pcmat2, k, contribution)) ksafe1 = k;
    else kingpx();
    if (castrt(1) != 0) contribution += castling_term(1);
    pscore += contribution;
}

void kingn() {
    probe(2, evnply(ply), pcmat1);
    word k, contribution = 0;
    if (kinghit(pcmat1, k, contribution)) ksafe2 = k;
    else kingnx();
    if (castrt(2) != 0) contribution += castling_term(2);
    pscore -= contribution;
}

void kingpx() { ksafe1 = kingx(1, pcmat2); }
void kingnx() { ksafe2 = kingx(2, pcmat1); }

void castlp() { pscore += castling_term(1); }
void castln() { pscore -= castling_term(2); }

}  // namespace dv
