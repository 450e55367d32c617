#include "core/eval/pieces.h"

#include <array>
#include <cstdlib>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/eval/scoreprm.h"

namespace dv {

namespace {

// Open and half-open column terms of a rook on column c, as a gain for the rook's own side.
word rookcolumn(word c, bool program) {
    const auto& owncnt = program ? pfcnt1.ref() : pfcnt2.ref();
    const auto& enemyweak = program ? weak2.ref() : weak1.ref();
    word t = 0;
    if (pfcnt1(c) + pfcnt2(c) == 0) {
        t += scoreprm(rook_open_file);
    } else if (owncnt(c) == 0) {
        t += scoreprm(rook_half_open_file);
        if (enemyweak(c) != 0) t += scoreprm(rook_attacks_weak_pawn);
    }
    return t;
}

// Rook behind a single passed pawn on its column; the value is from the program's view.
word rookpasser(word c, word r, bool program) {
    if (passer1(c) == 0) {
        if (passer2(c) != 0 && pfcnt2(c) == 1 && r >= pffirst2(c)) {
            return program ? (9 - pffirst2(c)) * scoreprm(rook_behind_passer)
                           : (pffirst2(c) - 9) * scoreprm(rook_behind_passer);
        }
    } else if (pfcnt1(c) == 1 && r <= pflast1(c)) {
        return program ? (pflast1(c) - 2) * scoreprm(rook_behind_passer)
                       : -(pflast1(c) - 2) * scoreprm(rook_behind_passer);
    }
    return 0;
}

// What each piece code -6..6 adds with no branch on the code (the codes come in the list's
// order, which a branch could not foresee): its square table, as a row read by square - 1, and
// its count of bishops (low byte) and queens (next byte). Pawns and kings have no such terms and
// captured entries (code 0, square 0) none at all: they read a row of zeros.
struct code_terms {
    const word* row;
    word counts;
};
constexpr word one_bishop = 1;
constexpr word one_queen = 0x100;
constexpr std::array<word, 101> zeros{};
constexpr const word* table_row(word code) {
    return evalcom.pcsq.v + (pcsq_table(code) - 1) * decltype(evalcom.pcsq)::n1;
}
constexpr const word* no_table = zeros.data() + 1;
constexpr std::array<code_terms, 2 * piece::king + 1> code_table = {{
    {no_table, 0},                            // -6 king
    {table_row(-piece::queen), one_queen},    // -5
    {table_row(-piece::rook), 0},             // -4 rook
    {table_row(-piece::bishop), one_bishop},  // -3
    {table_row(-piece::knight), 0},           // -2 knight
    {no_table, 0},                            // -1 pawn
    {no_table, 0},                            // 0 captured
    {no_table, 0},                            // 1 pawn
    {table_row(piece::knight), 0},            // 2 knight
    {table_row(piece::bishop), one_bishop},   // 3
    {table_row(piece::rook), 0},              // 4 rook
    {table_row(piece::queen), one_queen},     // 5
    {no_table, 0},                            // 6 king
}};

// A side's square terms summed, its bishops and queens counted.
struct piece_sums {
    word squares = 0;
    word counts = 0;
    word bishops() const { return counts & 0xFF; }
    word queens() const { return counts >> 8; }
    void add(word code, word sq) {
        const code_terms& t = code_table[static_cast<std::size_t>(code + piece::king)];
        squares += t.row[sq - 1];
        counts += t.counts;
    }
};

// Each side's terms are summed in a local and both sides' added once: a store to pscore per term
// would have to be written out and read back around every table read.
word opponent_pieces() {
    piece_sums all;
    word sum = 0;
    for (long i = plfirst(2); i <= lastpiece(2); ++i) {
        const word sq = plsq(i);
        const word code = pltype(i);
        all.add(code, sq);
        if (code == -piece::rook) {
            const word c = fileof(sq);
            sum -= rookcolumn(c, false);
            sum += rookpasser(c, rankof(sq), false);
            const word left = board(sq - 1), right = board(sq + 1);
            if ((left < 0 || left == piece::offboard) && (right < 0 || right == piece::offboard))
                sum += scoreprm(rook_trapped);
        } else if (code == -piece::knight) {
            const word c = fileof(sq), r = rankof(sq);
            if (outpost2(sq) == 1 && r <= pffirst1(c - 1) && r <= pffirst1(c + 1)) sum -= scoreprm(knight_outpost);
        }
    }
    sum += all.queens() * ksafe1 - all.squares;
    if (all.bishops() > 1) sum -= (all.bishops() - 1) * scoreprm(bishop_pair);
    return sum;
}

word program_pieces() {
    piece_sums all;
    word sum = 0;
    for (long i = plfirst(1); i <= lastpiece(1); ++i) {
        const word sq = plsq(i);
        const word code = pltype(i);
        all.add(code, sq);
        if (code == piece::rook) {
            const word c = fileof(sq);
            sum += rookcolumn(c, true);
            sum += rookpasser(c, rankof(sq), true);
            if (board(sq - 1) > 0 && board(sq + 1) > 0) sum -= scoreprm(rook_trapped);
        } else if (code == piece::knight) {
            const word c = fileof(sq), r = rankof(sq);
            if (outpost1(sq) == 1 && pflast2(c - 1) <= r && pflast2(c + 1) <= r) sum += scoreprm(knight_outpost);
        }
    }
    sum += all.squares - all.queens() * ksafe2;
    if (all.bishops() > 1) sum += (all.bishops() - 1) * scoreprm(bishop_pair);
    return sum;
}

}  // namespace

void pcscore() { pscore += opponent_pieces() + program_pieces(); }

long bishopsq(long s) {
    const word code = s == 1 ? piece::bishop : -piece::bishop;
    for (long i = plfirst(s); i <= pllast(s); ++i) {
        if (pltype(i) == code) return plsq(i);
    }
    std::exit(100 + static_cast<int>(s));
}

void oppbish() {
    if (pcmat1 != 3 || pcmat2 != 3 || std::abs(mscore) > 2000) return;
    // A divisor of 0 (set by the operator) leaves the sum undivided rather than trapping.
    if (sqcolor(bishopsq(1)) != sqcolor(bishopsq(2)) && scoreprm(opposite_bishops_divisor) != 0)
        pscore /= scoreprm(opposite_bishops_divisor);
}

}  // namespace dv
