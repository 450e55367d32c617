/*
 * Checks pocmnd, which stores a typed opponent move as the predicted move predpk, and keeppv,
 * which decides whether row 1 of pv outlives the move really played. Both work on shared globals,
 * so a test sets the position, the flags and the prediction first, calls the routine, then reads
 * the globals back. For keeppv the answer is in retflag: the row stays only if ponhit is set and
 * the played move agrees with the prediction.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/commands/pocmnd.h"
#include "console/game/ponder.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "lab/fen.h"
#include "tests/console_support/console_command.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"

namespace dv {
namespace {

using lab::square;
using testsupport::set_cmdline;

// Black is to move here, and the tests place it with the program as colour 1 (white), so the moves
// typed are the opponent's.
const char* after_e4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3";

// From square in the low 7 bits, to square times 2^7, piece times 2^20. The bits between, for move
// type and captured piece, stay zero, so this fits normal moves without a capture only.
word packed(const char* from, const char* to, word piece, word colour) {
    return square(from, colour) + 128 * square(to, colour) + 1048576 * piece;
}

std::string po(const char* line) {
    set_cmdline(line);
    testsupport::capture_stdout out;
    pocmnd();
    return out.text();
}

TEST(Pocmnd, SetsTheMoveToPonderOn) {
    struct {
        const char *fen, *line, *from, *to;
        word colour;
    } const cases[] = {
        {after_e4, "po   e7e5", "e7", "e5", 1},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "po e4", "e2", "e4", 2},
    };
    for (const auto& c : cases) {
        const word colour = c.colour;
        lab::place_fen(c.fen, colour);
        // Nonzero beforehand, so the zeros checked below must come from pocmnd: a result pondered
        // for an earlier prediction may not be used with the new one.
        ponhit = ponmatch = 1;
        pv(pvrow::length_word, 1) = 5;
        EXPECT_EQ(po(c.line), "");
        const word expected = packed(c.from, c.to, 1, colour);
        EXPECT_EQ(predpk, expected) << colour;
        EXPECT_EQ(lastmv, expected);
        EXPECT_EQ(ponhit, 0);
        EXPECT_EQ(ponmatch, 0);
        EXPECT_EQ(pv(pvrow::length_word, 1), 0);
    }
}

TEST(Pocmnd, RefusesAnIllegalMoveAndChangesNothing) {
    lab::place_fen(after_e4, 1);
    // A marker that no legal move packs to, since a piece of 1 or more already makes the word at
    // least 1048576.
    predpk = 99;
    beepch = 0x2020202020202020;  // a blank for the bell keeps the expected text plain
    EXPECT_EQ(po("po e7e4"), " illegal move. \n that is an illegal move to ponder.\n");
    EXPECT_EQ(predpk, 99);
}

TEST(Pocmnd, NoMoveAfterTheCommandWordDoesNothing) {
    lab::place_fen(after_e4, 1);
    predpk = 99;
    EXPECT_EQ(po("po"), "");
    // Trailing blanks count as no move.
    EXPECT_EQ(po("pocmnd   "), "");
    EXPECT_EQ(predpk, 99);
}

TEST(Pocmnd, ReportsTheProgramsKingInCheckAndKeepsTheMove) {
    // The king's moves are listed before the rook's capture of the program's king.
    lab::place_fen("8/8/8/8/8/3k4/8/r3K3 b - -", 1);
    EXPECT_EQ(po("po Kc3"), " your king is in check.\n");
    // The message does not stop the command: the king's move, piece 6, is stored all the same.
    EXPECT_EQ(predpk, packed("d3", "c3", 6, 1));
}

class Keeppv : public testing::Test {
protected:
    void SetUp() override {
        lab::place_fen(after_e4, 1);
        // Each word holds its own index, so a kept row can be recognised and a cleared one differs
        // in every word.
        for (long i = 1; i <= pvrow::words; ++i) pv(i, 1) = i;
        predfrom = square("e7", 1);
        predto = square("e5", 1);
        predtyp = 0;
    }
    // The opponent's move as the main program leaves it in curmove.
    static void played(const char* from, const char* to, word type) {
        // Types 1 and 2 carry no squares, so a match for them can rest on the type only.
        mfrom = type == 1 || type == 2 ? 0 : square(from, 1);
        mto = type == 1 || type == 2 ? 0 : square(to, 1);
        mtype = type;
    }
    static bool pv_row_cleared() {
        for (long i = 1; i <= pvrow::words; ++i)
            if (pv(i, 1) != 0) return false;
        return true;
    }
};

TEST_F(Keeppv, ThePredictedMoveKeepsThePonderingResult) {
    ponhit = 1;
    played("e7", "e5", 0);
    keeppv();
    EXPECT_EQ(retflag, pv_kept);
    EXPECT_EQ(pv(1, 1), 1);
    EXPECT_EQ(pv(pvrow::depth_word, 1), pvrow::depth_word);
}

TEST_F(Keeppv, AnotherMoveClearsTheVariation) {
    ponhit = 1;
    played("d7", "d5", 0);
    keeppv();
    EXPECT_EQ(retflag, pv_cleared);
    EXPECT_TRUE(pv_row_cleared());
}

TEST_F(Keeppv, NoPonderingResultClearsTheVariation) {
    ponhit = 0;
    // The move agrees with the prediction; ponhit at 0 is enough to clear the row.
    played("e7", "e5", 0);
    keeppv();
    EXPECT_EQ(retflag, pv_cleared);
    EXPECT_TRUE(pv_row_cleared());
}

TEST_F(Keeppv, CastlingMatchesByTypeAlone) {
    ponhit = 1;
    predfrom = predto = 77;  // squares stored for a castling need not agree
    predtyp = 1;
    played("", "", 1);
    keeppv();
    EXPECT_EQ(retflag, pv_kept);
    // The prediction is now type 2 while the played move is still type 1.
    predtyp = 2;
    keeppv();
    EXPECT_EQ(retflag, pv_cleared);
}

}  // namespace
}  // namespace dv
