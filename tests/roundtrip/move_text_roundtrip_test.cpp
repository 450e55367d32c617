// Every text the console program writes for a move, read back by the protocol board, names that
// move: the protocol layer turns the console program's announcements and variations into GUI moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/board/attack.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "lab/fen.h"
#include "protocol/board.h"

namespace dv {
namespace {

using lab::place_fen;
using lab::square;

std::string square_name(int sq) { return {static_cast<char>('a' + sq % 8), static_cast<char>('1' + sq / 8)}; }

// Does the protocol board's move m stand for the engine's move in curmove?
bool same_move(const uci_board& b, const uci_move& m, word colour) {
    if (mtype == 1 || mtype == 2) {
        const bool king = b.squares[m.from] == 'K' || b.squares[m.from] == 'k';
        return king && m.to - m.from == (mtype == 1 ? 2 : -2);
    }
    const char promotion = mtype >= 4 ? "nbrq"[mpromo - 2] : 0;
    return square(square_name(m.from), colour) == mfrom && square(square_name(m.to), colour) == mto &&
           m.promotion == promotion;
}

// The legal moves as the console program's move reader lists them at the current ply.
std::vector<word> console_legal_moves() {
    textwords("none", cmdline.at(1), console_line);
    word quiet = 0;
    input(quiet);
    std::vector<word> moves;
    for (long k = 1; k <= incount; ++k)
        if (inlist(k) != 0) moves.push_back(inlist(k));
    return moves;
}

std::string written(word mark) {
    word shorten = 1;
    outmove(mark, shorten);
    std::string text = wordstext(movetext.at(1), 30);
    return text.substr(0, text.find(' '));
}

// Writes every legal move of the position with the console program playing `colour`, with the
// check mark it gets and, for a check, also as a mate; expects the protocol board to read each
// text as that move. Gives the number of texts read back.
int round_trip(const std::string& fen, word colour) {
    uci_board b;
    EXPECT_TRUE(board_from_fen(b, fen)) << fen;
    const char waiting_king = b.side == 0 ? 'k' : 'K';
    for (int sq = 0; sq < 64; ++sq)
        if (b.squares[sq] == waiting_king) {
            EXPECT_FALSE(square_attacked(b, sq, b.side == 0)) << "not a position: " << fen;
        }
    place_fen(fen, colour);
    int texts = 0;
    for (word mv : console_legal_moves()) {
        mfrom = extrct(mv);
        word mover = side;
        const bool check = mtype != 1 && mtype != 2 && givchk(mover) != 0;
        for (word mark : check ? std::vector<word>{1, 2} : std::vector<word>{0}) {
            mfrom = extrct(mv);
            const std::string text = written(mark);
            uci_move read;
            const bool found = parse_san(b, text, read);
            mfrom = extrct(mv);
            EXPECT_TRUE(found && same_move(b, read, colour)) << fen << " program " << colour << ": " << text
                                                             << " read as " << (found ? coord_move(read) : "nothing");
            ++texts;
        }
    }
    return texts;
}

// Positions of play: random legal games from a few openings, a position every few moves.
std::vector<std::string> played_positions() {
    const std::string seeds[] = {std::string(start_fen),
                                 "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
                                 "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                 "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
    std::vector<std::string> out;
    std::uint64_t random = 0x9e3779b97f4a7c15u;
    for (const std::string& seed : seeds) {
        for (int game = 0; game < 4; ++game) {
            uci_board b;
            board_from_fen(b, seed);
            for (int ply = 0; ply < 80; ++ply) {
                move_list moves = board_legal_moves(b);
                if (moves.empty()) break;
                if (ply % 8 == 3) out.push_back(board_to_fen(b));
                random = random * 6364136223846793005u + 1442695040888963407u;
                board_make_move(b, moves[(random >> 33) % moves.size()]);
            }
        }
    }
    return out;
}

TEST(MoveTextRoundTrip, PositionsWhereOnlyTheCheckMarkTellsTwoPiecesApart) {
    const char* positions[] = {
        "r1b2b1r/ppp1nk2/3qpN2/6B1/8/2NP1Q2/PPP2PPP/R3KB1R w KQ - 1 12",    // Ne4+: only from f6
        "r1b2b1r/ppp1nk2/3qpN2/6B1/4p3/2NP1Q2/PPP2PPP/R3KB1R w KQ - 1 12",  // Nxe4+
        "7k/8/8/8/3R4/8/1B6/2R1K3 w - - 0 1",                               // Rd1+: only from d4
        "7k/8/8/8/3R4/8/1B6/2Rn1K2 w - - 0 1",                              // Rxd1+
        "7k/8/8/1B6/8/8/8/1B2K3 w - - 0 1",                                 // two bishops
        "7k/8/1N6/8/8/8/1N6/4K3 w - - 0 1",                                 // knights on one file
        "4k3/8/8/8/8/8/4K3/1N1N3R w - - 0 1",                               // Nbd2-style
        "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",                             // castling
        "1n2k3/P1P5/8/3pP3/8/8/8/4K3 w - d6 0 1",                           // promotions, en passant
    };
    int texts = 0;
    for (const char* fen : positions) {
        for (const std::string& f : {std::string(fen), lab::mirror_fen(fen)})
            for (word colour : {1, 2}) texts += round_trip(f, colour);
    }
    EXPECT_GT(texts, 500);
}

TEST(MoveTextRoundTrip, EveryMoveOfPositionsOfPlay) {
    int texts = 0;
    for (const std::string& fen : played_positions())
        for (word colour : {1, 2}) texts += round_trip(fen, colour);
    EXPECT_GT(texts, 5000);
}

}  // namespace
}  // namespace dv
