/*
 * Checks the attack, check and legality tests against positions with known answers, where -1 means
 * yes and 0 means no. Single squares are put to attack first; a table of moves then drives givchk
 * and ilegal, and a table of positions in check holds ilegal_in_check, fed by check_answers,
 * against ilegal. Each table row runs four times, as written and mirrored, with both colours for
 * the program, so an error tied to one orientation or sign shows. A position must be placed before
 * its moves are unpacked into the shared move variables that the legality tests work from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/game/side_switch.h"
#include "core/areas/engcom.h"
#include "core/board/attack.h"
#include "core/game/move_text.h"
#include "lab/fen.h"
#include "lab/play.h"

namespace dv {
namespace {

using lab::find_move;
using lab::generate;
using lab::mirror_fen;
using lab::place_fen;
using lab::square;

TEST(Attack, StartPosition) {
    place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    // With the program white, the tens digit is the rank plus one and the units digit runs from 2
    // on the h-file to 9 on the a-file, so 44 is f3, 54 is f4 and 74 is f6.
    word program = 1, none = 0, opponent = -1, sq44 = 44, sq54 = 54, sq74 = 74;
    EXPECT_EQ(attack(program, sq44), -1);  // the pawns on 33 and 35 and the knight on 23
    EXPECT_EQ(attack(program, sq54), 0);
    EXPECT_EQ(attack(none, sq44), -1);  // sg 0 is the program
    EXPECT_EQ(attack(opponent, sq44), 0);
    EXPECT_EQ(attack(opponent, sq74), -1);
}

TEST(Attack, PawnsAttackDiagonallyForwardOnly) {
    for (word colour : {1, 2}) {
        place_fen("4k3/8/8/8/8/8/4P3/4K3 w - -", colour);
        // The sign names the attacking side by its owner, 1 for the program and -1 for the
        // opponent, so White is -1 when the program plays black.
        word white = colour == 1 ? 1 : -1, black = -white;
        word e3 = square("e3", colour), d3 = square("d3", colour), f3 = square("f3", colour);
        word d1 = square("d1", colour), e7 = square("e7", colour), a5 = square("a5", colour);
        // The square straight ahead of the pawn: the pawn can step there but does not attack it,
        // and the king on e1 is two ranks away.
        EXPECT_EQ(attack(white, e3), 0);
        EXPECT_EQ(attack(white, d3), -1);
        EXPECT_EQ(attack(white, f3), -1);
        EXPECT_EQ(attack(white, d1), -1);  // the king
        EXPECT_EQ(attack(black, e7), -1);
        EXPECT_EQ(attack(black, a5), 0);
    }
}

// One move of the side to move at the root: the answers of givchk and ilegal for it.
struct move_case {
    const char* name;
    const char* fen;
    const char* from;  // "" with castling
    const char* to;
    // 0 is an ordinary move, 1 short and 2 long castling, 3 en passant; 4, 6 and 7 promote to
    // knight, rook and queen.
    word type;
    word checks;
    word illegal;
};

// White is to move in each row. En passant needs its own rows because two pawns leave one rank at
// once: with Ka5, pawns on d5 and e5 and a rook on h5, e5xd6 empties the rank between rook and
// king, so the move is illegal although each pawn alone would still have blocked the line.
const move_case moves[] = {
    {"takes the checking piece", "4k3/8/8/8/8/8/4q3/4K3 w - -", "e1", "e2", 0, 0, 0},
    {"steps along the checking line", "4k3/4r3/8/8/8/8/8/4K3 w - -", "e1", "e2", 0, 0, -1},
    {"pinned piece leaves the line", "4k3/4r3/8/8/8/8/4N3/4K3 w - -", "e2", "c3", 0, 0, -1},
    {"pinned piece takes the pinner", "7k/8/4r3/8/8/4R3/8/4K3 w - -", "e3", "e6", 0, 0, 0},
    {"pinned piece leaves the file", "7k/8/4r3/8/8/4R3/8/4K3 w - -", "e3", "d3", 0, 0, -1},
    {"rook takes and checks on the file", "4k3/8/8/8/8/8/4r3/4R1K1 w - -", "e1", "e2", 0, -1, 0},
    {"king steps next to the enemy king", "8/8/8/8/8/2k5/8/K7 w - -", "a1", "b2", 0, -1, -1},
    {"direct check", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1", "a8", 0, -1, 0},
    {"discovered check", "4k3/8/8/8/8/8/4N3/4R1K1 w - -", "e2", "c3", 0, -1, 0},
    {"quiet move", "4k3/8/8/8/8/8/8/R3K3 w - -", "a1", "a2", 0, 0, 0},
    {"en passant opens the row", "8/8/8/K2pP2r/8/8/8/7k w - d6", "e5", "d6", 3, 0, -1},
    {"en passant", "8/8/8/3pP3/8/8/8/K6k w - d6", "e5", "d6", 3, 0, 0},
    {"en passant gives check", "8/2k5/8/3pP3/8/8/8/K7 w - d6", "e5", "d6", 3, -1, 0},
    {"en passant opens a line to the enemy king", "7k/8/8/3pP3/2B5/8/8/K7 w - d6", "e5", "d6", 3, 0, 0},
    {"en passant uncovers a check", "8/8/8/k2pP2R/8/8/8/K7 w - d6", "e5", "d6", 3, -1, 0},
    {"knight promotion checks", "8/1P6/2k5/8/8/8/8/K7 w - -", "b7", "b8", 4, -1, 0},
    {"queen promotion without check", "8/1P4k1/8/8/8/8/8/K7 w - -", "b7", "b8", 7, 0, 0},
    {"queen promotion checks along the row", "6k1/P7/8/8/8/8/8/K7 w - -", "a7", "a8", 7, -1, 0},
    {"queen promotion blocked on the row", "1n4k1/P7/8/8/8/8/8/K7 w - -", "a7", "a8", 7, 0, 0},
    {"rook promotion takes and checks", "1n4k1/P7/8/8/8/8/8/K7 w - -", "a7", "b8", 6, -1, 0},
    {"promotion leaves the king open", "8/KP5r/8/8/8/8/8/7k w - -", "b7", "b8", 7, 0, -1},
    {"promotion takes the pinner", "1r5k/P7/8/8/8/8/8/1K6 w - -", "a7", "b8", 5, 0, 0},
    {"castling into check", "4k1r1/8/8/8/8/8/8/4K2R w K -", "", "", 1, 0, -1},
    {"castling gives check with the rook", "5k2/8/8/8/8/8/8/4K2R w K -", "", "", 1, -1, 0},
    {"long castling gives check", "3k4/8/8/8/8/8/8/R3K3 w Q -", "", "", 2, -1, 0},
    {"long castling", "k7/8/8/8/8/8/8/R3K3 w Q -", "", "", 2, 0, 0},
    {"long castling onto an attacked square", "k1r5/8/8/8/8/8/8/R3K3 w Q -", "", "", 2, 0, -1},
};

TEST(Attack, GivesCheckAndLeavesKingAttacked) {
    for (const auto& c : moves)
        for (bool mirrored : {false, true})
            for (word colour : {1, 2}) {
                const std::string fen = mirrored ? mirror_fen(c.fen) : c.fen;
                auto flip = [&](std::string sq) {
                    // The square names must follow the mirrored position: rank r becomes 9 - r, so
                    // e2 turns into e7, while the file stays. The empty names of castling have no
                    // rank to change.
                    if (mirrored && !sq.empty()) sq[1] = static_cast<char>('1' + ('8' - sq[1]));
                    return sq;
                };
                place_fen(fen, colour);
                plylim = maxply;
                const std::string from = flip(c.from), to = flip(c.to);
                const word f = from.empty() ? 0 : square(from, colour), t = to.empty() ? 0 : square(to, colour);
                // Castling is tested as such even where the generator, which looks at the
                // squares the king crosses, would not offer it.
                const word m = c.type == 1 || c.type == 2 ? c.type << 14 : find_move(f, t, c.type);
                // A zero word would leave no move to judge, so the test stops here. Castling words
                // are 16384 or 32768 and pass without asking the generator.
                ASSERT_NE(m, 0) << c.name << " " << fen << " colour " << colour;
                // givchk and ilegal are given only the side, so the move reaches them through
                // shared variables: extrct returns the from square and sets the others, such as
                // mto.
                mfrom = extrct(m);
                // Copied before both calls, so one comparison at the end covers what either of
                // them might leave changed.
                const posblk_t before = engcom.posblk;
                EXPECT_EQ(givchk(side), c.checks) << c.name << " " << fen << " colour " << colour;
                EXPECT_EQ(ilegal(side), c.illegal) << c.name << " " << fen << " colour " << colour;
                EXPECT_EQ(chkwork(1), side);
                EXPECT_EQ(chkwork(2), sign);
                // The tests put every patched entry and the king square back.
                EXPECT_TRUE(std::equal(before.plsq.v, before.plsq.v + 33, plsq.ref().v));
                EXPECT_TRUE(std::equal(before.pltype.v, before.pltype.v + 33, pltype.ref().v));
                EXPECT_EQ(before.ksq(1), ksq(1));
                EXPECT_EQ(before.ksq(2), ksq(2));
            }
}

// Positions in check, the side to move's legal replies counted by hand.
struct check_case {
    const char* name;
    const char* fen;
    int legal;
};

// In the first row the rook on e8 and the knight on d3 both give check, which leaves Kd1, Kd2 and
// Kf1. In the third, axb4, Nc3, Nd2, Kd1, Kf1 and Kf2 make six; the rook could reach d2 but is
// pinned on the e-file. In the last, Black has seven king moves, Kxd4 among them, and exd3.
const check_case checks[] = {
    {"double check: only the king moves", "4r2k/8/8/8/8/3n4/8/R3K2B w - -", 3},
    {"knight check: no block", "4k3/8/8/8/8/5n2/8/4K2R w - -", 4},
    {"bishop check: blocks, a capture, a pinned rook", "4r2k/8/8/8/1b6/P7/4R3/1N2K3 w - -", 6},
    {"pawn check taken en passant", "8/8/8/4k3/3Pp3/8/8/4K3 b - d3", 8},
};

TEST(Attack, CheckAnswersAgreeWithTheFullLegalityTest) {
    for (const auto& c : checks)
        for (bool mirrored : {false, true})
            for (word colour : {1, 2}) {
                const std::string fen = mirrored ? mirror_fen(c.fen) : c.fen;
                place_fen(fen, colour);
                plylim = maxply;
                // Guards the table itself: a row whose king is not attacked would not exercise the
                // answers to a check.
                ASSERT_NE(attack(-sign, ksq(side)), 0) << c.name;
                // Depends on the position and not on the move, so one value serves the whole move
                // list.
                const std::uint64_t answers = check_answers(side);
                int legal = 0;
                for (const word m : generate()) {
                    mfrom = extrct(m);
                    const word full = ilegal(side);
                    EXPECT_EQ(ilegal_in_check(side, answers), full) << c.name << " move " << m << " colour " << colour;
                    if (full == 0) ++legal;
                }
                // The hand count catches an error that both legality tests share, which comparing
                // them with each other would miss.
                EXPECT_EQ(legal, c.legal) << c.name << " " << fen << " colour " << colour;
            }
}

TEST(Attack, CheckAnswersWithoutACheckLeaveEveryMoveToTheFullTest) {
    place_fen("4k3/8/8/8/8/8/8/R3K3 w - -", 1);
    // All 64 bits set is the value for a king that is not in check.
    EXPECT_EQ(check_answers(side), ~std::uint64_t{0});
}

}  // namespace
}  // namespace dv
