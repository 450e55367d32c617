#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/search/iterate.h"
#include "core/search/root_list.h"
#include "core/tables/htable.h"
#include "lab/fen.h"
#include "lab/think.h"
#include "tests/support/lines.h"
#include "tests/support/printed.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr word infinity = 1999999;
constexpr const char* italian = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

// The root list built, ready for iterate from depth 0.
void ready(const char* fen, word colour) {
    lab::think_setup(fen, colour);
    sortply1();
    depth = 0;
}

TEST(Window, AspirationAroundTheLastValueClearOfTheDrawBand) {
    struct {
        word e, a, b;
    } cases[] = {
        {0, -1, 201},                          // a draw score: the band and the 100 above
        {50, -1, 101},                         // inside the band
        {150, -200, 400},                      // above the band: the lower edge kept below it
        {99, -1, 101},     {100, -150, 350},   // just above the band: nothing to clear
        {101, -249, 351},  {-100, -350, 250},  // below the draw score: the upper edge lifted over the band
        {-300, -550, -50},                     // far below: nothing to clear
    };
    for (word d : {word{0}, word{500}}) {
        for (const auto& c : cases) {
            drawscore = d;
            eval = d + c.e;
            setwindow();
            EXPECT_EQ(window(1), d + c.a) << "eval D" << c.e << " D " << d;
            EXPECT_EQ(window(2), d + c.b) << "eval D" << c.e << " D " << d;
        }
    }
    drawscore = 0;
}

class Fails : public testing::Test {
protected:
    void SetUp() override {
        ready(italian, 1);
        depth = 3;
        statlvl = 1;
        statnodes = 0;
        tlimit = 3000;
        raised = 0;
        lowered = 0;
        pv(1, 1) = mvlist(3);
    }
};

TEST_F(Fails, ThreeFailHighsWidenTheUpperBound) {
    window(1) = 400;
    window(2) = 901;
    const struct {
        word a, b;
        char digit;
    } steps[] = {{900, 1901, '0'}, {1900, 9901, '1'}, {1900, infinity, '9'}};
    for (const auto& s : steps) {
        rootnod(3) = 1;
        easy = 1;
        const auto out = testsupport::lines_of(testsupport::printed(failhi));
        EXPECT_EQ(retflag, failhi_again);
        EXPECT_EQ(window(1), s.a);
        EXPECT_EQ(window(2), s.b);
        EXPECT_EQ(rootnod(3), 0);  // the failing move is searched again
        EXPECT_EQ(listix(1), 0);
        EXPECT_EQ(easy, 0);
        ASSERT_EQ(out.size(), 1u);
        const std::string& l = out[0];
        ASSERT_GE(l.size(), 41u);
        EXPECT_EQ(l.substr(17, 3), "  3");
        EXPECT_EQ(l.substr(20, 2), "a ");
        EXPECT_EQ(l.substr(34, 2), "++");
        EXPECT_EQ(l[36], s.digit);
        EXPECT_NE(l[40], ' ');  // the move text
    }
}

TEST_F(Fails, NearAMateTheUpperBoundOpensAtOnce) {
    window(1) = 899000;
    window(2) = 900000;
    testsupport::printed(failhi);
    EXPECT_EQ(window(1), 899000);
    EXPECT_EQ(window(2), infinity);
    EXPECT_EQ(raised, infinity);
}

TEST_F(Fails, AFailHighOfAMoveOutsideTheRootListIsAccepted) {
    pv(1, 1) = 12345;  // no such root move
    window(1) = 400;
    window(2) = 901;
    EXPECT_EQ(testsupport::printed(failhi), "");
    EXPECT_EQ(retflag, failhi_accept);
    EXPECT_EQ(window(2), 901);
}

TEST_F(Fails, ThreeFailLowsWidenTheLowerBoundAndShowTheLimit) {
    window(1) = 400;
    window(2) = 901;
    // Average mode: no cap from the hard limit (600 * tlimit); 3, 5, then 6 targets.
    const struct {
        word a;
        char digit;
        const char* limit;
    } steps[] = {{-600, '0', " 1:30"}, {-8600, '1', " 2:30"}, {-infinity, '9', " 3:00"}};
    for (const auto& s : steps) {
        const auto out = testsupport::lines_of(testsupport::printed(faillo));
        EXPECT_EQ(window(1), s.a);
        EXPECT_EQ(window(2), 901);
        ASSERT_EQ(out.size(), 1u);
        const std::string& l = out[0];
        ASSERT_EQ(l.size(), 58u);
        EXPECT_EQ(l.substr(34, 2), "--");
        EXPECT_EQ(l[36], s.digit);
        EXPECT_EQ(l.substr(47, 5), s.limit);
        EXPECT_EQ(l.substr(52), " limit");
    }
}

