/*
 * Runs the routines behind the mode and setting commands directly, each with its typed line, and
 * compares the printed text, the global control words and often the game log. The mode commands
 * are switches: a second call turns the mode off and prints nothing. Tournament and fast mode
 * share the flag timedmode, and simultaneous mode clears it, so the modes affect one another.
 * State persists between calls within a test, and several tests preset a word by hand so that a
 * later value must come from the routine under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/commands/command.h"
#include "console/commands/play_modes.h"
#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "tests/console_support/console_command.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lines = std::vector<std::string>;

class PlayModes : public testsupport::console_command {
protected:
    // EXPECT_EQ does not stop at a mismatch, so all five words are compared, but a failure is
    // reported at these lines and not at the caller's.
    void expect_timeparm(word a, word b, word c, word d, word e) {
        EXPECT_EQ(timeparm(1), a);
        EXPECT_EQ(timeparm(2), b);
        EXPECT_EQ(timeparm(3), c);
        EXPECT_EQ(timeparm(4), d);
        EXPECT_EQ(timeparm(5), e);
    }
};

TEST_F(PlayModes, TournamentModeOnThenOff) {
    EXPECT_EQ(run("tm", cmd_tm), " tournament mode.\n");
    EXPECT_EQ(log(), lines{" tournament mode."});
    EXPECT_EQ(timedmode, 1);
    expect_timeparm(40, 7200, 20, 3600, 0);
    EXPECT_EQ(bookmargin, 0);
    EXPECT_EQ(clkqry, 1);
    EXPECT_EQ(usecpu, 0);
    EXPECT_EQ(surplus, 600);
    EXPECT_EQ(begtime, 240);
    EXPECT_EQ(statlvl, 9);
    // The first call already left 0 here. Setting another value shows that switching the mode off
    // clears the margin again, while the time parameters stay as they were.
    bookmargin = 100;
    EXPECT_EQ(run("tm", cmd_tm), "");
    EXPECT_EQ(timedmode, 0);
    expect_timeparm(40, 7200, 20, 3600, 0);
    EXPECT_EQ(bookmargin, 0);
    EXPECT_EQ(log(), lines{" tournament mode."});
}

// The letter s sets the level whether the call turns the mode on or off: tms turns timed play on,
// and bms then turns it off but still sets 2. That 2 also keeps the final 3 from being a leftover
// of tms.
TEST_F(PlayModes, StatisticsFormsSetTheLevel) {
    run("tms", cmd_tm);
    EXPECT_EQ(statlvl, 3);
    run("bms", cmd_bm);
    EXPECT_EQ(statlvl, 2);
    run("sms", cmd_sm);
    EXPECT_EQ(statlvl, 3);
}

// Because timedmode is already 1, bm turns timed play off instead of changing from one mode to the
// other. It still stores its own time parameters, and clkqry, which tm had set to 1, goes back to
// 0.
TEST_F(PlayModes, FastModeAfterTournamentModeSwitchesOffSilently) {
    run("tm", cmd_tm);
    simulmode = 1;
    EXPECT_EQ(run("bm", cmd_bm), "");
    EXPECT_EQ(timedmode, 0);
    EXPECT_EQ(simulmode, 0);
    expect_timeparm(5, 999999999, 5, 999999999, 5);
    EXPECT_EQ(usecpu, 0);
    EXPECT_EQ(clkqry, 0);
}

TEST_F(PlayModes, FastModeOn) {
    EXPECT_EQ(run("bm", cmd_bm), " vimbo mode.\n");
    EXPECT_EQ(timedmode, 1);
    EXPECT_EQ(log(), lines{" vimbo mode."});
}

TEST_F(PlayModes, DefaultFileAcceptedFeedsTheFollowingLines) {
    // The question about the default file appears only in the tests that create one, so the file
    // must exist before the routine runs.
    testsupport::write_file("default.tm", "sl=4\n");
    testhooks::queue_line("yes");
    EXPECT_EQ(run("tm", cmd_tm), " tournament mode.\n use default.tm file?\n using default.tm\n");
    EXPECT_EQ(inunit, cmdunit);
    // With inunit switched to cmdunit, the next command is read from the file instead of the
    // console. The test checks only that the line arrives in cmdline; the level is not set here.
    word flag = 0;
    command(flag);
    EXPECT_EQ(testsupport::cmdline_text(), "sl=4");
}

TEST_F(PlayModes, DefaultFileDeclined) {
    testsupport::write_file("default.bm", "sl=4\n");
    testhooks::queue_line("no");
    EXPECT_EQ(run("bm", cmd_bm), " vimbo mode.\n use default.bm file?\n");
    // Declining affects only the input unit, which stays the console; the mode itself is on.
    EXPECT_EQ(inunit, console_in);
    EXPECT_EQ(timedmode, 1);
}

TEST_F(PlayModes, SimultaneousModeOnThenOff) {
    // Preset so that the 0 expected below shows simultaneous mode clearing timed play.
    timedmode = 1;
    EXPECT_EQ(run("sm", cmd_sm), " simultaneous mode.\n");
    EXPECT_EQ(log(), lines{" simultaneous mode."});
    // This is the top of the 0-45 range that sd accepts, and switching the mode off returns the
    // depth to 0.
    EXPECT_EQ(sdepth, 45);
    EXPECT_EQ(simulmode, 1);
    EXPECT_EQ(timedmode, 0);
    EXPECT_EQ(run("sm", cmd_sm), "");
    EXPECT_EQ(sdepth, 0);
    EXPECT_EQ(simulmode, 0);
}

TEST_F(PlayModes, SearchDepth) {
    EXPECT_EQ(run("sd=5", cmd_sd), " search depth set to  5\n");
    EXPECT_EQ(sdepth, 5);
    // A plus sign marks a time instead of a depth. It is stored in the same word in hundredths: 30
    // seconds become 3000, which lies above the legal depths and is shown as 0:30.
    EXPECT_EQ(run("sd=+30", cmd_sd), " search depth set to  0:30\n");
    EXPECT_EQ(sdepth, 3000);
    // The refused value is echoed first and then replaced by 0. The log below holds the echo but
    // not the line about the legal range.
    EXPECT_EQ(run("sd=-3", cmd_sd), " search depth set to -3\n legal range is 0-45.\n");
    EXPECT_EQ(sdepth, 0);
    EXPECT_EQ(log(), (lines{" search depth set to  5", " search depth set to  0:30", " search depth set to -3"}));
    // A bare sd keeps the depth, unlike a bare tr, which sets its word to 0.
    sdepth = 7;
    EXPECT_EQ(run("sd", cmd_sd), "");
    EXPECT_EQ(sdepth, 7);
}

TEST_F(PlayModes, TimePerMove) {
    EXPECT_EQ(run("st=1:30", cmd_st), " absolute time per move is  1:30.\n");
    EXPECT_EQ(stime, 90);
    EXPECT_EQ(run("st", cmd_st), " absolute time per move is  1:30.\n");
    // Zero draws a complaint but is stored all the same, so the line after it shows 0:00. The
    // three calls print four lines in all, of which three reach the log.
    EXPECT_EQ(run("st=0", cmd_st), " time limit may not be zero/negative.\n absolute time per move is  0:00.\n");
    EXPECT_EQ(stime, 0);
    EXPECT_EQ(log().size(), 3u);
}

TEST_F(PlayModes, SearchBound) {
    EXPECT_EQ(run("sv", cmd_sv), " upper search bound is 4000.000\n");
    // The bound is kept in thousandths, so 1000000 - 6 is shown as 999.994. For m3 the 6 is twice
    // the 3, and dlimit is one more, 7.
    EXPECT_EQ(run("sv=m3", cmd_sv), " upper search bound is  999.994\n");
    EXPECT_EQ(fixflag, 1);
    EXPECT_EQ(dlimit, 7);
    EXPECT_EQ(svbound, 1000000 - 6);
    EXPECT_EQ(run("sv=1500", cmd_sv), " upper search bound is    1.500\n");
    EXPECT_EQ(fixflag, 0);
    EXPECT_EQ(svbound, 1500);
    // A plain number clears fixflag but leaves dlimit at the value that m3 gave it.
    EXPECT_EQ(dlimit, 7);
}

struct setting_case {
    const char* line;
    void (*routine)();
    const char* out;
    word* field;
    word value;
};

TEST_F(PlayModes, SettingsWithAValue) {
    // The rows run in order, and a row without a value shows or resets what is there at that
    // point. An nm value outside 0-2 gives the range message and disables the null move. For vt, 9
    // is brought down to 3 and 0 is raised to 1, which is also what a bare vt gives.
    const setting_case cases[] = {
        {"sl", cmd_sl, " status level is 9.\n", &statlvl, 9},
        {"sl=5", cmd_sl, " status level is 5.\n", &statlvl, 5},
        {"sn=1000", cmd_sn, " minimum nodes before stats display is  1000.\n", &statnodes, 1000},
        {"so", cmd_so, " book score margin is  100.\n", &bookmargin, 100},
        {"so=-1", cmd_so, " book score margin is   -1.\n book is now disabled.\n", &bookmargin, -1},
        {"nm", cmd_nm, " null move search is to depth - 1.\n", &nulldepth, 1},
        {"nm=2", cmd_nm, " null move search is to depth - 2.\n", &nulldepth, 2},
        {"nm=0", cmd_nm, " null move search is disabled.\n", &nulldepth, 0},
        {"nm=3", cmd_nm, " legal range is 0-2.\n null move search is disabled.\n", &nulldepth, 0},
        {"nm=-1", cmd_nm, " legal range is 0-2.\n null move search is disabled.\n", &nulldepth, 0},
        {"tr=7", cmd_tr, "", &trdepth, 7},
        {"tr", cmd_tr, "", &trdepth, 0},
        {"vt=9", cmd_vt, "", &vtype, 3},
        {"vt=0", cmd_vt, "", &vtype, 1},
        {"vt=2", cmd_vt, "", &vtype, 2},
        {"vt", cmd_vt, "", &vtype, 1},
    };
    for (const setting_case& c : cases) {
        EXPECT_EQ(run(c.line, c.routine), c.out) << c.line;
        EXPECT_EQ(*c.field, c.value) << c.line;
    }
    // None of these settings writes to the log, unlike sd, st and the mode commands.
    EXPECT_EQ(log(), lines{});
}

TEST_F(PlayModes, DebugBits) {
    // The value is a sum of bits, and each bit set gives one line: 5 is 1 + 4.
    EXPECT_EQ(run("db=5", cmd_db),
              "    (1)  display ply-1 move list and scores\n"
              "    (4)  disable transposition table scoring\n");
    EXPECT_EQ(dbgbits, 5);
    EXPECT_EQ(run("db=0", cmd_db), "");
    // The bits are distinct, so adding them is the same as combining them: 16 + 2048. A bare db
    // lists the bits already set.
    dbgbits = debugbit::thrashing + debugbit::unsplits;
    EXPECT_EQ(run("db", cmd_db),
              "   (16)  display parallel unsplits\n"
              " (2048)  display information about thrashing control\n");
}

// The names of the bits mean what the listing says of them.
TEST_F(PlayModes, EachNamedDebugBitListsItsOwnLine) {
    // One bit is set at a time and the whole output is compared, so a constant moved to another
    // bit would bring up the wrong line, and a stray bit a second one.
    const std::pair<word, std::string> cases[] = {
        {debugbit::root_list, "    (1)  display ply-1 move list and scores\n"},
        {debugbit::bad_hash_move, "    (2)  display bad hash board and move\n"},
        {debugbit::no_stores, "    (4)  disable transposition table scoring\n"},
        {debugbit::splits, "    (8)  display parallel splits\n"},
        {debugbit::unsplits, "   (16)  display parallel unsplits\n"},
        {debugbit::merges, "   (32)  display parallel merges\n"},
        {debugbit::shares, "   (64)  display parallel shares\n"},
        {debugbit::control, "  (128)  display parallel control messages\n"},
        {debugbit::backups, "  (256)  display parallel backups\n"},
        {debugbit::stops, "  (512)  display parallel search messages\n"},
        {debugbit::node_types, " (1024)  display information about node types\n"},
        {debugbit::thrashing, " (2048)  display information about thrashing control\n"},
    };
    for (const auto& [bit, line] : cases) {
        dbgbits = bit;
        EXPECT_EQ(run("db", cmd_db), line) << bit;
    }
}

TEST_F(PlayModes, TrueValueToggles) {
    // The message names the state just entered, not the one left.
    EXPECT_EQ(run("tv", cmd_tv), " perform true valued search\n");
    EXPECT_EQ(truevalue, 1);
    EXPECT_EQ(run("tv", cmd_tv), " perform normal alpha/beta search\n");
    EXPECT_EQ(truevalue, 0);
}

TEST_F(PlayModes, BeepToggles) {
    EXPECT_EQ(run("bp", cmd_bp), " beep off.\n");
    // Zero in beepch means no beep; switching it on again stores the bell character.
    EXPECT_EQ(beepch, 0);
    EXPECT_EQ(run("bp", cmd_bp), " beep on.\n");
    EXPECT_EQ(beepch, charword('\a'));
}

TEST_F(PlayModes, DrawOfferAcceptedOnlyBelowTheDrawBand) {
    oppname(1) = 'd';
    oppname(2) = 'v';
    // The name is printed at its full width of 20 characters, so the two letters are followed by
    // 18 blanks.
    const std::string name = "dv" + std::string(18, ' ');
    // A draw is accepted while prevval is below drawscore + 100. With drawscore at 0, 100 is
    // refused and 99 accepted; with -500 the limit moves to -400, so -401 is accepted and -400
    // itself refused.
    prevval = 100;
    EXPECT_EQ(run("draw", cmd_dr), "\n draw refused, " + name + "\n\n");
    prevval = 99;
    EXPECT_EQ(run("dr", cmd_dr), "\n draw accepted, " + name + "\n");
    drawscore = -500;
    prevval = -401;
    EXPECT_EQ(run("dr", cmd_dr), "\n draw accepted, " + name + "\n");
    prevval = -400;
    EXPECT_EQ(run("dr", cmd_dr), "\n draw refused, " + name + "\n\n");
}

}  // namespace
}  // namespace dv
