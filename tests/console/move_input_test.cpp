#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "lab/fen.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lab::place_fen;
using lab::square;

const std::string bell = "\a";
const std::string illegal_msg = " illegal move." + bell + "\n";
const std::string unrecognizable_msg = " unrecognizable move." + bell + "\n";
const std::string ambiguous_msg = " that's ambiguous." + bell + "\n";
const std::string bell_gap = bell + std::string(15, ' ');
const std::string promotion_question = " promote to which piece? (q/r/b/n)" + bell_gap + bell_gap + bell_gap + "\n";

struct outcome {
    word result;
    std::string move;     // long form of the move read, "" when none
    std::string printed;  // console output
};

// Reads text as a move of the side to move, printing the refusal; answers are queued for the
// promotion question.
outcome read(const char* text, std::vector<const char*> answers = {}) {
    testhooks::reset();
    for (const char* a : answers) testhooks::queue_line(a);
    textwords(text, cmdline.at(1), console_line);
    outcome o;
    {
        testsupport::capture_stdout out;
        word print = 1;
        input(print);
        o.printed = out.text();
    }
    o.result = retflag;
    if (retflag == input_move) {
        word mark = 0, shorten = 0;
        outmove(mark, shorten);
        o.move = wordstext(movetext.at(1), 10);
        o.move.erase(o.move.find_last_not_of(' ') + 1);
    }
    EXPECT_EQ(testhooks::lines_waiting(), 0u) << text;
    return o;
}

struct input_case {
    const char* fen;
    const char* text;
    const char* move;     // long form, or "" when refused
    std::string printed;  // the refusal message
    std::vector<const char*> answers = {};
};

const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
const char* const two_knights = "4k3/8/8/8/8/5N2/8/1N2K3 w - -";
const char* const knights_on_a_file = "4k3/8/8/8/8/1N6/8/1N2K3 w - -";
const char* const pawn_or_bishop = "4k3/8/8/8/8/2n5/1P6/4BK2 w - -";
const char* const bishop_only = "4k3/8/8/8/8/2n5/8/4BK2 w - -";
const char* const two_pawns = "4k3/8/8/8/4n3/3P1P2/8/4K3 w - -";
const char* const promotion = "8/4P3/8/8/8/8/k7/4K3 w - -";
const char* const castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";
const char* const knight_check = "8/8/8/4k3/8/8/8/4K1N1 w - -";
const char* const scholar = "r1bqkbnr/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -";

const input_case input_cases[] = {
    {start, "e4", "Pe2-e4", ""},
    {start, "e2e4", "Pe2-e4", ""},
    {start, "e2 e4", "Pe2-e4", ""},
    {start, "Pe2-e4", "Pe2-e4", ""},
    {start, "e2-e4", "Pe2-e4", ""},
    {start, "Nf3", "Ng1-f3", ""},
    {start, "nf3", "Ng1-f3", ""},
    {start, "g1f3", "Ng1-f3", ""},
    {start, "Nf3+", "", illegal_msg},
    {start, "e5", "", illegal_msg},
    {start, "Nd2", "", illegal_msg},
    {start, "e9", "", illegal_msg},
    {start, "Zf3", "", unrecognizable_msg},
    {start, "o-o", "", illegal_msg},
    {start, "O-O", "", unrecognizable_msg},
    {start, "0-0", "", illegal_msg},
    {two_knights, "Nd2", "", ambiguous_msg},
    {two_knights, "Nbd2", "Nb1-d2", ""},
    {two_knights, "Nfd2", "Nf3-d2", ""},
    {two_knights, "b1d2", "Nb1-d2", ""},
    {knights_on_a_file, "Nbd2", "", ambiguous_msg},
    {knights_on_a_file, "N1d2", "Nb1-d2", ""},
    {knights_on_a_file, "N3d2", "Nb3-d2", ""},
    {pawn_or_bishop, "bxc3", "Pb2xc3", ""},
    {pawn_or_bishop, "Bxc3", "Be1xc3", ""},
    {bishop_only, "bxc3", "Be1xc3", ""},
    {bishop_only, "bc3", "Be1xc3", ""},
    {bishop_only, "bd2", "Be1-d2", ""},
    {two_pawns, "xe4", "", ambiguous_msg},
    {two_pawns, "dxe4", "Pd3xe4", ""},
    {two_pawns, "fxe4", "Pf3xe4", ""},
    {two_pawns, "d4", "Pd3-d4", ""},
    {two_pawns, "dxd4", "", illegal_msg},
    {promotion, "e8=Q", "Pe7-e8=Q", ""},
    {promotion, "e8=q", "Pe7-e8=Q", ""},
    {promotion, "e8=N", "Pe7-e8=N", ""},
    {promotion, "Pe7-e8=R", "Pe7-e8=R", ""},
    {promotion, "e8Q", "", illegal_msg},
    {promotion, "e8=Z", "", unrecognizable_msg},
    {promotion, "e8", "Pe7-e8=Q", promotion_question, {"q"}},
    {promotion, "e7e8", "Pe7-e8=N", promotion_question, {"n"}},
    {promotion, "e8", "Pe7-e8=R", promotion_question + promotion_question + promotion_question, {"king", "x", "Rook"}},
    {promotion, "e8", "Pe7-e8=B", promotion_question, {"b"}},
    {promotion, "e8", "", promotion_question + illegal_msg, {"p"}},
    {castles, "o-o", "o-o", ""},
    {castles, "o-o-o", "o-o-o", ""},
    {castles, "o-o-ox", "o-o-o", ""},
    {castles, "o-ox", "", illegal_msg},
    {castles, "o-o+", "", illegal_msg},
    {castles, "o", "", illegal_msg},
    {knight_check, "Nf3+", "Ng1-f3", ""},
    {knight_check, "Nf3", "Ng1-f3", ""},
    {knight_check, "Ne2+", "", illegal_msg},
    {scholar, "Qxf7++", "Qh5xf7", ""},
    {scholar, "Qxf7", "Qh5xf7", ""},
    {scholar, "xf7", "", illegal_msg},  // without a piece letter it is a pawn's capture
};

