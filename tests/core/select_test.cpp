/*
 * Checks the order in which the search hands out moves, at an inner node and at the root, without
 * running a search. Each test places a position, writes the shared engine state (ply, limits,
 * killers, window, scores) by hand, calls one selection routine and reads back the return flag and
 * the move or index chosen. No move is made on the board between calls, so only that state steers
 * the next choice. Values set by a test must therefore come after the placing helper, which resets
 * them. The killer update and the check extension are tested directly in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/game/move_text.h"
#include "core/search/extend.h"
#include "core/search/killers.h"
#include "core/search/root_phase.h"
#include "core/search/select.h"
#include "core/search/setply.h"
#include "io/word.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"
#include "tests/support/printed.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class Select : public ::testing::Test {
protected:
    // The position, with the program white; the node at ply p as the node entry leaves it.
    static void node(const char* fen, word p, word limit) {
        // The order matters: setply decides which side the node belongs to, and the castling lines
        // below read that side.
        lab::place_fen(fen, 1);
        lab::fresh_search();
        setply(p);
        plylim = limit;
        // The list of the ply before is declared to end at 40, so this node's own moves start at
        // 41.
        lend(p - 1) = 40;
        listix(p) = listix(p + 1) = 0;
        phase(p) = phasect(p) = 0;
        // A previous phase of 0 stands for a null move just made, which would refuse one here; 1
        // leaves it open.
        phase(p - 1) = 1;
        hmove(p) = inchk(p) = extflag(p) = 0;
        // Plies of one side share castling rights, so a node at ply 3 takes those of ply 1, ply 4
        // those of ply 2, and ply 5 again those of ply 3.
        castrt(p) = castrt(side);
        castrt(p + 1) = castrt(3 - side);
        castrt(p + 2) = castrt(p);
        nodecnt = 0;
        nodechk = word{1} << 40;
    }
    static word sq(const char* name) { return lab::square(name, 1); }
    // Returns the packed move as the generator builds it, which the tests then plant as hash move
    // or killer. The limit is raised for the lookup so that quiet moves are found even at a node
    // below the horizon, then put back. It also clears the check mark, so a test that needs one
    // must set it after this call.
    static word move(const char* from, const char* to) {
        const word p = ply, saved = plylim;
        plylim = maxply;
        lstart(p) = lend(p - 1) + 1;
        const word m = lab::find_move(sq(from), sq(to));
        plylim = saved;
        inchk(p) = 0;  // find_move tested the check; the node says what it wants
        return m;
    }
    // The moves select hands out at the node, in order.
    static std::vector<word> handed_out() {
        std::vector<word> out;
        // The first call may hand out a null move, so tests that compare whole lists set nulldepth
        // to 0.
        for (select(); retflag == select_move; select()) out.push_back(pathmv(ply, pid));
        return out;
    }
};

// With limit 4 and nulldepth 1, ply 3 may still try the null move and ply 4 may not. Each side
// needs more than 18 units: 19 against 19 passes, while 18 on either side refuses.
TEST_F(Select, NullMoveConditions) {
    const struct {
        const char* name;
        word p, in_check, previous_phase, units1, units2;
        bool null;
    } cases[] = {
        {"ply 2", 2, 0, 1, 29, 29, true},
        {"ply 3", 3, 0, 1, 29, 29, true},
        {"ply 4 is within nulldepth of the limit", 4, 0, 1, 29, 29, false},
        {"never twice in a row", 3, 0, 0, 29, 29, false},
        {"a tested check refuses it", 3, -1, 1, 29, 29, false},
        {"the untested mark does not", 3, 1, 1, 29, 29, true},
        {"18 units of the program", 3, 0, 1, 18, 29, false},
        {"18 units of the opponent", 2, 0, 1, 29, 18, false},
        {"19 units each", 2, 0, 1, 19, 19, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node(start, c.p, 4);
        nulldepth = 1;
        inchk(c.p) = c.in_check;
        phase(c.p - 1) = c.previous_phase;
        // Only the material counters change; the board keeps the full starting position.
        pcmat1 = c.units1;
        pcmat2 = c.units2;
        select();
        ASSERT_EQ(retflag, select_move);
        EXPECT_EQ(pathmv(c.p, pid) == nullmove, c.null);
        EXPECT_EQ(mtype == 8, c.null);
    }
}

TEST_F(Select, NoNullMoveWhenSwitchedOff) {
    node(start, 2, 4);
    nulldepth = 0;
    select();
    EXPECT_EQ(retflag, select_move);
    EXPECT_NE(pathmv(2, pid), nullmove);
    EXPECT_NE(mtype, 8);
}

// Ply 3 with limit 2 is one ply below the horizon. A hash move that is refused must also be gone
// from hmove afterwards.
TEST_F(Select, HashMoveBelowTheHorizon) {
    const struct {
        const char* name;
        const char* from;
        const char* to;
        word in_check;
        bool tried;
    } cases[] = {
        {"a quiet knight move is not tried", "g1", "f3", 0, false},
        {"unless the side is in check", "g1", "f3", 1, true},
        {"a pawn push to the seventh rank is", "e6", "e7", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node("4k3/8/4P3/8/8/8/8/4K1N1 w - - 0 1", 3, 2);
        const word m = move(c.from, c.to);
        ASSERT_NE(m, 0);
        hmove(3) = m;
        inchk(3) = c.in_check;
        select();
        EXPECT_EQ(retflag == select_move && pathmv(3, pid) == m, c.tried);
        EXPECT_EQ(hmove(3) == m, c.tried);
    }
}

TEST_F(Select, SearchedHashMoveLeavesTheList) {
    node(start, 3, 4);
    nulldepth = 0;
    const word m = move("g1", "f3");
    hmove(3) = m;
    const auto out = handed_out();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), m);
    EXPECT_EQ(std::count(out.begin(), out.end(), m), 1);
    // The starting position has 20 moves, so 20 handed out with the hash move counted once means
    // it was neither repeated nor replaced another.
    EXPECT_EQ(out.size(), 20u);
}

TEST_F(Select, SingleReplyToCheck) {
    const struct {
        const char* fen;
        word replies_flag;
    } cases[] = {
        {"7k/8/8/8/8/8/6q1/7K w - - 0 1", 1},  // only Kxg2
        {"7k/8/8/8/8/8/8/r6K w - - 0 1", 0},   // Kg2 and Kh2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        node(c.fen, 3, 4);
        nulldepth = 0;
        inchk(3) = -1;
        // Tracing has to reach ply 3 for the message to be printed.
        trdepth = 3;
        const std::string text = testsupport::printed([] { select(); });
        EXPECT_EQ(hexact(3), c.replies_flag);
        EXPECT_EQ(text.find("one legal response to check at ply  3") != std::string::npos, c.replies_flag == 1);
    }
}

// exd5 trades pawn for pawn: exchange score 0.
TEST_F(Select, EvenCapturesOnlyWithinFourPliesBeyondTheHorizon) {
    // With the node at ply 3 the limits are 2, -1 and -2. Four plies beyond is the last that
    // counts: 3 <= -1 + 4 holds, 3 <= -2 + 4 does not.
    for (word beyond : {1, 4, 5}) {
        SCOPED_TRACE(beyond);
        node("4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", 3, 3 - beyond);
        const word exd5 = move("e4", "d5");
        const auto out = handed_out();
        if (beyond <= 4) {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out.front(), exd5);
        } else {
            EXPECT_TRUE(out.empty());  // nothing else is worth searching
        }
    }
}

TEST_F(Select, CapturesByScoreThenGenerationOrder) {
    // A knight for nothing first; then two free pawns, in the order they were generated.
    node("4k3/1p6/8/3p4/8/2N5/4K3/1R5n w - - 0 1", 3, 4);
    nulldepth = 0;
    const word rxh1 = move("b1", "h1"), rxb7 = move("b1", "b7"), nxd5 = move("c3", "d5");
    // The two pawn captures score the same, so the expected order is read from the generator
    // itself instead of being fixed here.
    lstart(3) = lend(2) + 1;
    plylim = maxply;
    const auto generated = lab::generate();
    plylim = 4;
    inchk(3) = 0;
    const auto first =
        std::find(generated.begin(), generated.end(), rxb7) < std::find(generated.begin(), generated.end(), nxd5)
            ? rxb7
            : nxd5;
    const auto out = handed_out();
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], rxh1);
    EXPECT_EQ(out[1], first);
    EXPECT_EQ(out[2], first == rxb7 ? nxd5 : rxb7);
}

// The expected order is ply 5 (the node's own), then ply 1, then ply 3. The total of 20 shows that
// a killer already handed out does not come again with the rest of the list.
TEST_F(Select, KillersFromTheOwnPlyThenTheShallowestOfTheSide) {
    node(start, 5, 6);
    nulldepth = 0;
    const word a = move("g1", "f3"), b = move("b1", "c3"), c = move("e2", "e4");
    killer1.fill(0);
    killer2.fill(0);
    killer1(5) = a;
    killer1(1) = b;
    // Bits 17 to 19 hold the captured piece, so this e2-e3 claims a capture and equals no
    // generated move.
    killer2(1) = move("e2", "e3") | (word{1} << 17);  // not in the list: skipped
    killer1(3) = c;
    killer1(2) = move("d2", "d4");  // the other side's ply: never tried here
    const auto out = handed_out();
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], a);
    EXPECT_EQ(out[1], b);
    EXPECT_EQ(out[2], c);
    EXPECT_EQ(out.size(), 20u);
}

// Killers that no move of the list can equal are passed over; a castling, which packs no
// squares, is still looked for.
TEST_F(Select, KillersOffTheBoardOrOfAnotherPieceAreSkippedCastlingIsNot) {
    node("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", 5, 6);
    nulldepth = 0;
    const word e4 = move("e2", "e4");
    plylim = maxply;
    const auto generated = lab::generate();
    plylim = 6;
    inchk(5) = 0;
    const auto castling =
        std::find_if(generated.begin(), generated.end(), [](word m) { return move_type(m) == 1 || move_type(m) == 2; });
    ASSERT_NE(castling, generated.end());
    killer1.fill(0);
    killer2.fill(0);
    killer1(5) = nullmove;
    killer2(5) = pack_move(1, 0, sq("e5"), sq("e4"), 0);  // from an empty square
    killer1(1) = pack_move(4, 0, sq("a3"), sq("a2"), 0);  // a pawn's move as a rook's
    // Planted at ply 1, behind the unusable killers, so it must come out before the e4 of ply 3.
    killer2(1) = *castling;
    killer1(3) = e4;
    const auto out = handed_out();
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], *castling);
    EXPECT_EQ(out[1], e4);
    EXPECT_EQ(std::count(out.begin(), out.end(), nullmove), 0);
}

// Move 22 sits in the second slot with count 2; another hit makes it 3, which beats the first
// slot's 2, so the slots swap. The unknown move 33 then replaces the second slot and starts at
// count 1, leaving the stronger first slot alone.
TEST_F(Select, KillerUpdateCountsAndSwaps) {
    node(start, 3, 4);
    killer1(3) = 11;
    kcount1(3) = 2;
    killer2(3) = 22;
    kcount2(3) = 2;
    mcapt = 0;
    pathmv(3, pid) = 22;
    kilupdp();
    EXPECT_EQ(killer1(3), 22);
    EXPECT_EQ(kcount1(3), 3);
    EXPECT_EQ(killer2(3), 11);
    pathmv(3, pid) = 33;
    kilupdp();
    EXPECT_EQ(killer2(3), 33);
    EXPECT_EQ(kcount2(3), 1);
    // kilupd takes its move from pv at the node's ply, where kilupdp takes it from the current
    // path.
    pv(3, 3) = 22;
    kilupd();
    EXPECT_EQ(kcount1(3), 4);
    mcapt = 2;  // a capture refuted: no killer
    pv(3, 3) = 44;
    kilupd();
    EXPECT_EQ(killer2(3), 33);
    mcapt = 0;
    // pv still holds 44 and the capture mark is cleared again, so the limit alone keeps 44 out.
    plylim = 2;  // below the horizon, not extended, not in check
    kilupd();
    EXPECT_EQ(killer2(3), 33);
}

// With limit 4 and the node at ply 7, checks given are counted at plies 2 and 4, the opponent must
// also be in check at ply 6, and the side's own earlier move beyond the horizon is ply 5. One
// quiet check there costs 1: against one check given 1 < 1 fails, against two 1 < 2 holds. A
// forced reply or a capture costs less than a whole check, so one check given is then enough.
TEST_F(Select, CheckExtensionBelowTheHorizon) {
    const struct {
        const char* name;
        word p, in2, in4, in6, hex6, capt5;
        bool extended;
    } cases[] = {
        {"no check given within the nominal depth", 7, 0, 0, -1, 0, 0, false},
        {"the other side escaped check beyond the horizon", 7, 0, -1, 0, 0, 0, false},
        {"no earlier ply of the side beyond the horizon", 5, 0, -1, 0, 0, 0, true},
        {"one quiet check used up one check given", 7, 0, -1, -1, 0, 0, false},
        {"a forcing check counts a quarter", 7, 0, -1, -1, 1, 0, true},
        {"a capturing check counts a half", 7, 0, -1, -1, 0, -3, true},
        {"two checks given allow one quiet check", 7, -1, -1, -1, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node(start, c.p, 4);
        inchk(2) = c.in2;
        inchk(4) = c.in4;
        inchk(6) = c.in6;
        inchk(3) = inchk(5) = 0;
        hexact(6) = c.hex6;
        capt(5) = c.capt5;
        ptype(5) = 0;
        extflag(c.p) = 0;
        extend();
        EXPECT_EQ(extflag(c.p), c.extended ? 1 : 0);
    }
}

class RootPhase : public Select {
protected:
    // The last iteration scored 500 and the window is 250 to 750. As nothing is searched, the
    // tests write value(1) and legal(1) themselves after the first move, in place of its result.
    void SetUp() override {
        lab::place_fen("4k3/8/3p4/4P3/1p6/8/8/R3K3 w - - 0 1", 1);
        lab::fresh_search();
        ASSERT_TRUE(lab::rootlist());
        ply = side = sign = 1;
        rootnod.fill(0);
        listix(1) = 0;
        legal(1) = 1;
        truevalue = 0;
        window(1) = 250;
        window(2) = 750;
        eval = 500;
        value(1) = 250;
        statlvl = 0;
    }
    // Gives the list index of the next root move, or 0 when the loop is over; indices start at 1,
    // so 0 is free for that.
    static word next() {
        phroot();
        return retflag == phase_found ? listix(1) : 0;
    }
    static bool forcing(word k) {
        // The last test compares everything from bit 20 up, so a pawn move with any higher field
        // set counts only if it captures.
        const word m = mvlist(k);
        return ((m >> 17) & 7) != 0 || ((m >> 20) == 1 && ((m >> 7) & 127) >= 60);
    }
};

TEST_F(RootPhase, CapturesAndAdvancesFirstWhileTheScoreHolds) {
    ASSERT_EQ(next(), 1);
    legal(1) = 0;
    // 500 - 420 = 80, inside the margin.
    value(1) = 420;  // within 100 of the last iteration's value
    std::vector<word> order;
    for (word k = next(); k != 0; k = next()) order.push_back(k);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(lend(1) - 1));
    // Captures and pawn advances after the first move, in list order, then the rest from the start.
    std::vector<word> expected;
    for (word k = 2; k <= lend(1); ++k)
        if (forcing(k)) expected.push_back(k);
    for (word k = 2; k <= lend(1); ++k)
        if (!forcing(k)) expected.push_back(k);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(order, expected);
}

TEST_F(RootPhase, ListOrderWhileTheScoreIsLow) {
    ASSERT_EQ(next(), 1);
    legal(1) = 0;
    value(1) = 350;  // more than 100 below: nothing is reordered
    // Lowering the bound keeps the fail-low exit out of this test.
    window(1) = 0;
    for (word k = 2; k <= lend(1); ++k) EXPECT_EQ(next(), k);
    EXPECT_EQ(next(), 0);
    EXPECT_EQ(listix(1), lend(1) + 1);
}

TEST_F(RootPhase, FirstMoveFailingLowEndsTheLoop) {
    ASSERT_EQ(next(), 1);
    legal(1) = 0;
    value(1) = 250;  // at the lower bound
    EXPECT_EQ(next(), 0);
    // The index is set back to the first move so that the same step can be repeated with the other
    // window.
    listix(1) = 1;
    window(2) = 1999999;  // the window at its widest: go on
    EXPECT_EQ(next(), 2);
}

TEST_F(RootPhase, TargetScoreAndMateEndTheLoop) {
    ASSERT_EQ(next(), 1);
    legal(1) = 0;
    value(1) = 700;
    window(1) = 0;
    // A score equal to the target already ends the loop.
    svbound = 700;
    EXPECT_EQ(next(), 0);
    svbound = 4000000;
    listix(1) = 1;
    // Mate scores are 1000000 less the ply, so this is a mate at ply 4. The target was moved out
    // of reach first, leaving mate as the only reason to stop.
    value(1) = 999996;
    window(2) = 1999999;
    prevval = 999996;  // not better than the previous move's value: go on
    EXPECT_NE(next(), 0);
    prevval = 0;
    EXPECT_EQ(next(), 0);
}

// On a terminal that moves the cursor up, each root move is shown while it is searched.
TEST_F(RootPhase, ProgressLineOfTheRootMove) {
    vtype = 2;
    statlvl = 9;
    depth = 5;
    usecpu = 0;
    mvstart = 1000;
    // The clock counts hundredths of a second: 1234 past the start is 12.34 seconds, shown as
    // 0:12.
    testhooks::set_clock(1000 + 1234);
    const std::string text = testsupport::printed([] { next(); });
    // Unpacking the move fills the globals that outmove turns into text; this happens after the
    // printing, so it cannot affect the line under test.
    mfrom = extrct(mvlist(1));
    word mark = 0, shorten = 1;
    outmove(mark, shorten);
    const std::string move = wordstext(movetext.at(1), 10);
    const std::string count = std::to_string(lend(1));
    EXPECT_EQ(text, std::string(17, ' ') + "  5    " + " 0:12" + "    " + " 1/" + std::string(2 - count.size(), ' ') +
                        count + "  " + move + "\x1b[A\n");
}

}  // namespace
}  // namespace dv
