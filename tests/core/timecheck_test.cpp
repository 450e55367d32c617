/*
 * Drives the clock reading, the time target for a move and the check that ends a search, with a
 * clock set by test hooks so that limits can be met to the centisecond. TimeTest resets the
 * engine, the units and the hooks and opens a log; TimeCheck adds a search in progress with a
 * target of 3000. Its check method turns a check_state into globals, sets the clock and calls
 * timechk, which answers 2 to stop and 0 to go on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/engreset.h"
#include "core/time/cptime.h"
#include "core/time/timechk.h"
#include "core/time/timetarget.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "tests/support/printed.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

class TimeTest : public ::testing::Test {
protected:
    testsupport::temp_dir dir;
    void SetUp() override {
        engreset();
        reset_io();
        testhooks::reset();
        open_unit(game_log, "log");
        statlvl = 0;
    }
    void TearDown() override { reset_units(); }

    static std::string log() {
        // The unit is closed before the file is read so that everything written is in it; what a
        // test logs afterwards is not part of the result.
        close_unit(game_log);
        std::ifstream in("log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(TimeTest, ClockCarriesAcrossMidnight) {
    word t = 0, m = 0;
    testhooks::set_clock(9000000);
    EXPECT_EQ(cptime(t, m), 9000000);
    testhooks::set_clock(8900000);  // exactly 1000 s back: no restart
    cptime(t, m);
    EXPECT_EQ(t, 8900000);
    EXPECT_EQ(m, 9000000);
    testhooks::set_clock(8799999);  // 1000.01 s back: the clock restarted at midnight
    cptime(t, m);
    // One day is 24 x 3600 x 100 = 8640000 centiseconds. It is added to the raw reading and not to
    // the last result, so the reading of 100 below gives 8640100.
    EXPECT_EQ(t, 8799999 + 8640000);
    EXPECT_EQ(m, 9000000);  // the running maximum of the raw readings
    testhooks::set_clock(100);
    cptime(t, m);
    EXPECT_EQ(t, 100 + 8640000);
}

TEST_F(TimeTest, ReadclockFollowsUsecpu) {
    testhooks::set_clock(5000);
    // The 5000 has to be read once, since with usecpu on the next call answers with it and not
    // with the lower 4000.
    readclock();
    testhooks::set_clock(4000);
    usecpu = 1;
    EXPECT_EQ(readclock(), 5000);
    usecpu = 0;
    EXPECT_EQ(readclock(), 4000);
}

// t1 to t5 go to timeparm. With t5 at 0 they mean t1 moves in t2 seconds; otherwise t1, t3 and t5
// are the seconds per move of three phases. The used, surplus and stime values are in seconds, the
// expected target in centiseconds.
struct target_case {
    const char* name;
    word t1, t2, t3, t4, t5;
    word used, moves, surplus_s, left_book, stime_s;
    word expected_cs;
};

TEST_F(TimeTest, WorkedTargets) {
    // Move-count targets divide the time left by the moves left in whole seconds. First after the
    // book: (7200 - 1000) / (40 - 6) = 182, half again is 273, so 27300; a third more gives 242.
    // The cap row has 7200 / 20 = 360, which the bonus may not lift above twice the mean of 180.
    // The surplus row takes 600 off first: 6600 / 40 = 165.
    const target_case cases[] = {
        {"average, nothing used", 30, 1800, 15, 1800, 5, 0, 0, 0, 0, 0, 3000},
        {"average, 1709 s used", 30, 1800, 15, 1800, 5, 1709, 0, 0, 0, 0, 3000},
        {"average, phase two", 30, 1800, 15, 1800, 5, 1710, 0, 0, 0, 0, 1500},
        {"average, phase three", 30, 1800, 15, 1800, 5, 3525, 0, 0, 0, 0, 500},
        {"40 in 7200, move 1", 40, 7200, 20, 3600, 0, 0, 0, 0, 0, 0, 18000},
        {"40 in 7200, all used", 40, 7200, 20, 3600, 0, 7200, 0, 0, 0, 0, 100},
        {"40 in 7200, 100 s left for 10 moves", 40, 7200, 20, 3600, 0, 7100, 30, 0, 0, 0, 1000},
        {"first move after the book: half again", 40, 7200, 20, 3600, 0, 1000, 6, 0, 6, 0, 27300},
        {"second move after the book: a third more", 40, 7200, 20, 3600, 0, 1000, 6, 0, 5, 0, 24200},
        {"fourth move after the book: no bonus", 40, 7200, 20, 3600, 0, 1000, 6, 0, 3, 0, 18200},
        {"bonus capped at twice the mean", 40, 7200, 20, 3600, 0, 0, 20, 0, 20, 0, 36000},
        {"behind the schedule: the low limit", 40, 7200, 20, 3600, 0, 3000, 10, 0, 0, 0, 14000},
        {"surplus kept in reserve", 40, 7200, 20, 3600, 0, 0, 0, 600, 0, 0, 16500},
        {"stime overrides average mode", 30, 1800, 15, 1800, 5, 0, 0, 0, 0, 10, 1000},
        {"stime overrides move-count mode", 40, 7200, 20, 3600, 0, 0, 0, 0, 0, 10, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timeparm(1) = c.t1;
        timeparm(2) = c.t2;
        timeparm(3) = c.t3;
        timeparm(4) = c.t4;
        timeparm(5) = c.t5;
        myclock = c.used;
        mymoves = c.moves;
        surplus = c.surplus_s;
        bookleft = c.left_book;
        stime = c.stime_s;
        timetarget();
        EXPECT_EQ(tlimit, c.expected_cs);
    }
}

TEST_F(TimeTest, TargetHookReplacesTheTarget) {
    testhooks::set_time_override(777, -1);
    timetarget();
    EXPECT_EQ(tlimit, 777);
}

TEST_F(TimeTest, MoveCountLimitsShownAtStatusLevel4) {
    timeparm(1) = 40;
    timeparm(2) = 7200;
    timeparm(5) = 0;
    myclock = 1000;
    mymoves = 6;
    bookleft = 6;
    statlvl = 4;
    // Six moves at the mean of 180 s are 1080 s against 1000 used, hence 1:20 ahead; 6200 s for
    // the 34 moves left give 182 s, shown as 3:02.
    EXPECT_EQ(testsupport::printed(timetarget),
              std::string(17, ' ') + "ahead= 1:20 lowlim= 3:02 midlim= 3:00 hilim= 3:02\n");
}

// The state of a search in progress, seconds into the move.
struct check_state {
    word v, a, b, e;  // value(1), window(1), window(2), eval
    word raised_step, lowered_step, easy_flag;
    word elapsed, since_search;  // centiseconds since the move and the search started
};

class TimeCheck : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        usecpu = 0;
        tlimit = 3000;
        lend(1) = 20;
        depth = 5;
        nodecnt = 4000;
        nodeint = 1500;
        testhooks::set_time_override(-1, 1000000);  // a hard limit that does not bind
    }
    word check(const check_state& s) {
        value(1) = s.v;
        window(1) = s.a;
        window(2) = s.b;
        eval = s.e;
        raised = s.raised_step;
        lowered = s.lowered_step;
        easy = s.easy_flag;
        mvstart = 100000;
        // srchstart is counted back from the present so that the two spans are independent: 9999
        // since the move and 14999 since the search put it at 95000, before mvstart.
        srchstart = mvstart + s.elapsed - s.since_search;
        testhooks::set_clock(mvstart + s.elapsed);
        abortflg = 0;
        const word answer = timechk();
        EXPECT_EQ(abortflg, answer == timechk_stop ? 1 : 0);
        return answer;
    }
};

// Many rows stand in pairs around a limit, one centisecond apart. Where value equals window(1)
// after a drop, the multiple of the target grows with the distance from eval: 1250 below gives
// 9000, 2000 gives 15000, 9000 gives 18000. The two worse-by rules count from the start of the
// search, so 9999 since the move does not stop them. Of these limits, only the one for being mated
// must be passed: 30000 goes on and 30001 stops.
TEST_F(TimeCheck, Rules) {
    struct rule_case {
        const char* name;
        check_state s;
        word expected;
    } const cases[] = {
        {"before the target", {1000, 750, 1250, 1000, 0, 0, 0, 2999, 2999}, 0},
        {"target reached, score holds", {1000, 750, 1250, 1000, 0, 0, 0, 3000, 3000}, 2},
        {"easy move at a third", {1000, 750, 1250, 1000, 0, 0, 1, 1000, 1000}, 2},
        {"easy move before a third", {1000, 750, 1250, 1000, 0, 0, 1, 999, 999}, 0},
        {"nothing beat the aspiration window", {750, 750, 1250, 1000, 0, 0, 0, 3000, 3000}, 2},
        {"nothing beat the draw window", {-1, -1, 101, 0, 0, 0, 0, 3000, 3000}, 2},
        {"score dropped: twice the target", {700, 500, 1250, 1000, 0, 0, 0, 5999, 5999}, 0},
        {"score dropped: past twice the target", {700, 500, 1250, 1000, 0, 0, 0, 6000, 6000}, 2},
        {"fail low widened: twice the target", {500, 500, 1250, 1000, 0, 1000, 0, 5999, 5999}, 0},
        {"fail low searched: three times", {-250, -250, 1250, 1000, 0, 1000, 0, 8999, 8999}, 0},
        {"fail low searched: past three times", {-250, -250, 1250, 1000, 0, 0, 0, 9000, 9000}, 2},
        {"deep fail low: five times", {-1000, -1000, 1250, 1000, 0, 0, 0, 14999, 14999}, 0},
        {"deep fail low: past five times", {-1000, -1000, 1250, 1000, 0, 0, 0, 15000, 15000}, 2},
        {"lost fail low: six times", {-8000, -8000, 1250, 1000, 0, 0, 0, 17999, 17999}, 0},
        {"lost fail low: past six times", {-8000, -8000, 1250, 1000, 0, 0, 0, 18000, 18000}, 2},
        {"being mated: ten times", {-950000, -1999999, 1250, 1000, 0, 0, 0, 30000, 30000}, 0},
        {"being mated: past ten times", {-950000, -1999999, 1250, 1000, 0, 0, 0, 30001, 30001}, 2},
        {"worse by 0.5: three times the search", {400, 0, 1250, 1000, 0, 0, 0, 9999, 8999}, 0},
        {"worse by 0.5: past three times", {400, 0, 1250, 1000, 0, 0, 0, 9999, 9000}, 2},
        {"worse by 2: five times the search", {-1000, -1100, 1250, 1000, 0, 0, 0, 9999, 14999}, 0},
        {"worse by 2: past five times", {-1000, -1100, 1250, 1000, 0, 0, 0, 9999, 15000}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(c.s), c.expected);
    }
}

TEST_F(TimeCheck, HardLimitBindsTheExtendedRules) {
    // Move-count mode: 200 s of the control left is the hard limit, below three times the target.
    timeparm(1) = 40;
    timeparm(2) = 7200;
    timeparm(5) = 0;
    myclock = 7000;
    tlimit = 10000;
    // Removes the hard limit that SetUp put in, so that the 20000 can bind: the score is 4000
    // below eval, and the search could otherwise run to five times the target, 50000.
    testhooks::set_time_override(-1, -1);
    const check_state worse{-3000, -3100, 1250, 1000, 0, 0, 0, 19999, 19999};
    EXPECT_EQ(check(worse), 0);
    check_state later = worse;
    later.elapsed = later.since_search = 20000;
    EXPECT_EQ(check(later), 2);
}

TEST_F(TimeCheck, AverageModeHardLimit) {
    // A target of at most T1 centiseconds: the hard limit is what is left of phase one.
    tlimit = 20;
    myclock = 1799;
    testhooks::set_time_override(-1, -1);
    const check_state worse{-3000, -3100, 1250, 1000, 0, 0, 0, 60, 99};
    EXPECT_EQ(check(worse), 0);
    check_state later = worse;
    later.since_search = 100;
    EXPECT_EQ(check(later), 2);
}

TEST_F(TimeCheck, SingleRootMoveStopsAfterThreeSeconds) {
    lend(1) = 1;
    const check_state s{1000, 750, 1250, 1000, 0, 0, 0, 300, 300};
    EXPECT_EQ(check(s), 0);
    check_state later = s;
    // The limit has to be passed, not met. 301 is far below the target of 3000, so the single move
    // is what ends the search.
    later.elapsed = later.since_search = 301;
    EXPECT_EQ(check(later), 2);
}

TEST_F(TimeCheck, FixedDepthDisablesEveryStop) {
    sdepth = 5;
    const check_state s{1000, 750, 1250, 1000, 0, 0, 0, 900000, 900000};
    EXPECT_EQ(check(s), 0);
    // The check still schedules the next one, at nodecnt 4000 + nodeint 1500.
    EXPECT_EQ(nodechk, 5500);
}

TEST_F(TimeCheck, ModesThatGoOn) {
    const check_state late{1000, 750, 1250, 1000, 0, 0, 0, 900000, 900000};
    simulmode = 1;
    EXPECT_EQ(check(late), 0);
    simulmode = 0;
    pondering = 1;
    EXPECT_EQ(check(late), 0);
    ponmatch = 1;
    EXPECT_EQ(check(late), 2);
}

TEST_F(TimeCheck, TrueValueStopsSilentlyBeyondDepth2) {
    truevalue = 1;
    depth = 2;
    const check_state s{1000, 750, 1250, 1000, 0, 0, 0, 3000, 3000};
    EXPECT_EQ(check(s), 0);
    depth = 3;
    EXPECT_EQ(check(s), 2);
    EXPECT_EQ(log(), "");
}

TEST_F(TimeCheck, StopIsLoggedWithTheRootState) {
    // raised and lowered differ, 9000 and 1000, so a mix-up would show; the log prints lowered
    // first, the reverse of their order in check_state.
    const check_state s{1000, 750, 1250, 1000, 9000, 1000, 1, 3000, 3000};
    EXPECT_EQ(check(s), 2);
    EXPECT_EQ(log(),
              " value(1), window(1), eval, lowered, raised, easy=     1000      750     1000     1000"
              "     9000        1\n");
}

TEST_F(TimeCheck, LiveClockLineEveryFifteenSeconds) {
    vtype = 2;
    statlvl = 9;
    const check_state s{1000, 750, 1250, 1000, 0, 0, 0, 1500, 1500};
    check_state soon = s;
    soon.elapsed = 2999;  // 29 s: not yet 15 s after the last line
    const std::string text = testsupport::printed([&] {
        check(s);
        check(soon);
    });
    EXPECT_EQ(clktick, 15);
    // The zero byte is added as a string of its own, since a string built from a literal would end
    // at it.
    EXPECT_EQ(text, std::string(17, ' ') + "  5     0:15\x1b[A" + std::string(1, '\0') + "\n");
}

}  // namespace
}  // namespace dv
