#include "core/eval/evprep.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/eval/scoreprm.h"

namespace dv {
namespace {

// Advancing pawns gain in the ending and lose otherwise; the program's rows 4..8 mirror the
// opponent's rows 7..3.
void pawn_row_weights() {
    const bool ending = pcmat1 <= 16 || pcmat2 <= 16;
    for (long k = 0; k <= 4; ++k) scoreprm(opponent_pawn_row(3 + k)) = ending ? 10 - 2 * k : k - 5;
    for (long k = 0; k <= 4; ++k) scoreprm(program_pawn_row(4 + k)) = scoreprm(opponent_pawn_row(7 - k));
}

void pawn_tables() {
    constexpr long own = pcsq_table(piece::pawn), opp = pcsq_table(-piece::pawn);
    for (long sq = first_square; sq <= last_square; ++sq) {
        const word r = rankof(sq), c = fileof(sq);
        pcsq(sq, own) = scoreprm(program_pawn_row(r)) * scoreprm(pawn_column(c));
        pcsq(sq, opp) = scoreprm(opponent_pawn_row(r)) * scoreprm(pawn_column(c));
    }
    if (devdone == 0) {
        // Central pawns two steps ahead while the pieces are still coming out.
        pcsq(55, own) = 50;
        pcsq(56, own) = 50;
        pcsq(65, opp) = 25;
        pcsq(66, opp) = 25;
    }
}

// Tables of a piece of type t drawn to the centre (weight wc) and to the enemy king (weight wk).
void centre_and_king(word t, const arr<word, 1, 100>& centre, word wc, word wk) {
    const long own = pcsq_table(t), opp = pcsq_table(-t);
    for (long sq = first_square; sq <= last_square; ++sq) {
        pcsq(sq, own) = kdist1(sq) * wk + centre(sq) * wc;
        pcsq(sq, opp) = kdist2(sq) * wk + centre(sq) * wc;
    }
}

// A rook on row r, column c (a column with pawns of its side) that cannot move sideways to a
// column free of those pawns: each direction is scanned until it meets a pawn of the side
// (code pawn) on row r or the edge.
bool shut_in(word r, word c, const arr<word, 1, 10>& pfcnt, word pawn) {
    for (word k = c - 1; k >= first_column; --k) {
        if (pfcnt(k) == 0) return false;
        if (board(10 * r + k) == pawn) break;
    }
    for (word k = c + 1; k <= last_column; ++k) {
        if (pfcnt(k) == 0) return false;
        if (board(10 * r + k) == pawn) break;
    }
    return true;
}

void rook_bad_squares(long table, const arr<word, 1, 10>& pfcnt, word pawn) {
    for (word r = 3; r <= 8; ++r)
        for (word c = first_column; c <= last_column; ++c)
            if (pfcnt(c) > 0 && shut_in(r, c, pfcnt, pawn)) pcsq(10 * r + c, table) -= scoreprm(rook_bad_square);
}

word pawns_on_row(word r, word pawn) {
    word n = 0;
    for (word c = first_column; c <= last_column; ++c) n += board(10 * r + c) == pawn;
    return n;
}

void rook_tables() {
    constexpr long own = pcsq_table(piece::rook), opp = pcsq_table(-piece::rook);
    for (long sq = first_square; sq <= last_square; ++sq) pcsq(sq, own) = pcsq(sq, opp) = 0;
    rook_bad_squares(own, pfcnt1, piece::pawn);
    rook_bad_squares(opp, pfcnt2, -piece::pawn);
    // The seventh rank pays when there are pawns to eat there or the king is cut off behind it.
    if (pawns_on_row(8, -piece::pawn) > 1 || krank(2) == last_row)
        for (long sq = 82; sq <= 89; ++sq) pcsq(sq, own) += scoreprm(rook_seventh_rank);
    if (pawns_on_row(3, piece::pawn) > 1 || krank(1) == first_row)
        for (long sq = 32; sq <= 39; ++sq) pcsq(sq, opp) += scoreprm(rook_seventh_rank);
    for (long sq = first_square; sq <= last_square; ++sq) {
        pcsq(sq, own) += kdist1(sq) * scoreprm(rook_king_tropism);
        pcsq(sq, opp) += kdist2(sq) * scoreprm(rook_king_tropism);
    }
}

}  // namespace

void evprep() {
    pawn_row_weights();
    pawn_tables();
    centre_and_king(piece::knight, ncentr, scoreprm(knight_centre_tropism), scoreprm(knight_king_tropism));
    centre_and_king(piece::bishop, bcentr, scoreprm(bishop_centre_tropism), scoreprm(bishop_king_tropism));
    rook_tables();
    centre_and_king(piece::queen, bcentr, scoreprm(queen_centre_tropism), scoreprm(queen_king_tropism));
}

}  // namespace dv
