#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "core/engreset.h"
#include "core/eval/develop.h"
#include "core/eval/scoreprm.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/temp_dir.h"

namespace dv {
namespace {

using lab::find_move;
using lab::mirror_fen;
using lab::play;
using lab::square;

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The game log on a file of a scratch directory.
class Position : public ::testing::Test {
protected:
    void SetUp() override { log_to_file(); }
    void TearDown() override { close_unit(game_log); }

    // What the game log holds so far (each statement reaches the file when it ends).
    static std::string log() {
        std::ifstream in("log");
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }

    // The reset closes every unit: the game log starts again on an empty file.
    static void log_to_file() {
        close_unit(game_log);
        std::filesystem::remove("log");
        open_unit(game_log, "log");
    }

    static void place_fen(std::string_view fen, word colour) {
        lab::place_fen(fen, colour);
        log_to_file();
    }

    // The areas as the program has them at start-up, the parameters numbered by themselves.
    static void start(word colour, word flag) {
        engreset();
        reset_io();
        log_to_file();
        evalcom = evalcom_t{};
        for (long n = 1; n <= 200; ++n) scoreprm(n) = n;
        mycolor = colour;
        initkey();
        newbrd(flag);
        side = sign = 1;  // newbrd leaves the side to move and the root list to its callers
        lstart(1) = 1;
        plylim = maxply;
    }

