/*
 * Compares position blocks field by field and checks the engine's own block against its board. The
 * macro lists name the fields, and each comparison expands one of them with its own DV_COMPARE.
 * derivation_faults first cross-checks board and piece lists, then lets locate rebuild the shared
 * areas in place, between a save and a restore.
 */
#include "tests/support/position_check.h"

#include <algorithm>
#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/board/position.h"

namespace dv::testsupport {
namespace {

// Takes the scalar fields; for arr fields overload resolution prefers the more specialised
// template below.
template <typename T>
bool same(const T& a, const T& b) {
    return a == b;
}
template <typename T, long Lo, long Hi>
bool same(const arr<T, Lo, Hi>& a, const arr<T, Lo, Hi>& b) {
    return std::equal(a.v, a.v + a.size, b.v);
}

// A field missing from this list goes unnoticed by posblk_diff. plsq and pltype are absent because
// they are compared entry by entry, without entry 33.
#define DV_POSBLK_FIELDS(X)                                                                                            \
    X(pfsum)                                                                                                           \
    X(prsum) X(occupy) X(board) X(depth) X(nodeint) X(hash) X(hashbd) X(kfile) X(killer1) X(killer2) X(kcount1)        \
        X(kcount2) X(ksq) X(krank) X(posmin) X(posmax) X(mscore) X(pcmat2) X(npawn2) X(npawns) X(pcmat1) X(npawn1)     \
            X(pfcnt2) X(pflast2) X(pffirst2) X(pindex) X(lastpc) X(pfcnt1) X(pllast) X(pffirst1) X(pawnkey) X(pflast1) \
                X(side) X(ply) X(hlen) X(plfirst) X(pawnfst) X(plylim) X(retflag) X(sign) X(mrgflg) X(evscore)         \
                    X(nodechk) X(fscore) X(lastpiece)

// The fields that the move routines keep up to date and locate derives.
#define DV_DERIVED_FIELDS(X)                                                                                          \
    X(pfsum)                                                                                                          \
    X(prsum) X(occupy) X(hash) X(pawnkey) X(mscore) X(pcmat1) X(pcmat2) X(npawn1) X(npawn2) X(npawns) X(ksq) X(krank) \
        X(kfile) X(pfcnt1) X(pfcnt2) X(pffirst1) X(pffirst2) X(pflast1) X(pflast2)

// A square is row * 10 + column, both from 2 to 9: 22 and 99 are on the board, 21 and 100 are
// border.
bool real(word sq) { return sq / 10 >= 2 && sq / 10 <= 9 && sq % 10 >= 2 && sq % 10 <= 9; }

std::string at(const char* name, word i) { return std::string(name) + "(" + std::to_string(i) + ") "; }

void check_lists(std::string& out) {
    // Side 1 owns entries 1 to 16 of the piece lists, side 2 entries 17 to 32.
    if (plfirst(1) != 1 || plfirst(2) != 17) out += "plfirst ";
    if (pllast(1) > 16 || pllast(2) > 32) out += "pllast ";
    if (lastpiece(1) > lastpc(1) || lastpiece(2) > lastpc(2)) out += "lastpiece ";
    for (word sq = 1; sq <= 120; ++sq) {
        if (!real(sq)) {
            if (board(sq) != 99) out += at("board", sq);
            continue;
        }
        const word code = board(sq), i = pindex(sq);
        if (code == 0) {
            // An empty square must point at the sink entry 33.
            if (i != 33) out += at("pindex", sq);
            continue;
        }
        const word s = code > 0 ? 1 : 2;
        const bool pawn = code == 1 || code == -1;
        // Pawns and pieces occupy separate stretches of a side's entries, so a pawn among the
        // pieces is a fault even when its square and type agree.
        const bool in_range = pawn ? i >= pawnfst(s) && i <= pllast(s) : i >= plfirst(s) && i <= lastpiece(s);
        if (!in_range || plsq(i) != sq || pltype(i) != code) out += at("entry of square", sq);
    }
    // The reverse direction finds what the walk over the squares cannot: an entry whose square now
    // points to another entry, or a freed entry (square 0) that kept its type. real is tested
    // first, so pindex is not read for a bad square.
    for (word i = 1; i <= 32; ++i) {
        if (plsq(i) == 0 && pltype(i) != 0) out += at("pltype", i);
        if (plsq(i) != 0 && (!real(plsq(i)) || pindex(plsq(i)) != i)) out += at("plsq", i);
    }
}

}  // namespace

// Each name is followed by a blank, so a difference in side and in list entry 5 reads "side
// plsq(5) ".
std::string posblk_diff(const posblk_t& a, const posblk_t& b) {
    std::string out;
#define DV_COMPARE(f) \
    if (!same(a.f, b.f)) out += #f " ";
    DV_POSBLK_FIELDS(DV_COMPARE)
#undef DV_COMPARE
    for (long i = 1; i <= 32; ++i) {
        if (a.plsq(i) != b.plsq(i)) out += at("plsq", i);
        if (a.pltype(i) != b.pltype(i)) out += at("pltype", i);
    }
    return out;
}

std::string derivation_faults() {
    std::string out;
    check_lists(out);
    // locate writes the position block, the positional and development sums, the opening
    // counters, the mating table and the king distances; all of it goes back.
    const posblk_t kept = engcom.posblk;
    const word kept_sums[2] = {pscore, devsum};
    const word levels[4] = {statlvl, dopen, eopen, devdone};
    const auto kept_mattab = mattab;
    const auto kept_kdist1 = kdist1, kept_kdist2 = kdist2;
    statlvl = 0;
    locate();
    // The derived block must be copied out before the kept one overwrites it; the comparison below
    // works on the two copies.
    const posblk_t derived = engcom.posblk;
    engcom.posblk = kept;
    pscore = kept_sums[0];
    devsum = kept_sums[1];
    statlvl = levels[0];
    dopen = levels[1];
    eopen = levels[2];
    devdone = levels[3];
    mattab = kept_mattab;
    kdist1 = kept_kdist1;
    kdist2 = kept_kdist2;
#define DV_COMPARE(f) \
    if (!same(kept.f, derived.f)) out += #f " ";
    // Fields outside the derived list, such as killer1 or depth, are not compared here.
    DV_DERIVED_FIELDS(DV_COMPARE)
#undef DV_COMPARE
    return out;
}

}  // namespace dv::testsupport
