// A game saved at a wait and continued in a new run of the whole console program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "console/game/main_program.h"
#include "tests/support/console_run.h"
#include "tests/support/test_hooks.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

TEST(ContinuedGame, ResumesWithThePositionClocksAndSettings) {
    console_run run(runmain);
    // Each line takes 12.34 seconds: the opponent's clock stands at 37 seconds.
    const console_transcript first =
        run.run({"dv", "no", "no", "sd=3", "clb=4:00", "e4"}, [] { testhooks::set_line_delay(1234); });
    ASSERT_EQ(first.status, 3);
    const std::string settings = run.file("bdv");
    const lines_t history = run.records("adv");
    ASSERT_EQ(history[1], move_record("e4", 37, 0, 37, 0));

    // The first wait of the new run writes the settings file again, exactly as the last run left it.
    const console_transcript second = run.run({"dv", "yes", "no"});
    EXPECT_EQ(second.status, 3);
    const lines_t shown = second.lines();
    ASSERT_GE(shown.size(), startup_lines.size());
    EXPECT_EQ(lines_t(shown.begin(), shown.begin() + static_cast<long>(startup_lines.size())), startup_lines);
    // After the replay (and its position messages), the hash sizes of the settings file.
    EXPECT_LT(find_line(shown, " memory request for        0 words."), find_line(shown, " your move, dv"));
    EXPECT_EQ(run.file("bdv"), settings);
    EXPECT_EQ(run.records("adv"), history);

    // The position is the one reached: the king may go to e2, where the pawn stood.
    const lines_t l = run.run({"dv", "yes", "no", "Ke2"}).lines();
    EXPECT_EQ(count_lines(l, " your move  2. Ke2"), 1u);
    EXPECT_LT(find_line(l, " my move    2. ...  "), l.size());
    const lines_t s = run.records("bdv");
    EXPECT_EQ(s[5], " absolute search depth                3");
    EXPECT_EQ(s[9], " program moves made                   2");
    EXPECT_EQ(s[10], " opponent moves made                  2");
    EXPECT_EQ(s[24], " beginning clock time               240");
    EXPECT_EQ(s[26], " opponents elapsed time              37");
    EXPECT_EQ(run.records("adv")[3].substr(0, 3), "Ke2");
    // The log goes on from the old one; each run's banner took the place of its last line.
    const lines_t log = run.records("dv");
    EXPECT_EQ(count_lines(log, " your move  1. e4"), 1u);
    EXPECT_EQ(count_lines(log, " your move  2. Ke2"), 1u);
    EXPECT_EQ(count_lines(log, " Ostra Vimbo version 49h"), 3u);
}

TEST(ContinuedGame, ASettingsFileWithTooManyProcessorsIsRefusedAndPlaysOn) {
    console_run run(runmain);
    ASSERT_EQ(run.run({"dv", "no", "no", "sd=2", "e4"}).status, 3);
    // The file edited by hand: 99 processors, more than the processor words hold.
    lines_t settings = run.records("bdv");
    ASSERT_EQ(settings[27], " number of processors                 1");
    settings[27] = " number of processors                99";
    {
        std::ofstream edited(run.dir() / "bdv");
        for (const std::string& line : settings) edited << line << "\n";
    }
    const console_transcript second = run.run({"dv", "yes", "no", "d4"});
    EXPECT_EQ(second.status, 3) << second.err;
    const lines_t shown = second.lines();
    EXPECT_LT(find_line(shown, " legal range is 1-16."), find_line(shown, " your move, dv"));
    EXPECT_EQ(count_lines(shown, " your move  2. d4"), 1u);
    EXPECT_LT(find_line(shown, " my move    2. ...  "), shown.size());
    EXPECT_EQ(run.records("bdv")[27], " number of processors                 1");
}

}  // namespace
}  // namespace dv