    testsupport::temp_dir dir_;
};

TEST_F(Position, NewbrdBoard) {
    for (word colour : {1, 2}) {
        start(colour, 1);
        for (long s = 1; s <= 120; ++s) {
            const long r = s / 10, c = s % 10;
            const bool real = r >= 2 && r <= 9 && c >= 2 && c <= 9;
            if (!real) {
                EXPECT_EQ(board(s), 99) << s;
            } else if (r >= 4 && r <= 7) {
                EXPECT_EQ(board(s), 0) << s;
            }
        }
        EXPECT_EQ(board(25), colour == 1 ? 6 : 5);
        EXPECT_EQ(board(26), colour == 1 ? 5 : 6);
        EXPECT_EQ(board(95), colour == 1 ? -6 : -5);
        EXPECT_EQ(board(96), colour == 1 ? -5 : -6);
        const word back[8] = {4, 2, 3, 0, 0, 3, 2, 4};  // columns 5 and 6: king and queen, above
        for (long c = 2; c <= 9; ++c) {
            if (back[c - 2] != 0) {
                EXPECT_EQ(board(20 + c), back[c - 2]);
                EXPECT_EQ(board(90 + c), -back[c - 2]);
            }
            EXPECT_EQ(board(30 + c), 1);
            EXPECT_EQ(board(80 + c), -1);
        }
        EXPECT_EQ(castrt(1), 3);
        EXPECT_EQ(castrt(2), 3);
    }
}

// With the program white the per-file parameters of columns 2..9 are turned to the board's column
// order, once at start-up only.
TEST_F(Position, NewbrdTurnsThePerFileParameters) {
    start(1, 1);
    for (word c = 2; c <= 9; ++c) EXPECT_EQ(scoreprm(pawn_column(c)), pawn_column(11 - c));
    EXPECT_EQ(scoreprm(pawn_column_1), pawn_column_1);
    EXPECT_EQ(scoreprm(pawn_column_10), pawn_column_10);
    word reset = 0;
    newbrd(reset);
    for (word c = 2; c <= 9; ++c) EXPECT_EQ(scoreprm(pawn_column(c)), pawn_column(11 - c));
    start(2, 1);
    for (word c = 2; c <= 9; ++c) EXPECT_EQ(scoreprm(pawn_column(c)), pawn_column(c));
}

TEST_F(Position, StartPositionData) {
    for (word colour : {1, 2}) {
        start(colour, 1);
        EXPECT_EQ(pcmat1, 29);
        EXPECT_EQ(pcmat2, 29);
        EXPECT_EQ(npawn1, 8);
        EXPECT_EQ(npawn2, 8);
        EXPECT_EQ(npawns, 16);
        for (long c = 2; c <= 9; ++c) {
            EXPECT_EQ(pfcnt1(c), 1);
            EXPECT_EQ(pffirst1(c), 3);
            EXPECT_EQ(pflast1(c), 3);
            EXPECT_EQ(pfcnt2(c), 1);
            EXPECT_EQ(pffirst2(c), 8);
            EXPECT_EQ(pflast2(c), 8);
        }
        for (long c : {1, 10}) {  // the sentinel columns
            EXPECT_EQ(pfcnt1(c), 0);
            EXPECT_EQ(pffirst1(c), 100);
            EXPECT_EQ(pflast2(c), 0);
        }
        EXPECT_EQ(pfsum, 2 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9));
        EXPECT_EQ(prsum, 8 * 3 + 8 * 8);
        EXPECT_EQ(hash, 0x0E4EBDF10279090CULL);
        EXPECT_EQ(pawnkey, 0x75E4FA5C0B195464ULL);
        EXPECT_EQ(occupy, 0xFFFF00000000FFFFULL);
        EXPECT_EQ(mscore, 0);
        const word king = colour == 1 ? 25 : 26;
        EXPECT_EQ(ksq(1), king);
        EXPECT_EQ(ksq(2), king + 70);
        EXPECT_EQ(kfile(1), king % 10);
        EXPECT_EQ(krank(1), 2);
        EXPECT_EQ(krank(2), 9);
        EXPECT_EQ(kdist1(king + 70), 8);
        EXPECT_EQ(kdist1(king), 1);
        EXPECT_EQ(kdist2(king + 10), 7);
        EXPECT_EQ(plfirst(1), 1);
        EXPECT_EQ(lastpc(1), 8);
        EXPECT_EQ(pawnfst(1), 9);
        EXPECT_EQ(pllast(1), 16);
        EXPECT_EQ(plfirst(2), 17);
        EXPECT_EQ(lastpc(2), 24);
        EXPECT_EQ(pawnfst(2), 25);
        EXPECT_EQ(pllast(2), 32);
        EXPECT_EQ(dopen, 0);
        EXPECT_EQ(eopen, 0);
    }
    EXPECT_EQ(occurrences(log(), "recognized"), 0u);
}

// Pieces nearest the enemy king first; at equal distance the program's piece on the higher
// square and the opponent's on the lower; then the pawns, most advanced first.
TEST_F(Position, PieceListOrder) {
    place_fen("4k3/8/8/8/2p2p2/3N4/1P3P2/R3K2R w - -", 1);
    // The knight is nearest; the three others are all 7 rows away.
    const word expected1[] = {square("d3", 1), square("a1", 1), square("e1", 1), square("h1", 1)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plsq(1 + i), expected1[i]) << i;
    EXPECT_EQ(lastpc(1), 4);
    EXPECT_EQ(pawnfst(1), 5);
    EXPECT_EQ(plsq(5), square("b2", 1));  // 38 before 34: the higher square first
    EXPECT_EQ(plsq(6), square("f2", 1));
    EXPECT_EQ(pllast(1), 6);
    for (long i = 7; i <= 16; ++i) EXPECT_EQ(plsq(i) + pltype(i), 0);
    // The opponent's lone king: its pawns follow from plfirst + 1.
    EXPECT_EQ(lastpc(2), plfirst(2));
    EXPECT_EQ(pawnfst(2), plfirst(2) + 1);
    EXPECT_EQ(plsq(17), square("e8", 1));
    EXPECT_EQ(plsq(18), square("f4", 1));  // 54 before 57 for the opponent: the lower first
    EXPECT_EQ(plsq(19), square("c4", 1));
    EXPECT_EQ(pllast(2), 19);
    for (long i : {1, 2, 3, 4, 5, 6, 17, 18, 19}) EXPECT_EQ(pindex(plsq(i)), i);
}

TEST_F(Position, MatingTableOfTheBishopsColour) {
    struct mate_case {
        const char* fen;
        word table;  // 1 kbnka, 2 kbnkb, 0 unchanged
    };
    // With the program white, square 22 is h1.
    const mate_case cases[] = {
        {"4k3/8/8/8/8/8/8/4KBN1 w - -", 1},                                       // f1 = 24: 4 + 2 even
        {"4k3/8/8/8/8/8/8/4KNB1 w - -", 2},                                       // g1 = 23
        {"4kbn1/8/8/8/8/8/8/4K3 w - -", 2},                                       // f8 = 94 for the opponent
        {"4k3/8/8/8/8/8/8/4KR2 w - -", 0},  {"4k3/8/8/8/8/8/P7/4KBN1 w - -", 0},  // pawns on the board
    };
    for (const auto& c : cases) {
        place_fen(c.fen, 1);
        kbnka.fill(1);
        kbnkb.fill(2);
        mattab.fill(7);
        locate();
        const word expected = c.table == 0 ? 7 : c.table;
        for (long s = 1; s <= 100; ++s) ASSERT_EQ(mattab(s), expected) << c.fen << " " << s;
    }
}

TEST_F(Position, OpeningRecognition) {
    start(1, 1);
    statlvl = 4;
    auto out = std::make_unique<testsupport::capture_stdout>();
    play(find_move(36, 56));  // d2-d4
    locate();
    locate();
    EXPECT_EQ(dopen, 2);
    play(find_move(85, 65));  // e7-e5
    play(find_move(35, 55));  // e2-e4
    locate();
    EXPECT_EQ(eopen, 1);
    EXPECT_EQ(dopen, 0);
    locate();
    EXPECT_EQ(eopen, 2);
    EXPECT_EQ(dopen, 0);
    const std::string console = out->text(), game_log = log();
    out.reset();
    for (const auto& text : {console, game_log}) {
        EXPECT_EQ(occurrences(text, " d4 opening recognized.\n"), 1u);
        EXPECT_EQ(occurrences(text, " e4 opening recognized.\n"), 1u);
        EXPECT_LT(text.find("d4 opening"), text.find("e4 opening"));
    }
}

TEST_F(Position, OpeningRecognitionOfTheProgramBlack) {
    start(2, 1);
    statlvl = 3;  // the log only
    std::string console;
    {
        testsupport::capture_stdout out;
        play(find_move(35, 55));  // d7-d5 on the program's board
        locate();
        console = out.text();
    }
    EXPECT_EQ(dopen, 1);
    EXPECT_EQ(console, "");
    EXPECT_EQ(occurrences(log(), " d4 opening recognized.\n"), 1u);
}

// The development score is built from undeveloped_piece, early_queen and blocked_centre_pawn; set
// to 1, 10000 and 100 here so that the count of each can be read off the sum.
word development_of(const std::string& fen, word colour, word opening) {
    lab::place_fen(fen, colour);
    scoreprm(undeveloped_piece) = 1;
    scoreprm(early_queen) = 10000;
    scoreprm(blocked_centre_pawn) = 100;
    dopen = opening;
    pscore = 0;
    develop();
    EXPECT_EQ(pscore, devsum);
    return devsum;
}

TEST_F(Position, DevelopmentScore) {
    struct develop_case {
        const char* fen;
        word opening;
        word score;
    };
    const develop_case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0, -24},     // four minors home, two bishops shut in
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq -", 0, -10024},  // and the queen gone
        {"rnbqkbnr/pppppppp/8/8/8/2N2N2/PPPPPPPP/R1BQKB1R w KQkq -", 0, -22},
        {"rnbqkbnr/pppppppp/8/8/8/2NBBN2/PPPPPPPP/R2QK2R w KQkq -", 0, -200},   // d2 and e2 blocked
        {"rnbqkbnr/pppppppp/8/8/8/2N2N2/PP1PPPPP/R1BQKB1R w KQkq -", 1, -22},   // c-pawn gone
        {"rnbqkbnr/pppppppp/8/8/8/2N2N2/PPPPPPPP/R1BQKB1R w KQkq -", 1, -232},  // c3 knight blocks c2
        {"4k3/8/8/8/8/8/8/4K3 w - -", 1, 0},
    };
    for (const auto& c : cases)
        for (word colour : {1, 2}) {
            // The same squares of the program's board serve whichever colour it plays.
            const std::string fen = colour == 1 ? c.fen : mirror_fen(c.fen);
            EXPECT_EQ(development_of(fen, colour, c.opening), c.score) << fen << " colour " << colour;
        }
}

