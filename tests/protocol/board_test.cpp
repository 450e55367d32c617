/*
 * Checks the board used on the protocol side: reading and writing FEN, generating legal moves,
 * making them, and translating between coordinate, SAN and console move texts. Most tests build a
 * position with from_fen, look moves up by their text, and compare the resulting board or text.
 * Squares are numbered 8 * rank + file with both counted from 0, so a1 is 0 and h8 is 63. The
 * tables pair a position with an expected outcome, and the failure messages carry the position or
 * move text that tells which row failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/board.h"

namespace dv {
namespace {

uci_board from_fen(std::string_view fen) {
    uci_board b;
    // An unreadable FEN marks the test as failed but does not stop it, since a function that
    // returns a value cannot use ASSERT_TRUE.
    EXPECT_TRUE(board_from_fen(b, fen)) << fen;
    return b;
}

std::vector<std::string> legal_texts(const uci_board& b) {
    std::vector<std::string> out;
    // Keeps the order in which the moves are generated; the start position test compares that
    // order too.
    for (const uci_move& m : board_legal_moves(b)) out.push_back(coord_move(m));
    return out;
}

bool has_move(const uci_board& b, std::string_view text) {
    uci_move m;
    // Only whether the text names a legal move matters here; the move found is dropped.
    return find_coord_move(b, text, m);
}

uci_board after_moves(std::string_view fen, std::initializer_list<std::string_view> moves) {
    uci_board b = from_fen(fen);
    for (std::string_view text : moves) {
        uci_move m;
        // Each text is looked up on the board left by the moves before it, so the list has to
        // alternate sides as in a game and every move has to be legal in its turn.
        EXPECT_TRUE(find_coord_move(b, text, m)) << text;
        board_make_move(b, m);
    }
    return b;
}

TEST(Board, StartPositionMovesInTheirOrder) {
    // The order is part of the contract: first_legal_move answers with the first entry. Knights
    // come before pawns, and each pawn's single step comes before its double step.
    std::vector<std::string> expected = {"b1c3", "b1a3", "g1h3", "g1f3"};
    for (char file = 'a'; file <= 'h'; ++file)
        for (char rank : {'3', '4'}) expected.push_back(std::string{file, '2', file, rank});
    uci_board b = from_fen(start_fen);
    EXPECT_EQ(legal_texts(b), expected);
    EXPECT_EQ(first_legal_move(b), "b1c3");
}

TEST(Board, FenIsWrittenNormalised) {
    EXPECT_EQ(board_to_fen(from_fen(start_fen)), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // The move counters 12 and 40 are not kept; the text ends in "0 1" regardless.
    EXPECT_EQ(board_to_fen(from_fen("4k3/8/8/8/8/8/8/4K2R b K - 12 40")), "4k3/8/8/8/8/8/8/4K2R b K - 0 1");
    // A placement alone is enough: the missing fields become White to move, no castling and no en
    // passant square.
    EXPECT_EQ(board_to_fen(from_fen("8/8/8/8/8/8/8/8")), "8/8/8/8/8/8/8/8 w - - 0 1");
}

TEST(Board, UnreadableFen) {
    uci_board b;
    for (std::string_view fen : {"rnbqkbnr/ppppXppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",  // no piece letter
                                 "rnbqkbnrr/8/8/8/8/8/8/8 w - - 0 1",                         // ninth square
                                 "8/8/8/8/8/8/8/8/k w - - 0 1"})                              // ninth rank
        EXPECT_FALSE(board_from_fen(b, fen)) << fen;
}

// The placement is eight ranks of eight squares, and a side field is w or b.
TEST(Board, FenOfAnotherShapeIsUnreadable) {
    // The rows test the shape, not just the sum: "4K03" still adds up to eight squares but a 0 is
    // no valid count, a ninth rank is refused even when empty, and "white" is refused although it
    // begins with w.
    struct {
        const char* fen;
        const char* why;
    } cases[] = {
        {"4k3/8/8/8/8/8/4K3 w - - 0 1", "seven ranks"},
        {"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "nine ranks"},
        {"8/8/8/8/8/8/8/8/8 w - - 0 1", "nine empty ranks"},
        {"4k3/9/8/8/8/8/8/4K3 w - - 0 1", "a rank of nine squares"},
        {"4k3/8/8/8/8/8/8/4K3p w - - 0 1", "a piece on a ninth square"},
        {"4k2/8/8/8/8/8/8/4K3 w - - 0 1", "a rank of seven squares"},
        {"4k3/8/8/8/8/8/8/4K2 w - - 0 1", "a last rank of seven squares"},
        {"4k3/8/8/8/8/8/8/4K03 w - - 0 1", "the digit 0"},
        {"", "no placement"},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side x"},
        {"4k3/8/8/8/8/8/8/4K3 W - - 0 1", "side W"},
        {"4k3/8/8/8/8/8/8/4K3 B - - 0 1", "side B"},
        {"4k3/8/8/8/8/8/8/4K3 white - - 0 1", "side white"},
        {"4k3/8/8/8/8/8/8/4K3 wb - - 0 1", "side wb"},
    };
    for (auto c : cases) {
        uci_board b;
        EXPECT_FALSE(board_from_fen(b, c.fen)) << c.why << ": " << c.fen;
    }
}

// Positions that the engine's piece lists cannot hold (16 men a side, pawns and promoted pieces
// within 8), and positions in which the king of the side not to move could be taken.
TEST(Board, PositionsTheEngineCannotTakeAreUnreadable) {
    // Every piece beyond the usual set (one queen, two each of rook, bishop and knight) counts as
    // a promoted pawn, and pawns plus promoted pieces may not pass 8. Seven pawns and three queens
    // make 7 + 2 = 9 and are refused, though White has only 11 men; nine queens without a pawn
    // make 8 and are accepted. A missing king is no reason to refuse.
    struct {
        const char* fen;
        bool readable;
        const char* why;
    } cases[] = {
        {"rnbqkbnr/pppppppp/nnnnnnnn/8/8/NNNNNNNN/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false, "24 men a side"},
        {"4k3/8/8/8/8/NNNNNNNN/PPPPPPPP/4K3 w - - 0 1", false, "17 white men"},
        {"4k3/pppppppp/nnnnnnnn/8/8/8/8/4K3 b - - 0 1", false, "17 black men"},
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", false, "nine pawns"},
        {"4k3/8/8/8/8/8/PPPPPPP1/QQQ1K3 w - - 0 1", false, "seven pawns and two promoted queens"},
        {"rrr1k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1", false, "eight pawns and a third rook"},
        {"4k3/8/8/8/8/8/PPPPPPPP/BBBNKNNN w - - 0 1", false, "eight pawns and a third bishop and knight"},
        {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", false, "the white king in check, black to move"},
        {"4k2R/8/8/8/8/8/8/4K3 w - - 0 1", false, "the black king in check, white to move"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true, "the start position"},
        {"7k/8/8/8/8/8/QQQQQ3/QQQQK3 b - - 0 1", true, "nine queens, no pawn"},
        {"4k3/8/8/8/8/8/PPPPPPP1/RNBQKBNQ w - - 0 1", true, "seven pawns and a promoted queen"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", true, "the side to move in check"},
        {"8/8/8/8/8/8/8/8", true, "no king at all"},
    };
    for (auto c : cases) {
        uci_board b;
        EXPECT_EQ(board_from_fen(b, c.fen), c.readable) << c.why << ": " << c.fen;
    }
}

TEST(Board, DoubleStepSetsEnPassantSquare) {
    uci_board b = after_moves(start_fen, {"e2e4"});
    // e3 is rank 2, file 4 counted from 0: 8 * 2 + 4 = 20. The square is set although no black
    // pawn stands ready to capture there.
    EXPECT_EQ(b.en_passant, 20);
    EXPECT_EQ(board_to_fen(b), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(Board, EnPassantCaptureRemovesThePawnBehind) {
    // a7a6 only passes the turn. d7d5 has to come directly before the capture, because the right
    // to take en passant lasts for one move.
    uci_board b = after_moves(start_fen, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"});
    // The captured pawn stands beside the start square, not on the target square, so it has to be
    // cleared separately. An empty square holds 0, a white piece its capital letter.
    EXPECT_EQ(b.squares[8 * 4 + 3], 0);    // d5
    EXPECT_EQ(b.squares[8 * 5 + 3], 'P');  // d6
}

TEST(Board, CastlingNeedsFreeAndUnattackedSquares) {
    // f1 attacked by the bishop on c4: no castling.
    EXPECT_FALSE(has_move(from_fen("4k3/8/8/8/2b5/8/8/4K2R w K - 0 1"), "e1g1"));
    // g1 attacked, f1 free: generated, then dropped by the legality test.
    EXPECT_FALSE(has_move(from_fen("4k3/8/8/8/8/8/7b/4K2R w K - 0 1"), "e1g1"));
    // The same position as in the two checks above without the bishop, which shows that the bishop
    // alone prevented castling there.
    EXPECT_TRUE(has_move(from_fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"), "e1g1"));
    EXPECT_FALSE(has_move(from_fen("4k3/8/8/8/8/8/8/4K2R w - - 0 1"), "e1g1"));     // no right
    EXPECT_FALSE(has_move(from_fen("4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1"), "e1g1"));  // g1 taken
    EXPECT_TRUE(has_move(from_fen("r3k3/8/8/8/8/8/8/4K3 b q - 0 1"), "e8c8"));
    // The king does not cross b8, but the rook does, so on the queen's side this square has to be
    // empty as well.
    EXPECT_FALSE(has_move(from_fen("rn2k3/8/8/8/8/8/8/4K3 b q - 0 1"), "e8c8"));  // b8 taken
}

TEST(Board, CastlingMovesTheRookAndClearsRights) {
    uci_board b = after_moves("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e8c8"});
    // The rooks end on f1 and d8. Each king's move removes both rights of its side, so no castling
    // field is left after the two moves.
    EXPECT_EQ(board_to_fen(b), "2kr3r/8/8/8/8/8/8/R4RK1 w - - 0 1");
    // A single capture ends two rights: the white rook leaves h1 and the black rook on h8 is gone.
    // The queen's side rights of both colours stay.
    uci_board rook_moved = after_moves("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"h1h8"});
    EXPECT_EQ(rook_moved.castling, castle_white_queen | castle_black_queen);
}

TEST(Board, SquareAttacked) {
    uci_board b = from_fen("4k3/8/8/3p4/8/8/8/4K3 w - - 0 1");  // black pawn d5
    // The last argument names the attacking side: false asks about Black, true about White.
    EXPECT_TRUE(square_attacked(b, 8 * 3 + 2, false));          // c4
    EXPECT_TRUE(square_attacked(b, 8 * 3 + 4, false));          // e4
    EXPECT_FALSE(square_attacked(b, 8 * 5 + 2, false));         // c6: pawns attack forwards only
    // The square straight ahead is where the pawn may step, not one it attacks.
    EXPECT_FALSE(square_attacked(b, 8 * 3 + 3, false));         // d4
    EXPECT_TRUE(square_attacked(b, 8 * 1 + 3, true));           // d2 next to the white king
    EXPECT_FALSE(square_attacked(b, 8 * 2 + 3, true));          // d3
}

TEST(Board, PromotionsComeInFourLetters) {
    uci_board b = from_fen("7k/4P3/8/8/8/8/8/K7 w - - 0 1");
    std::vector<std::string> promotions;
    for (const std::string& m : legal_texts(b))
        if (m.starts_with("e7")) promotions.push_back(m);
    // Each promotion is a move of its own, the queen first, with a small letter at the end; the
    // text without a letter and the one with a capital name no move.
    EXPECT_EQ(promotions, (std::vector<std::string>{"e7e8q", "e7e8r", "e7e8b", "e7e8n"}));
    EXPECT_FALSE(has_move(b, "e7e8"));
    EXPECT_FALSE(has_move(b, "e7e8Q"));
}

TEST(Board, WithoutAKingEveryMoveIsLegal) {
    uci_board b = from_fen("4k3/8/8/8/8/8/4r3/R7 w - - 0 1");
    // White has no king that could be left in check, so nothing is filtered out: the rook on a1
    // has seven squares up the file and seven along the rank.
    EXPECT_EQ(board_legal_moves(b).size(), 14u);
}

TEST(Board, MatedAndStalematedHaveNoMoves) {
    EXPECT_TRUE(board_legal_moves(from_fen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1")).empty());
    // The queen on f7 covers g8, g7 and h7 without giving check: stalemate gives the same empty
    // list as the mate above.
    EXPECT_TRUE(board_legal_moves(from_fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1")).empty());
    // With no legal move the answer is the null move text of the UCI protocol, not an empty
    // string.
    EXPECT_EQ(first_legal_move(from_fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1")), "0000");
}

struct san_case {
    // Read up to its terminating null. Rows use start_fen.data() here, so the characters of that
    // constant have to be followed by one.
    const char* fen;
    const char* text;
    const char* move;  // nullptr: the text names no single legal move
};

void expect_read(const san_case& c) {
    uci_board b = from_fen(c.fen);
    // No real square is -1, so the value still being there afterwards proves that a failed parse
    // wrote nothing.
    uci_move m{-1, -1, 0};
    bool found = parse_san(b, c.text, m);
    EXPECT_EQ(found, c.move != nullptr) << c.fen << " / " << c.text;
    if (c.move == nullptr) {
        EXPECT_EQ(m.from, -1) << "a failure leaves the move untouched: " << c.text;
    } else if (found) {
        EXPECT_EQ(coord_move(m), c.move) << c.text;
    }
}

TEST(Board, ParseSan) {
    // With this pawn on e7, "e8" alone means a queen, and a piece letter is read with or without
    // the equals sign but only as a capital.
    const char* promo = "8/4P2k/8/8/8/8/8/K7 w - - 0 1";
    // Both knights reach d2, so "Nd2" names no single move; the file letter b or the rank digit 3
    // decides between them.
    const char* knights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
    // Castling may be spelled with capital O, small o or zero, but nothing else may follow it, and
    // the castling right has to exist.
    const char* castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const san_case cases[] = {
        {start_fen.data(), "e4", "e2e4"},
        {start_fen.data(), "Pe2-e4", "e2e4"},
        {start_fen.data(), "Ng1-f3", "g1f3"},
        {start_fen.data(), "e5", nullptr},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", "e4d5"},
        {"4k3/8/8/8/4p3/2N5/8/4K3 w - - 0 1", "Nc3xe4", "c3e4"},
        {promo, "e8", "e7e8q"},
        {promo, "e8=N", "e7e8n"},
        {promo, "e8N", "e7e8n"},
        {promo, "e8q", nullptr},
        {knights, "Nd2", nullptr},
        {knights, "Nbd2", "b1d2"},
        {knights, "N3d2", "f3d2"},
        {"4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", "R1a3", nullptr},  // a1 rook blocked by a2
        {"4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", "R2a3", "a2a3"},
        {castles, "O-O", "e1g1"},
        {castles, "o-o", "e1g1"},
        {castles, "0-0", "e1g1"},
        {castles, "o-o-o", "e1c1"},
        {castles, "0-0-0", "e1c1"},
        {castles, "0-0x", nullptr},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "o-o", nullptr},
    };
    for (const san_case& c : cases) expect_read(c);
}

TEST(Board, CheckAndMateMarksOnlyChooseBetweenTheMovesTheTextNames) {
    // The knights on f6 and c3 both reach e4. Only the one from f6 gives check, by opening the
    // f-file from the queen on f3 to the king on f7.
    const char* knights = "r1b2b1r/ppp1nk2/3qpN2/6B1/8/2NP1Q2/PPP2PPP/R3KB1R w KQ - 1 12";
    // The rooks on d4 and c1 both reach d1. Only the one from d4 gives check, since it leaves the
    // diagonal of the bishop on b2 to the king on h8.
    const char* rooks = "7k/8/8/8/3R4/8/1B6/2R1K3 w - - 0 1";
    const san_case cases[] = {
        // Two pieces reach the square and only the check mark tells them apart.
        {knights, "Ne4+", "f6e4"},
        {knights, "Ne4", nullptr},
        {rooks, "Rd1+", "d4d1"},
        {rooks, "Rd1", nullptr},
        {"7k/8/8/8/3R4/8/1B6/2Rn1K2 w - - 0 1", "Rxd1+", "d4d1"},
        {"8/4P3/8/7k/8/8/8/K7 w - - 0 1", "e8=Q++", "e7e8q"},
        // A mark that none of the named moves fits is left aside: the move is still read.
        {start_fen.data(), "Nf3+", "g1f3"},
        {"8/4P2k/8/8/8/8/8/K7 w - - 0 1", "e8=Q++", "e7e8q"},
        {"2b3Q1/3n4/p1p1B2k/P4p2/1P1P3p/RP5N/Q5K1/3R2b1 w - - 1 53", "Bxf5++", "e6f5"},
        {"3k3r/R1R5/5N2/3P4/4p2r/1P2K2p/P6P/8 w - - 7 49", "d6++", "d5d6"},
        {"3k3r/R1R5/5N2/3P4/4p2r/1P2K2p/P6P/8 w - - 7 49", "d6#", "d5d6"},
        // Nor does it make a choice of its own: neither knight checks from d2.
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2+", nullptr},
    };
    for (const san_case& c : cases) expect_read(c);
}

TEST(Board, ConsoleMoveTexts) {
    // The console form differs from the coordinate form in two cases: a promotion gets an equals
    // sign and a capital letter, and castling is written with small o's. A king's step of one
    // square stays as it is even while castling rights exist.
    struct text_case {
        const char* fen;
        const char* coord;
        const char* console;
    } cases[] = {
        {start_fen.data(), "e2e4", "e2e4"},
        {"7k/4P3/8/8/8/8/8/K7 w - - 0 1", "e7e8q", "e7e8=Q"},
        {"7k/4P3/8/8/8/8/8/K7 w - - 0 1", "e7e8n", "e7e8=N"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "o-o"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "o-o-o"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1f1", "e1f1"},
    };
    for (const text_case& c : cases) {
        uci_board b = from_fen(c.fen);
        uci_move m;
        // Stops the test on a failed lookup, because m has no meaningful move to turn into text
        // then.
        ASSERT_TRUE(find_coord_move(b, c.coord, m)) << c.coord;
        EXPECT_EQ(console_move_text(b, m), c.console);
    }
}

}  // namespace
}  // namespace dv