TEST_F(Fails, TheFailLowLimitIsCappedByTheHardLimit) {
    window(1) = 400;
    testhooks::set_time_override(-1, 6000);  // the GUI allows 60 seconds
    const auto out = testsupport::lines_of(testsupport::printed(faillo));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].substr(47, 5), " 1:00");
    // With a fixed depth the hard limit of the last fail low stays.
    testhooks::set_time_override(-1, 2000);
    sdepth = 4;
    const auto again = testsupport::lines_of(testsupport::printed(faillo));
    EXPECT_EQ(again[0].substr(47, 5), " 1:00");
    // In move-count mode it is what is left to the control.
    sdepth = 0;
    testhooks::set_time_override(-1, -1);
    timeparm(1) = 40;
    timeparm(2) = 7200;
    timeparm(5) = 0;
    myclock = 7150;
    lowered = 0;
    const auto counted = testsupport::lines_of(testsupport::printed(faillo));
    EXPECT_EQ(counted[0].substr(47, 5), " 0:50");
}

TEST_F(Fails, BelowTheNodeThresholdTheFailsAreSilent) {
    statnodes = 1000000000;
    window(1) = 400;
    window(2) = 901;
    EXPECT_EQ(testsupport::printed(failhi), "");
    EXPECT_EQ(testsupport::printed(faillo), "");
    EXPECT_EQ(window(1), 900 - 1000);
}

TEST(Iterate, FixedDepthStopsAtItsDepth) {
    ready(italian, 1);
    sdepth = 3;
    iterate();
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(eval, value(1));
}

TEST(Iterate, DepthOneIsSearchedWithTheFullWindow) {
    ready(italian, 1);
    sdepth = 1;
    iterate();
    EXPECT_EQ(window(1), -infinity);
}

TEST(Iterate, WhilePonderingAFixedDepthDoesNotEndTheSearch) {
    // Ra7 and Rb8 mate: found at depth 3 only.
    const char* fen = "7k/8/8/8/8/8/1R6/R3K3 w - - 0 1";
    struct {
        word pondering, ponmatch, depth;
    } cases[] = {{0, 0, 2}, {1, 1, 2}, {1, 0, 3}};
    for (const auto& c : cases) {
        ready(fen, 1);
        sdepth = 2;
        pondering = c.pondering;
        ponmatch = c.ponmatch;
        iterate();
        EXPECT_EQ(depth, c.depth) << "pondering " << c.pondering << " ponmatch " << c.ponmatch;
    }
    EXPECT_EQ(value(1), 999996);  // the mate ended the last one
}

TEST(Iterate, NoIterationDeeperThanTheDepthLimitLessTwo) {
    // Nodes at the depth limit pass their inherited bound up as their value: the root value then
    // sits on the fully open bound and is accepted as it is.
    ready("7k/8/8/8/8/p7/P7/K7 w - - 0 1", 1);
    dlimit = 6;
    iterate();
    EXPECT_EQ(depth, 5);  // iterations 1 to 4, then the limit
}

TEST(Iterate, AMateForTheProgramEndsTheSearch) {
    ready("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1);  // Ra8 mates
    prevval = 0;
    iterate();
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(value(1), 999998);
    EXPECT_EQ(pv_length(1), 1);
    // A mate no better than the previous move's value does not end it.
    ready("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1);
    prevval = 999998;
    dlimit = 6;
    iterate();
    EXPECT_EQ(depth, 5);
}

TEST(Iterate, AnExactMateAgainstTheProgramEndsTheSearch) {
    // Whatever white plays, Rb1 mates.
    ready("1r6/8/8/8/8/6p1/P4k2/7K w - - 0 1", 1);
    htclear();  // the short search has seen the mate: let the iterations find it again
    iterate();
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(value(1), -999997);
    EXPECT_LT(window(1), value(1));
}

TEST(Iterate, ProgressLinesOfEachIteration) {
    ready(italian, 1);
    statlvl = 3;
    statnodes = 0;
    sdepth = 3;
    const std::string out = testsupport::printed(iterate);
    std::vector<std::string> finished;
    for (const auto& l : testsupport::lines_of(out))
        if (l.size() >= 41 && l.substr(20, 2) == "->") finished.push_back(l.substr(17, 3));
    EXPECT_EQ(finished, (std::vector<std::string>{"  1", "  2", "  3"}));
}

TEST(Iterate, AStopEndsTheSearchAfterThePass) {
    ready(italian, 1);
    const std::uint64_t root = hash;
    testhooks::set_poll_answer(2);
    iterate();
    EXPECT_EQ(abortflg, 1);
    EXPECT_EQ(hash, root);
}

}  // namespace
}  // namespace dv
