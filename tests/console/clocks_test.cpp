/*
 * Drives the clock commands and the two clock routines query and setclk against the shared clock
 * and time-control variables. A command line is spread over cmdline and handed to ccmnd, while
 * query and setclk are called directly once the variables are set. The console text of a run is
 * captured and the game log is read back as a whole, which shows which messages also go to the
 * log. The variables persist between calls within a test, and several checks depend on what an
 * earlier call left behind.
 */
#include "console/game/clocks.h"
#include "console/commands/clock_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/game/main_program.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

// Each test starts from the initial areas with the game log open in a fresh directory.
class Clocks : public testing::Test {
protected:
    void SetUp() override {
        initareas();
        testhooks::reset();
        open_unit(game_log, "log");
    }
    void TearDown() override { reset_units(); }

    // Runs a clock command line; returns what the console showed.
    std::string command_line(std::string_view line) {
        textwords(line, cmdline.at(1), console_line);
        return console_of(ccmnd);
    }
    static std::string console_of(void (*routine)()) {
        testsupport::capture_stdout out;
        routine();
        return out.text();
    }
    // Reads the whole file while the unit is still open, so the result grows during a test and
    // holds what was written since SetUp.
    static std::string log() {
        std::ifstream in("log");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void move_count_mode() {
        // 40 moves in 7200 seconds, then 20 in 3600. The 0 in fifth place selects counting by
        // moves; the query test puts 5 there for average mode.
        const word tm[5] = {40, 7200, 20, 3600, 0};
        for (long i = 1; i <= 5; ++i) timeparm(i) = tm[i - 1];
    }

    testsupport::temp_dir dir_;
};

TEST_F(Clocks, BeginningTime) {
    EXPECT_EQ(command_line("clb=4:00"), " beginning time is  4:00\n");
    EXPECT_EQ(begtime, 240);
    // Zero, or no '=', leaves it and shows it.
    EXPECT_EQ(command_line("clb=0"), " beginning time is  4:00\n");
    EXPECT_EQ(command_line("clb 300"), " beginning time is  4:00\n");
    EXPECT_EQ(begtime, 240);
    EXPECT_EQ(log(), " beginning time is  4:00\n beginning time is  4:00\n beginning time is  4:00\n");
    // A negative value is not just refused: it also resets the beginning time to 0.
    EXPECT_EQ(command_line("clb=-5"), " beginning time cannot be negative.\n");
    EXPECT_EQ(begtime, 0);
}

TEST_F(Clocks, SurplusZeroIncluded) {
    EXPECT_EQ(command_line("cls=10:00"), " time surplus is 10:00\n");
    // Kept in seconds, 10 * 60 = 600, where the beginning time is in minutes. Unlike clb, cls
    // takes 0 as a value; leaving out the '=' shows the surplus unchanged.
    EXPECT_EQ(surplus, 600);
    EXPECT_EQ(command_line("cls=0"), " time surplus is  0:00\n");
    EXPECT_EQ(surplus, 0);
    surplus = 90;
    EXPECT_EQ(command_line("cls"), " time surplus is  1:30\n");
    EXPECT_EQ(command_line("cls=-1"), " time surplus cannot be negative.\n");
    EXPECT_EQ(surplus, 0);
}

TEST_F(Clocks, SettingTheClocksFromTheClockFaces) {
    begtime = 240;
    testhooks::queue_line("4:35");
    testhooks::queue_line("4:50");
    EXPECT_EQ(command_line("clc"),
              " what time is it on my clock ? (hh:mm)\n what time is it on my opponent's' clock ? (hh:mm)\n");
    // The clock face less the beginning time, in seconds: 4:35 is 275 minutes, 275 - 240 = 35, and
    // 35 * 60 = 2100. Likewise 4:50 gives 50 * 60 = 3000.
    EXPECT_EQ(myclock, 2100);
    EXPECT_EQ(oppclock, 3000);
    // An answer of 0 or an empty line keeps the clock; p and o ask one question.
    testhooks::queue_line("0");
    command_line("clcp");
    testhooks::queue_line("");
    command_line("clco");
    EXPECT_EQ(myclock, 2100);
    EXPECT_EQ(oppclock, 3000);
    testhooks::queue_line("5:00");
    EXPECT_EQ(command_line("clco"), " what time is it on my opponent's' clock ? (hh:mm)\n");
    EXPECT_EQ(oppclock, 3600);
    EXPECT_EQ(command_line("clcx"), "");
    EXPECT_EQ(testhooks::lines_waiting(), 0u);
    EXPECT_EQ(log(), "");
}

TEST_F(Clocks, ClockDisplay) {
    myclock = 3725;
    oppclock = 150;
    mymoves = 12;
    oppmoves = 11;
    const std::string shown =
        "\n        vimbo      opponent\n       1:02:05      0:02:30\n      12 moves     11 moves\n\n";
    EXPECT_EQ(command_line("cld"), shown);
    EXPECT_EQ(log(), shown);
}

TEST_F(Clocks, CpuOrElapsedTime) {
    EXPECT_EQ(command_line("clt=2"), " clock is using elapsed time.\n");
    EXPECT_EQ(usecpu, 0);
    EXPECT_EQ(command_line("clt"), " clock is using elapsed time.\n");
    // An unknown choice keeps the setting, and its message stays out of the log, so the four
    // commands leave three log lines.
    EXPECT_EQ(command_line("clt=3"), " enter (1) for cpu and (2) for elapsed.\n");
    EXPECT_EQ(usecpu, 0);
    EXPECT_EQ(command_line("clt=1"), " clock is using cpu time.\n");
    EXPECT_EQ(usecpu, 1);
    EXPECT_EQ(log(), " clock is using elapsed time.\n clock is using elapsed time.\n clock is using cpu time.\n");
}

TEST_F(Clocks, QueryToggleOnTheConsoleOnly) {
    EXPECT_EQ(command_line("clq"), " clock query on.\n");
    EXPECT_EQ(clkqry, 1);
    EXPECT_EQ(command_line("clq"), " clock query off.\n");
    EXPECT_EQ(clkqry, 0);
    EXPECT_EQ(log(), "");
}

TEST_F(Clocks, TimeControlSettingAndDisplay) {
    const std::string average =
        "     average  0:30 per move for  0:30:00\nthen average  0:15 per move for  0:30:00\n"
        "then average  0:05 for the rest of the game\n\n\n";
    EXPECT_EQ(command_line("cl"), average);
    EXPECT_EQ(command_line("cl=40,7200,20,3600,0"),
              " 40 moves in 120 minutes\n then 20 moves in  60 minutes.\n beginning time is  0:00\n");
    const word expected[5] = {40, 7200, 20, 3600, 0};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(timeparm(i), expected[i - 1]);
    EXPECT_EQ(log(), average + " 40 moves in 120 minutes\n then 20 moves in  60 minutes.\n beginning time is  0:00\n");
    // Colon groups; missing values read as 0.
    command_line("cl=30,1:00:00");
    EXPECT_EQ(timeparm(2), 3600);
    EXPECT_EQ(timeparm(3), 0);
    // A blank after '=' is an empty first value: the numbers land one parameter later.
    command_line("cl= 40,7200,20,3600");
    const word shifted[5] = {0, 40, 7200, 20, 3600};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(timeparm(i), shifted[i - 1]);
}

TEST_F(Clocks, QueryLineComesOnItsTurns) {
    clkqry = 1;
    move_count_mode();
    begtime = 240;
    myclock = 75;
    std::string shown;
    // The shared variable mymoves is itself the loop counter. It ends at 40 and has to be set back
    // before the next call.
    for (mymoves = 0; mymoves < 40; ++mymoves)
        if (!console_of(query).empty()) shown += std::to_string(mymoves) + " ";
    // With the control at move 40 the query comes at 0, 10 and 20, then at 33, 36 and 39. Move 30
    // is silent here but asks in average mode below.
    EXPECT_EQ(shown, "0 10 20 33 36 39 ");
    mymoves = 0;
    // 240 * 60 + 75 = 14475 seconds, which is 4:01:15.
    EXPECT_EQ(console_of(query), " chess clock time: 4:01:15\n\n if wrong, correct with cc command.\n\n");
    timeparm(5) = 5;  // average mode: every tenth move
    for (word m : {0, 10, 30}) {
        mymoves = m;
        EXPECT_FALSE(console_of(query).empty()) << m;
    }
    mymoves = 33;
    EXPECT_EQ(console_of(query), "");
    clkqry = 0;
    mymoves = 10;
    EXPECT_EQ(console_of(query), "");
    EXPECT_EQ(log(), "");
}

TEST_F(Clocks, AveragePhasesAreAnnouncedInOrder) {
    EXPECT_EQ(console_of(setclk), " \atime control phase one reached ( 0:30 per move).\n");
    EXPECT_EQ(console_of(setclk), "");
    myclock = 1709;
    EXPECT_EQ(console_of(setclk), "");
    // The first phase lasts 1800 seconds, and phase two is announced 90 seconds before its end, at
    // 1710. Phase three comes 75 seconds before 3600, at 3525. One second earlier setclk stays
    // silent, and a phase once announced is not repeated.
    myclock = 1710;
    EXPECT_EQ(console_of(setclk), " \atime control phase two reached ( 0:15 per move).\n");
    myclock = 3524;
    EXPECT_EQ(console_of(setclk), "");
    myclock = 3525;
    EXPECT_EQ(console_of(setclk), " \atime control phase three reached ( 0:05 per move).\n");
    EXPECT_EQ(console_of(setclk), "");
    EXPECT_EQ(log(), "");
}

TEST_F(Clocks, APhaseReachedWithoutTheOneBeforeIsNotAnnounced) {
    // No call was made with the clock at 0, so phase one was not announced. 2000 is past 1710 and
    // 4000 past 3525, yet both later phases stay silent.
    myclock = 2000;
    EXPECT_EQ(console_of(setclk), "");
    myclock = 4000;
    EXPECT_EQ(console_of(setclk), "");
}

TEST_F(Clocks, TheFortiethMoveReachesTheControl) {
    move_count_mode();
    mymoves = 39;
    EXPECT_EQ(console_of(setclk), "");
    mymoves = 40;
    oppmoves = 40;
    myclock = 7000;
    oppclock = 6000;
    const std::string reached =
        "\n time control  1 reached.\n\n"
        "\n        vimbo      opponent\n       1:56:40      1:40:00\n      40 moves     40 moves\n\n";
    EXPECT_EQ(console_of(setclk), reached);
    EXPECT_EQ(log(), reached);
    EXPECT_EQ(ctlreach, 1);
    // Reaching the control adds the next period to the first: 40 + 20 = 60 moves and (7200 + 3600)
    // / 60 = 180 minutes.
    EXPECT_EQ(command_line("cl"),
              " 60 moves in 180 minutes\n then 20 moves in  60 minutes.\n beginning time is  0:00\n");
}

}  // namespace
}  // namespace dv
