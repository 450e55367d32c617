/*
 * Judges a position by counting each side's men and then testing the king of the side not to move;
 * one failed test rejects it.
 */
#include "protocol/position_fit.h"

#include <algorithm>
#include <cctype>

namespace dv {
namespace {

constexpr int piece_list_entries = 16;  // per side, the king's included
constexpr int pawns_per_side = 8;

bool men_fit(const uci_board& board, bool white) {
    int men = 0, pawns = 0, queens = 0, rooks = 0, bishops = 0, knights = 0;
    for (char piece : board.squares) {
        // Capital letters are White's men; empty squares and the other side's men are skipped.
        if (piece == 0 || (piece >= 'A' && piece <= 'Z') != white) continue;
        ++men;
        switch (std::toupper(static_cast<unsigned char>(piece))) {
            case 'P': ++pawns; break;
            case 'Q': ++queens; break;
            case 'R': ++rooks; break;
            case 'B': ++bishops; break;
            case 'N': ++knights; break;
            default: break;
        }
    }
    // Three queens and three knights make 2 + 1 = 3 promoted men, which leaves room for at most
    // five pawns.
    int promoted =
        std::max(queens - 1, 0) + std::max(rooks - 2, 0) + std::max(bishops - 2, 0) + std::max(knights - 2, 0);
    return men <= piece_list_entries && pawns + promoted <= pawns_per_side;
}

bool waiting_side_in_check(const uci_board& board) {
    const char king = board.side == 0 ? 'k' : 'K';
    // A board without that king gives false, since no square matches.
    for (int sq = 0; sq < 64; ++sq)
        if (board.squares[sq] == king && square_attacked(board, sq, board.side == 0)) return true;
    return false;
}

}  // namespace

bool engine_can_take(const uci_board& board) {
    return men_fit(board, true) && men_fit(board, false) && !waiting_side_in_check(board);
}

}  // namespace dv
