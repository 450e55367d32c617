/*
 * Exercises what happens around a move on the game board: drawing by lack of material, counting
 * repetitions, playing and taking back a move, keeping castling rights, and setting the draw score
 * from the opponent's rating. The routines take no arguments; they share global areas, so every
 * test first places a position and then fills in the move, the ply and the history length by hand.
 * Playing a move saves the old state, and restore or the fifty-move step must come after it. Many
 * cases run for both program colours, because squares and piece signs are seen from the program's
 * side.
 */
#include "console/game/game_move.h"
#include "console/game/castsv2.h"
#include "console/game/draw_claims.h"

#include <gtest/gtest.h>

#include <string>

#include "console/game/ratings.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "lab/fen.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/temp_dir.h"

namespace dv {
namespace {

using lab::place_fen;
using lab::square;

// The move from `from` to `to` (named as on the board) in curmove, for a program of `colour`.
void set_move(std::string_view from, std::string_view to, word piece, word captured, word colour, word type = 0) {
    mfrom = square(from, colour);
    mto = square(to, colour);
    mpiece = piece;
    mcapt = captured;
    mtype = type;
    // Types from 4 up are promotions and the piece is the type less 2, so type 7 promotes to piece
    // 5.
    mpromo = type >= 4 ? type - 2 : 0;
}

// A game move of the opponent (ply 2) or of the program (ply 1).
void at_ply(word p) {
    ply = side = p;
    // The sign goes with the mover: positive for the program at ply 1, negative for the opponent
    // at ply 2.
    sign = p == 1 ? 1 : -1;
}

struct material_case {
    const char* fen;
    word draw;
};

class DrawByMaterial : public testing::TestWithParam<material_case> {};

TEST_P(DrawByMaterial, NeitherSideCanMate) {
    for (word colour : {1, 2}) {
        place_fen(GetParam().fen, colour);
        // Preset so that a result left over from the previous round cannot pass for a fresh one.
        retflag = 7;
        drawmt();
        EXPECT_EQ(retflag, GetParam().draw != 0 ? no_mating_material : mating_material) << GetParam().fen << " colour " << colour;
    }
}

// Two knights, or one minor piece on each side, count as a draw even though a mate could arise
// with the loser's help. A third knight, a bishop with a second minor piece, or a single pawn,
// rook or queen is enough to play on.
INSTANTIATE_TEST_SUITE_P(Endings, DrawByMaterial,
                         testing::Values(material_case{"8/8/4k3/8/8/3K4/8/8 w - -", 1},  // kings alone
                                         material_case{"8/3b4/4k3/8/8/3K4/4B3/8 w - -",
                                                       1},  // bishops of one square colour
                                         material_case{"8/2b5/4k3/8/8/3K4/4B3/8 w - -", 1},  // and of both
                                         material_case{"8/8/4k3/8/8/3K4/3NN3/8 w - -", 1},   // two knights
                                         material_case{"8/8/4k3/2n5/8/3K4/4B3/8 w - -", 1},  // knight against bishop
                                         material_case{"8/8/4k3/8/8/3K4/3NB3/8 w - -", 0},   // bishop and knight
                                         material_case{"8/8/4k3/8/8/3K4/3BB3/8 w - -", 0},   // two bishops
                                         material_case{"8/8/4k3/8/8/3K4/2NNN3/8 w - -", 0},  // three knights
                                         material_case{"8/8/4k3/8/8/3K4/3P4/8 w - -", 0},    // a pawn
                                         material_case{"8/8/4k3/8/8/3K4/8/4r3 w - -", 0},    // a rook
                                         material_case{"8/8/4k3/8/8/3K4/8/4q3 w - -", 0}));  // a queen

// Position 5 is the current one, so only 3 and 1 have the same side to move. Both match, which
// with the current position makes three. The routine also stores the current hash in the list and
// notes the indices of the earlier matches.
TEST(Repetition, ThirdOccurrenceWithTheSameSideToMove) {
    place_fen("8/8/4k3/8/8/3K4/8/8 w - -", 1);
    const std::uint64_t x = 0x1234, y = 0x5678;
    hash = x;
    replist(1) = x;  // same side to move as position 5
    replist(2) = x;  // the other side to move: not counted
    replist(3) = x;
    replist(4) = y;
    hlen = 5;
    EXPECT_EQ(repcnt(), 3);
    EXPECT_EQ(replist(5), x);
    EXPECT_EQ(repidx(1), 1);
    EXPECT_EQ(repidx(2), 3);

    // A fourth occurrence is counted; only the first two are recorded.
    repidx(1) = repidx(2) = 0;
    replist(5) = x;
    replist(6) = y;
    // Positions 1, 3 and 5 match and 7 is the current one: four. The indices were cleared above,
    // so 1 and 3 must have been written again and 5 left out.
    hlen = 7;
    EXPECT_EQ(repcnt(), 4);
    EXPECT_EQ(repidx(1), 1);
    EXPECT_EQ(repidx(2), 3);
}

TEST(Repetition, EarlyPositionsAndTheOtherSideDoNotCount) {
    place_fen("8/8/4k3/8/8/3K4/8/8 w - -", 1);
    hash = 99;
    // Every entry matches, so a count above 1 could only come from reading an entry that should be
    // skipped. With a length of 1 or 2 there is no earlier position with the same side to move.
    replist.fill(99);
    for (word n : {1, 2}) {
        hlen = n;
        EXPECT_EQ(repcnt(), 1) << n;
    }
    hlen = 4;  // positions 1 and 3 have the other side to move
    // Position 2 is the only earlier one that could count at length 4. With it cleared, the
    // matches at 1 and 3 must be ignored.
    replist(2) = 0;
    EXPECT_EQ(repcnt(), 1);
}

// The colour is the program's, and p tells whether the program (1) or the opponent (2) moves.
// White moves in every row of the table, so colour and p are equal there.
struct irreversible_case {
    const char* name;
    const char* fen;
    word colour;
    word p;  // ply of the mover
    const char *from, *to;
    word piece, captured, type;
    bool resets;
};

class FiftyMoveCount : public testing::TestWithParam<irreversible_case> {};

// Two steps are checked. For a pawn move playmv turns a count of 9 into 0 but keeps 9 in fiftysv,
// and fifty then clears that too. For a quiet knight move both stay at 9 throughout.
TEST_P(FiftyMoveCount, IrreversibleMovesResetIt) {
    const auto& c = GetParam();
    place_fen(c.fen, c.colour);
    at_ply(c.p);
    set_move(c.from, c.to, c.piece, c.captured, c.colour, c.type);
    if (c.type == 1 || c.type == 2) mfrom = mto = mpiece = 0;  // castling is its type alone
    hlen = 9;
    playmv();
    EXPECT_EQ(hlen, c.resets ? 0 : 9) << c.name;
    EXPECT_EQ(fiftysv, 9) << c.name;
    // The game loop calls fifty right after: an irreversible move leaves both at 0.
    fifty();
    EXPECT_EQ(hlen, c.resets ? 0 : 9) << c.name;
    EXPECT_EQ(fiftysv, c.resets ? 0 : 9) << c.name;
}

constexpr const char* castles = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq -";
// King and rooks stand as in castles, so for their moves the castling rights make the difference
// between keeping and resetting the count. The extra knight serves the knight case.
constexpr const char* no_rights = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K1NR w - -";

INSTANTIATE_TEST_SUITE_P(
    Moves, FiftyMoveCount,
    testing::Values(irreversible_case{"knight", no_rights, 1, 1, "g1", "f3", 2, 0, 0, false},
                    irreversible_case{"king without rights", no_rights, 1, 1, "e1", "f1", 6, 0, 0, false},
                    irreversible_case{"rook without rights", no_rights, 2, 2, "a1", "b1", 4, 0, 0, false},
                    irreversible_case{"pawn", no_rights, 1, 1, "e2", "e4", 1, 0, 0, true},
                    irreversible_case{"knight beside a pawn", "4k3/8/8/3p4/4N3/8/8/4K3 w - -", 1, 1, "e4", "d6", 2, 0,
                                      0, false},
                    irreversible_case{"knight takes", "4k3/8/8/3p4/8/4N3/8/4K3 w - -", 1, 1, "e3", "d5", 2, 1, 0, true},
                    irreversible_case{"promotion", "4k3/P7/8/8/8/8/8/4K3 w - -", 2, 2, "a7", "a8", 1, 0, 7, true},
                    irreversible_case{"castling", castles, 1, 1, "e1", "g1", 6, 0, 1, true},
                    irreversible_case{"king loses its rights", castles, 2, 2, "e1", "f1", 6, 0, 0, true},
                    irreversible_case{"rook loses a right", castles, 1, 1, "h1", "g1", 4, 0, 0, true}),
    [](const auto& test_case) {
        // Test names may hold only letters, digits and underscores, so the blanks in the case
        // names are replaced.
        std::string n = test_case.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(GameMove, PlayAndRestoreACapture) {
    for (word colour : {1, 2}) {
        place_fen("r3k2r/ppp2ppp/8/3p4/4P3/8/PPP2PPP/R3K2R w KQkq -", colour);
        const word p = colour == 1 ? 1 : 2;  // white captures
        at_ply(p);
        // All entries differ, so one that comes back at the wrong index is noticed as well as one
        // that is lost.
        for (long k = 1; k <= 150; ++k) replist(k) = 1000 + static_cast<std::uint64_t>(k);
        hlen = 6;
        // These are copies, not references, so they keep the old values while playmv and restore
        // work on the globals.
        const auto board_before = board.ref();
        const auto hash_before = hash.ref(), pawns_before = pawnkey.ref();
        const word rights1 = castrt(1), rights2 = castrt(2);
        const auto replist_before = replist.ref();
        set_move("e4", "d5", 1, 1, colour);
        playmv();
        // The program's pieces are positive and the opponent's negative, so the same white pawn is
        // 1 or -1 depending on the program's colour.
        EXPECT_EQ(board(square("d5", colour)), colour == 1 ? 1 : -1);
        EXPECT_NE(hash, hash_before);
        EXPECT_EQ(hlen, 0);
        // Playing the move also saves both sides' castling rights, in entries 11 and 12, as they
        // were before it.
        EXPECT_EQ(rootpos(11), rights1);
        EXPECT_EQ(rootpos(12), rights2);

        replist(1) = 0;  // a later search writes over the list
        // The captured pawn is given with its sign, opposite to the mover's, so that restore can
        // put it back as a piece of the right side.
        capt(p) = colour == 1 ? -1 : 1;
        restore();
        for (long s = 1; s <= 120; ++s) EXPECT_EQ(board(s), board_before(s)) << s;
        EXPECT_EQ(hash, hash_before);
        EXPECT_EQ(pawnkey, pawns_before);
        EXPECT_EQ(castrt(1), rights1);
        EXPECT_EQ(castrt(2), rights2);
        for (long k = 1; k <= 150; ++k) EXPECT_EQ(replist(k), replist_before(k)) << k;
        EXPECT_EQ(hlen, 6);
    }
}

TEST(GameMove, TheMoversRightsBecomeTheGamePosition) {
    place_fen(castles, 1);
    at_ply(1);
    // The move type is left at 0: this is a plain king step, not castling, and it still costs the
    // mover both rights (3 becomes 0) while the other side keeps its 3.
    set_move("e1", "f1", 6, 0, 1);
    playmv();
    EXPECT_EQ(castrt(1), 0);
    EXPECT_EQ(castrt(2), 3);
    // castsv and castrs: the rights saved before a search, and put back.
    castsv();
    EXPECT_EQ(rootpos(11), 0);
    EXPECT_EQ(rootpos(12), 3);
    // Both rights are overwritten with a value that neither side had, so the checks pass only if
    // castrs really reads the saved pair.
    castrt(1) = castrt(2) = 1;
    castrs();
    EXPECT_EQ(castrt(1), 0);
    EXPECT_EQ(castrt(2), 3);
    castrt(1) = 2;
    castsv2();
    EXPECT_EQ(rootpos(11), 2);
}

class Ratings : public testing::Test {
protected:
    void SetUp() override {
        reset_units();
        place_fen("8/8/4k3/8/8/3K4/8/8 w - -", 1);
        open_unit(game_log, "log");
    }
    void TearDown() override { reset_units(); }

    // The command reads its text from the shared command line, so that is filled before the call.
    std::string run(std::string_view line) {
        textwords(line, cmdline.at(1), console_line);
        testsupport::capture_stdout out;
        srcmnd();
        return out.text();
    }
    testsupport::temp_dir dir_;
};

// The score is in thousandths of a pawn and moves by 5 for each rating point: 2200 is 300 below
// 2500 and gives -1500, 2600 is 100 above and gives 500.
TEST_F(Ratings, TheOpponentsRatingSetsTheDrawScore) {
    EXPECT_EQ(run("sr 2200"), " vimbo: 2500   opponent: 2200\n draw is  -1.5 pawns.\n");
    EXPECT_EQ(opprate, 2200);
    EXPECT_EQ(drawscore, -1500);
    EXPECT_EQ(run("sr=2600"), " vimbo: 2500   opponent: 2600\n draw is   0.5 pawns.\n");
    EXPECT_EQ(drawscore, 500);
}

// The loop does not reset anything between lines, so one that changed the rating would also spoil
// the next. The draw score stays 0 although the ratings differ by 500, because it is worked out
// only when a new rating is accepted.
TEST_F(Ratings, SrdOrNoNumberOnlyShows) {
    for (const char* line : {"srd 1800", "sr 0", "sr"}) {
        EXPECT_EQ(run(line), " vimbo: 2500   opponent: 2000\n draw is   0.0 pawns.\n") << line;
        EXPECT_EQ(opprate, 2000);
        EXPECT_EQ(drawscore, 0);
    }
}

}  // namespace
}  // namespace dv
