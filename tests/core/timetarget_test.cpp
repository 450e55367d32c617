#include <gtest/gtest.h>

#include <string>

#include "core/ctlcom.h"
#include "core/gamcom.h"
#include "core/timetarget.h"
#include "tests/support/capture_stdout.h"

namespace dv {
namespace {

class TimeTarget : public testing::Test {
protected:
    void SetUp() override {
        ctlreset();
        gamreset();
        statlvl = 0;  // no limits line
    }
    static void movecount(word n1, word t, word n2, word t2) {
        timeparm(1) = n1;
        timeparm(2) = t;
        timeparm(3) = n2;
        timeparm(4) = t2;
        timeparm(5) = 0;
    }
};

TEST_F(TimeTarget, AverageModeFollowsThePhaseOfTheClock) {
    // Default control 30, 1800, 15, 1800, 5: phase two from 1800 - 3*30, phase three from
    // 1800 + 1800 - 5*15.
    const struct { word clock, target; } cases[] = {{0, 30}, {1709, 30}, {1710, 15}, {3524, 15}, {3525, 5}};
    for (const auto& c : cases) {
        myclock = c.clock;
        EXPECT_EQ(timetarget(), c.target) << "clock " << c.clock;
    }
}

TEST_F(TimeTarget, FixedTimeOverridesBothModes) {
    stime = 10;
    EXPECT_EQ(timetarget(), 10);
    movecount(40, 7200, 20, 3600);
    EXPECT_EQ(timetarget(), 10);
}

TEST_F(TimeTarget, MoveCountModeAtTheFirstMove) {
    movecount(40, 7200, 20, 3600);
    EXPECT_EQ(timetarget(), 180);  // lowlim = midlim = hilim = 180, ahead 0
}

TEST_F(TimeTarget, MoveCountModeWithTheClockUsedUpFallsBackToOneSecond) {
    movecount(40, 7200, 20, 3600);
    myclock = 7200;  // (7200 - 7200 - 60) / 40 truncates to -1
    EXPECT_EQ(timetarget(), 1);
}

TEST_F(TimeTarget, MoveCountModeSpendsMoreWhenAheadAndAfterTheBook) {
    movecount(40, 7200, 20, 3600);
    mymoves = 6;
    bookleft = 6;
    // left 34: lowlim = hilim = 7200 / 34 = 211, midlim 180, ahead 1080 -> hilim;
    // first move after the book: 211 + 211 * 3 / 6 = 316.5 -> 316, under 2 * midlim.
    EXPECT_EQ(timetarget(), 316);
    bookleft = 2;  // four moves after the book: no bonus
    EXPECT_EQ(timetarget(), 211);
    bookleft = 6;
    ctlreach = 1;  // no bonus after a control
    EXPECT_EQ(timetarget(), 211);
}

TEST_F(TimeTarget, MoveCountModeBehindThePaceTakesTheLowLimit) {
    movecount(40, 7200, 20, 3600);
    mymoves = 20;
    myclock = 5000;  // left 20: lowlim 110, midlim 180, ahead 2200 - 3600 < 0
    EXPECT_EQ(timetarget(), 110);
}

TEST_F(TimeTarget, MoveCountModeIsCappedAtTwiceTheEvenPace) {
    movecount(40, 7200, 20, 3600);
    mymoves = 39;
    myclock = 100;  // left 1: hilim = min(7100, 270) = 270; ahead >= 10; cap 360 does not bind
    EXPECT_EQ(timetarget(), 270);
    surplus = 3000;  // midlim (7200 - 3000) / 40 = 105: the cap 210 binds on hilim 270
    EXPECT_EQ(timetarget(), 210);
}

TEST_F(TimeTarget, AControlOfNoMovesDoesNotDivideByZero) {
    movecount(0, 0, 0, 0);  // as "cl=" with no values leaves it
    EXPECT_EQ(timetarget(), 0);  // at least 1, then capped at twice the even pace of 0
}

TEST_F(TimeTarget, StatusLevelFourShowsTheLimits) {
    movecount(40, 7200, 20, 3600);
    statlvl = 4;
    std::string out;
    {
        testsupport::capture_stdout cap;
        timetarget();
        out = cap.text();
    }
    EXPECT_EQ(out, std::string(17, ' ') + "ahead= 0:00 lowlim= 3:00 midlim= 3:00 hilim= 3:00\n");
}

}  // namespace
}  // namespace dv