// The text for the position turned top to bottom: ranks r become 9 - r.
std::string mirrored_text(std::string text) {
    for (char& ch : text)
        if (ch >= '1' && ch <= '8') ch = static_cast<char>('9' - (ch - '0'));
    return text;
}

// With the program black the board is turned round; the texts must name the same moves, and
// the opponent's moves read alike.
TEST(Input, ExamplesWithEitherColourAndEitherSide) {
    for (word colour : {1, 2})
        for (bool mirrored : {false, true})
            for (const input_case& c : input_cases) {
                const std::string fen = mirrored ? lab::mirror_fen(c.fen) : c.fen;
                SCOPED_TRACE(fen + " '" + c.text + "' program " + (colour == 1 ? "white" : "black"));
                place_fen(fen, colour);
                const std::string text = mirrored ? mirrored_text(c.text) : c.text;
                const outcome o = read(text.c_str(), c.answers);
                EXPECT_EQ(o.result, *c.move ? input_move : input_no_move);
                EXPECT_EQ(o.move, mirrored ? mirrored_text(c.move) : std::string(c.move));
                EXPECT_EQ(o.printed, c.printed);
            }
}

TEST(Input, SilentWhenAsked) {
    place_fen(start, 1);
    for (const char* text : {"e5", "Zf3", "Nd7"}) {
        textwords(text, cmdline.at(1), console_line);
        testsupport::capture_stdout out;
        word print = 0;
        input(print);
        EXPECT_EQ(retflag, input_no_move) << text;
        EXPECT_EQ(out.text(), "") << text;
    }
}

// The list holds every generated move, illegal ones as 0, with their check flags; the ply's
// list bounds and depth limit are as they were.
TEST(Input, ListsTheLegalMovesAndRestoresThePly) {
    // The knight on c3 is pinned by the bishop (7 moves, all illegal); the queen has 17 moves,
    // 5 of them checks (d8, d7, a4, e2, h5); the king has 4.
    place_fen("4k3/8/8/8/1b6/2N5/8/3QK3 w - -", 1);
    lstart(1) = 5;
    lend(1) = 9;
    plylim = 7;
    textwords("Qd8+", cmdline.at(1), console_line);
    word print = 0;
    input(print);
    EXPECT_EQ(retflag, input_move);
    EXPECT_EQ(mfrom, square("d1", 1));
    EXPECT_EQ(lstart(1), 5);
    EXPECT_EQ(lend(1), 9);
    EXPECT_EQ(plylim, 7);
    EXPECT_EQ(incount, 28);
    word ruled_out = 0, checks = 0;
    for (long k = 1; k <= incount; ++k) {
        ruled_out += inlist(k) == 0;
        checks += inchkmv(k);
    }
    EXPECT_EQ(ruled_out, 7);
    EXPECT_EQ(checks, 5);
}

// At ply 2 the en-passant rule looks at the program's last game move, not at the ply-1 words.
TEST(Input, OpponentEnPassantSeesTheProgramsLastMove) {
    for (word colour : {1, 2}) {
        // The program's pawn has just gone e2-e4 (or e7-e5 when it is black).
        const char* fen = colour == 1 ? "4k3/8/8/8/3pP3/8/8/4K3 b - e3" : "4k3/8/8/3pP3/8/8/8/4K3 w - d6";
        place_fen(fen, colour);
        ASSERT_EQ(ply, 2);
        pfrom(1) = 0;
        pto(1) = 0;
        const char* text = colour == 1 ? "dxe3" : "exd6";
        const outcome o = read(text);
        EXPECT_EQ(o.result, input_move) << text;
        EXPECT_EQ(mtype, 3);
        EXPECT_EQ(pfrom(1), 0);
        EXPECT_EQ(pto(1), 0);
    }
}

}  // namespace
}  // namespace dv