TEST_F(Position, DevelopingRootMoveEarnsABonus) {
    struct root_case {
        word piece, from, to;
        bool bonus;
    };
    const root_case cases[] = {
        {2, 28, 47, true}, {2, 23, 44, true}, {2, 28, 49, false}, {2, 23, 42, false},
        {3, 27, 45, true}, {3, 24, 42, true}, {5, 26, 47, false}, {2, 47, 64, false},
    };
    for (const auto& c : cases) {
        place_fen("4k3/8/8/8/8/8/8/4K3 w - -", 1);
        scoreprm(undeveloped_piece) = 7;
        pathmv(1, pid) = c.piece * (1 << 20) + c.to * 128 + c.from;
        pscore = 0;
        develop();
        EXPECT_EQ(devsum, 0);
        EXPECT_EQ(pscore, c.bonus ? 35 : 0) << c.piece << " " << c.from << "-" << c.to;
    }
}

TEST_F(Position, DevelopmentCompletedWhileTheCounterIsOne) {
    place_fen("4k3/8/8/8/8/8/8/4K3 w - -", 1);  // nothing to develop
    const std::string message = "\n development completed.\n\n";
    const std::size_t logged = occurrences(log(), message);
    statlvl = 4;
    devdone = 0;
    std::string console;
    {
        testsupport::capture_stdout out;
        locate();
        locate();
        console = out.text();
    }
    EXPECT_EQ(devdone, 2);
    EXPECT_EQ(occurrences(console, message), 1u);
    EXPECT_EQ(occurrences(log(), message), logged + 1);
}

TEST_F(Position, LocateKeepsThePly) {
    place_fen("4k3/8/8/8/8/8/8/4K3 w - -", 1);
    ply = 7;
    locate();
    EXPECT_EQ(ply, 7);
}

}  // namespace
}  // namespace dv
