/*
 * Tests how backup carries a node's value and line to the ply above, what a root search leaves in
 * the first line, and whether validmv accepts a packed move. The fixture fills a node at ply 3 by
 * hand in the shared search arrays, and each of its tests changes only the values it is about
 * before calling backup. The root tests run real searches in a small rook ending instead. In the
 * move table 0 means that the move can be played and 1 that it cannot.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/search/backup.h"
#include "core/search/select.h"
#include "core/search/validmv.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "tests/support/printed.h"

namespace dv {
namespace {

// The node at ply 3 (the program to move) backs up into ply 2 with the window (value(1), value(2)).
class BackUp : public ::testing::Test {
protected:
    void SetUp() override {
        lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
        ply = 3;
        side = 1;
        sign = 1;
        window(1) = -1999999;
        window(2) = 1999999;
        // The opponent chooses at ply 2, so value(2) is the upper edge and falls as better replies
        // are found, while value(1) is the lower edge.
        value(1) = -100;
        value(2) = 300;
        pv(1, 3) = 111;
        pv(2, 3) = 222;
        pv(3, 3) = 333;
        pv(pvrow::length_word, 3) = 3;
        pv(pvrow::depth_word, 3) = 4;
    }
};

TEST_F(BackUp, ImprovementCarriesValueAndLine) {
    value(3) = 50;
    backup();
    EXPECT_EQ(value(2), 50);
    // Rows of pv count plies from the root, so the move of ply 3 stays in row 3 when the line goes
    // from column 3 to column 2.
    EXPECT_EQ(pv(3, 2), 333);
    EXPECT_EQ(pv(pvrow::length_word, 2), 3);
    EXPECT_EQ(pv(pvrow::depth_word, 2), 4);
}

TEST_F(BackUp, NoImprovementNoChange) {
    // One more than the 300 already held, which is worse for the opponent.
    value(3) = 301;
    backup();
    EXPECT_EQ(value(2), 300);
}

TEST_F(BackUp, EqualValueIsBackedUp) {
    value(3) = 300;
    pv(2, 3) = nullmove;  // at the window's edge even a null move's value counts
    backup();
    // value(2) would be 300 with or without the backup, so the copied length is what proves that
    // it took place.
    EXPECT_EQ(pv(pvrow::length_word, 2), 3);
}

TEST_F(BackUp, NullMoveValueInsideTheWindowSaysNothing) {
    pv(2, 3) = nullmove;
    // The same 50 replaces 300 in the first test; here the null move in pv(2, 3) prevents it,
    // because 50 lies between -100 and 300.
    value(3) = 50;
    backup();
    EXPECT_EQ(value(2), 300);
    value(3) = -200;  // below the window: it refutes
    backup();
    EXPECT_EQ(value(2), -200);
}

TEST_F(BackUp, WindowEdgeCarriesNoLine) {
    value(1) = -1999999;
    value(3) = -1999999;
    // A mark that differs from the length 3 of the line at ply 3, so a copied line would show.
    pv(pvrow::length_word, 2) = 7;
    backup();
    EXPECT_EQ(value(2), -1999999);
    EXPECT_EQ(pv(pvrow::length_word, 2), 7);
}

TEST(BackUpIntoRoot, FailHighLeavesAOneMoveLineAndPrintsNothing) {
    lab::place_fen("4k3/8/8/3r4/8/8/8/3RK3 w - - 0 1", 1);
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
    statlvl = 9;
    // The window lies far below the score of this level position, where Rxd5 even wins a rook, so
    // the search ends at the upper edge, -4000.
    const std::string text = testsupport::printed([] { lab::search_pass(3, -5000, -4000); });
    EXPECT_EQ(value(1), -4000);
    EXPECT_EQ(value(1), window(2));
    EXPECT_EQ(pv(pvrow::length_word, 1), 1);
    EXPECT_EQ(pv(pvrow::depth_word, 1), 1);
    EXPECT_EQ(pv(1, 1), mvlist(1));  // moved to the front of the root list
    EXPECT_EQ(text, "");
}

TEST(BackUpIntoRoot, NewBestMovePrintsTheProgressLine) {
    lab::place_fen("4k3/8/8/3r4/8/8/8/3RK3 w - - 0 1", 1);
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
    statlvl = 9;
    prevval = 999999;
    const std::string text = testsupport::printed([] { lab::search_depth(3); });
    EXPECT_NE(text.find("Rxd5"), std::string::npos);
    EXPECT_EQ(pv(1, 1), mvlist(1));
    EXPECT_EQ(text.find_first_not_of(' '), 19u);  // the depth's digit in column 20
}

// validmv at the root, the program white unless stated.
struct valid_case {
    const char* name;
    const char* fen;
    word colour;
    word from, to, type, captured, piece;  // from/to as squares of the program's board
    // Castling needs its right in both words: 1 is the rook on the right of the program's board
    // and 2 the one on the left. The board is turned for a black program, so there o-o needs 2 and
    // o-o-o needs 1.
    word rights, working;
    word expected;
};

word packed(word from, word to, word type, word captured, word piece) {
    // Seven bits for each square, three for the type, three for the captured piece, then the
    // piece. A knight from 23 taking a pawn on 44 gives 23 + 5632 + 131072 + 2097152 = 2233879.
    // Nothing is masked, so a field that is too large would spill into the next.
    return from | (to << 7) | (type << 14) | (captured << 17) | (piece << 20);
}

TEST(ValidMove, Table) {
    const valid_case cases[] = {
        {"o-o with both rights words", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", 1, 0, 0, 1, 0, 0, 1, 1, 0},
        {"o-o without the working right", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", 1, 0, 0, 1, 0, 0, 1, 2, 1},
        {"o-o without the root right", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", 1, 0, 0, 1, 0, 0, 0, 1, 1},
        {"o-o with g1 taken", "4k3/8/8/8/8/8/8/4K1NR w K - 0 1", 1, 0, 0, 1, 0, 0, 1, 1, 1},
        {"o-o-o with all three squares free", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", 1, 0, 0, 2, 0, 0, 2, 2, 0},
        {"o-o-o with b1 taken", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", 1, 0, 0, 2, 0, 0, 2, 2, 1},
        {"black o-o uses the right of column 9", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", 2, 0, 0, 1, 0, 0, 2, 2, 0},
        {"black o-o-o with b8 taken", "rn2k3/8/8/8/8/8/8/4K3 b q - 0 1", 2, 0, 0, 2, 0, 0, 1, 1, 1},
        {"black o-o-o with all three free", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", 2, 0, 0, 2, 0, 0, 1, 1, 0},
        {"a knight on its square", "4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", 1, 23, 42, 0, 0, 2, 0, 0, 0},
        {"a knight that is not there", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1, 23, 42, 0, 0, 2, 0, 0, 1},
        {"a capture of what stands there", "4k3/8/8/8/8/5p2/8/4K1N1 w - - 0 1", 1, 23, 44, 0, 1, 2, 0, 0, 0},
        {"a capture of what does not", "4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", 1, 23, 44, 0, 1, 2, 0, 0, 1},
        {"en passant beside the pawn", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 1, 65, 76, 3, 1, 1, 0, 0, 0},
        {"en passant without the pawn", "4k3/8/8/4P3/8/8/8/4K3 w - - 0 1", 1, 65, 76, 3, 1, 1, 0, 0, 1},
        {"the null move", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1, 127, 127, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::place_fen(c.fen, c.colour);
        ply = side = sign = 1;
        // Set after the position is placed, so that the row's two words count and not the rights
        // in the FEN: the second row has K in its FEN and still expects 1.
        castrt(1) = c.rights;
        castrt(3) = c.working;
        // A castling word carries its type alone, with squares and pieces left at zero.
        word m = c.type == 1 || c.type == 2 ? c.type * 16384 : packed(c.from, c.to, c.type, c.captured, c.piece);
        EXPECT_EQ(validmv(m), c.expected);
    }
}

}  // namespace
}  // namespace dv
