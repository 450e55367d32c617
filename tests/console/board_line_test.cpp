/*
 * Checks the one-line board text that genfen writes and the change of sides that flip makes on the
 * command "pl". Both work on global areas, so each test first sets up a position, with colour 1
 * for white and 2 for black as the program's side. The switch tests share a fixture, put a command
 * line in place, call flip and compare the globals with a snapshot or with expected values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/game/board_line.h"
#include "console/game/side_switch.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "lab/fen.h"
#include "tests/console_support/console_command.h"
#include "tests/console_support/console_text.h"
#include "tests/support/position_check.h"

namespace dv {
namespace {

using lab::place_fen;
using lab::square;
using testsupport::set_cmdline;
using testsupport::words_text;

std::string board_line() {
    genfen(movetext);
    return words_text(movetext);
}

struct written_case {
    const char* fen;
    word colour;
    const char* line;
};

TEST(Genfen, WritesPlacementSideLetterAndBothCastlingGroups) {
    // Empty squares at the end of a rank are dropped: 4P3 becomes 4P, and an empty rank leaves
    // nothing between its slashes. The program's own castling group comes first, so colour 1 gives
    // "KQ kq" and colour 2 "kq KQ".
    const written_case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1, "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ w KQ kq"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 2, "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ b kq KQ"},
        // After e2-e4: no en-passant field, and the side letter is the program's colour.
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", 1,
         "rnbqkbnr/pppppppp///4P//PPPP1PPP/RNBQKBNR/ w KQ kq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kq -", 2, "r3k2r///////R3K2R/ b q K"},
        {"4k3/8/8/8/8/8/8/4K3 w - -", 1, "4k///////4K/ w"},
    };
    for (const auto& c : cases) {
        place_fen(c.fen, c.colour);
        EXPECT_EQ(board_line(), c.line) << c.fen << " colour " << c.colour;
    }
}

TEST(Genfen, LeavesTheBoardAsItWas) {
    place_fen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ -", 1);
    // This must be a copy: a reference would compare the block with itself.
    const posblk_t before = engcom.posblk;
    board_line();
    EXPECT_EQ(testsupport::posblk_diff(before, engcom.posblk), "");
}

// A snapshot of everything the side switch exchanges.
struct sides {
    posblk_t pos;
    replist_t rep;
    word colour, rights1, rights2, moves1, moves2, clock1, clock2;
    arr<word, 1, 12> root;
    arr<word, 1, 200> prm;
    arr2<std::uint64_t, 1, 100, -6, 6> keys;

    // The values follow the order of the members above. Neighbours share the type word, so two
    // exchanged by mistake would still compile.
    static sides now() {
        return {engcom.posblk, engcom.replist, mycolor,  castrt(1), castrt(2), mymoves,
                oppmoves,      myclock,        oppclock, rootpos,   scoreprm,  keytab};
    }
};

class SideSwitch : public testing::Test {
protected:
    // The two sides get unequal values (7 and 6 moves, clocks of 300 and 200), so that a pair left
    // unexchanged shows up.
    void SetUp() override {
        place_fen("r3k2r/pp1n1ppp/8/2pP4/8/8/PPP2PPP/R3K2R w Qk c6", 1);
        evalreset();
        ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
        castrt(1) = 2;  // queen side only
        castrt(2) = 1;  // king side only
        rootpos(11) = 3;
        rootpos(12) = 1;
        // The program's last move e2-e4 and the opponent's c7-c5.
        rootpos(4) = square("e2", 1), rootpos(5) = square("e4", 1), rootpos(6) = 0;
        rootpos(7) = square("c7", 1), rootpos(8) = square("c5", 1), rootpos(9) = 0;
        for (long k = 1; k <= 150; ++k) replist(k) = 1000 + k;
        mymoves = 7, oppmoves = 6, myclock = 300, oppclock = 200;
        // Values other than 0, so that a reset by the switch can be seen.
        predpk = 12345;
        ply = 1;
    }
};

TEST_F(SideSwitch, PlWithTheColourAlreadyPlayedChangesNothing) {
    // A marker: it survives only if the hash table is not cleared.
    htable(5) = 77;
    const sides before = sides::now();
    set_cmdline("pl w");
    flip();
    const sides after = sides::now();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(predpk, 12345);
    EXPECT_EQ(htable(5), 77u);
}

TEST_F(SideSwitch, PlSwitchesEverySideBoundWord) {
    htable(5) = 77;
    const sides before = sides::now();
    const std::uint64_t key = hash;
    set_cmdline("pl");
    flip();
    EXPECT_EQ(mycolor, 2);
    for (word s = 22; s <= 99; ++s)
        if (s % 10 >= 2 && s % 10 <= 9) {
            // The board turns by half a circle and the pieces change sign: square 22 takes the
            // negated piece of square 99.
            EXPECT_EQ(board(s), -before.pos.board(121 - s)) << s;
        }
    // The program, now black, may castle king side: the rook of column 9 on its rotated board.
    EXPECT_EQ(castrt(1), 2);
    // The rights read as before, yet they were swapped and mirrored: the opponent's 1 became the
    // program's 2, and the program's 2 the opponent's 1.
    EXPECT_EQ(castrt(2), 1);
    EXPECT_EQ(rootpos(11), 2);
    // The pair 3, 1 is swapped to 1, 3; mirroring then turns the 1 into 2 and leaves the 3.
    EXPECT_EQ(rootpos(12), 3);
    EXPECT_EQ(rootpos(4), square("c7", 2));
    EXPECT_EQ(rootpos(5), square("c5", 2));
    EXPECT_EQ(rootpos(7), square("e2", 2));
    EXPECT_EQ(rootpos(8), square("e4", 2));
    // Columns run from 2 to 9, so 11 - c mirrors them: 2 takes the value of 9.
    for (word c = 2; c <= 9; ++c) EXPECT_EQ(scoreprm(pawn_column(c)), before.prm(pawn_column(11 - c)));
    EXPECT_EQ(replist(1), 1002u);
    EXPECT_EQ(replist(2), 1001u);
    // Neighbouring entries trade places up to entry 100; entry 101 keeps its value.
    EXPECT_EQ(replist(100), 1099u);
    EXPECT_EQ(replist(101), 1101u);
    EXPECT_EQ(mymoves, 6);
    EXPECT_EQ(oppmoves, 7);
    EXPECT_EQ(myclock, 200);
    EXPECT_EQ(oppclock, 300);
    EXPECT_EQ(predpk, 0);
    EXPECT_EQ(ply, 0);
    EXPECT_EQ(htable(5), 0u);
    // The position keeps its key, and locate derived it afresh.
    EXPECT_EQ(hash, key);
    EXPECT_EQ(testsupport::derivation_faults(), "");
    EXPECT_EQ(board_line(), "r3k2r/pp1n1ppp//2pP///PPP2PPP/R3K2R/ b k Q");
}

TEST_F(SideSwitch, TwoSwitchesRestoreEverything) {
    const sides before = sides::now();
    for (const char* line : {"pl b", "pl"}) {
        set_cmdline(line);
        flip();
    }
    // The switch leaves ply at 0, so the fixture's 1 is put back before the snapshot.
    ply = 1;
    sides after = sides::now();
    EXPECT_EQ(testsupport::posblk_diff(before.pos, after.pos), "");
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(SideSwitch, AnyOtherLetterOrNoneSwitches) {
    for (const char* line : {"pl x", "pl", "pl   b"}) {
        // Starts again from white; otherwise the second bare "pl" would switch the program back to
        // colour 1.
        SetUp();
        set_cmdline(line);
        flip();
        EXPECT_EQ(mycolor, 2) << line;
    }
    // No blank in the line: nothing to decide on.
    SetUp();
    // This makes 80 characters without a blank, and the colour stays 1.
    set_cmdline("pl" + std::string(78, 'b'));
    flip();
    EXPECT_EQ(mycolor, 1);
}

}  // namespace
}  // namespace dv
