// The game loop, run whole in a child process: the opponent's move and the program's, the
// announcements, the history records, the programmed commands and command files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "console/game/main_program.h"
#include "tests/console_support/position_game.h"
#include "tests/support/console_run.h"
#include "tests/support/test_hooks.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

// Quiet positions, white (the opponent) to move: the program (black) can take nothing.
constexpr const char* pawns = "4k3/4p3/8/8/8/8/4P3/4K3 w - -";
constexpr const char* lone_king = "4k3/8/8/8/8/8/8/R3K3 w - -";

TEST(Game, ProgramBlackAtAFixedDepth) {
    console_run run(runmain);
    const lines_t l = run.run({"dv", "no", "no", "sd=3", "e4"}).lines();
    const std::size_t echo = find_line(l, " your move  ");
    ASSERT_LT(echo, l.size());
    EXPECT_EQ(l[echo], " your move  1. e4");
    // The first game move announces the first phase of the default (average) time control.
    EXPECT_EQ(l[echo + 1], " \atime control phase one reached ( 0:30 per move).");
    EXPECT_EQ(l[echo + 2], "                 clock time was  0:00");
    const std::size_t mine = find_line(l, " my move", echo);
    ASSERT_LT(mine, l.size());
    ASSERT_GE(l[mine].size(), 21u);
    EXPECT_EQ(l[mine].substr(0, 20), " my move    1. ...  ");
    EXPECT_NE(l[mine][20], ' ');
    EXPECT_EQ(l[mine - 1], " \a");  // the bell line before the announcement
    // The clock line follows (after the position messages of the move, if any).
    EXPECT_LT(find_line(l, "                 clock time was  0:00", mine), l.size());
    EXPECT_EQ(l.back(), " your move, dv");

    const lines_t h = run.records("adv");
    EXPECT_EQ(h[1], move_record("e4", 0, 0, 0, 0));
    EXPECT_EQ(h[2], move_record(l[mine].substr(20), 0, 0, 0, 0));
    EXPECT_EQ(h[3], "...");
    // Both moves reached the log, and the settings count them.
    const lines_t log = run.records("dv");
    EXPECT_EQ(count_lines(log, " your move  1. e4"), 1u);
    EXPECT_EQ(count_lines(log, l[mine]), 1u);
    EXPECT_EQ(count_lines(log, " ai"), 0u);
    const lines_t s = run.records("bdv");
    EXPECT_EQ(s[9], " program moves made                   1");
    EXPECT_EQ(s[10], " opponent moves made                  1");
    // The reply the program expects is saved with the settings.
    EXPECT_EQ(s[12].substr(0, 15), " predicted move");
    EXPECT_NE(s[12].substr(29), "         0");
}

TEST(Game, ProgramWhiteAfterGo) {
    console_run run(runmain);
    const lines_t l = run.run({"dv", "no", "yes", "sd=3", "go"}).lines();
    const std::size_t mine = find_line(l, " my move");
    ASSERT_LT(mine, l.size());
    EXPECT_EQ(l[mine].substr(0, 15), " my move    1. ");
    EXPECT_NE(l[mine][15], ' ');
    EXPECT_EQ(count_lines(l, " your move  "), 0u);
    const lines_t h = run.records("adv");
    EXPECT_EQ(h[1], move_record(l[mine].substr(15), 0, 0, 0, 0));
    EXPECT_EQ(h[2], "...");
}

TEST(Game, TheOpponentsClockCountsTheLinesOfItsTurn) {
    console_run run(runmain);
    // Each line takes 12.34 seconds; the turn's three lines sd=3, clb=4:00 and e4 make 37.
    const lines_t l =
        run.run({"dv", "no", "no", "sd=3", "clb=4:00", "e4"}, [] { testhooks::set_line_delay(1234); }).lines();
    EXPECT_EQ(count_lines(l, "                 clock time was  0:37"), 1u);
    const lines_t h = run.records("adv");
    EXPECT_EQ(h[1], move_record("e4", 37, 0, 37, 0));
    EXPECT_EQ(h[2].substr(30), "     0     0    37     0");
}

TEST(ProgramMove, MateInTwoIsAnnounced) {
    console_run run(position_game);
    const lines_t l = play_from(run, "1r6/8/8/8/8/5k2/P7/7K w - -", {"a3"}, {.depth = "sd=5"}).lines();
    const std::size_t mate = find_line(l, "     Dorn Vimbo will mate in  2 moves.");
    ASSERT_LT(mate, l.size());
    EXPECT_EQ(l[mate - 2], " \a");
    EXPECT_EQ(l[mate - 1], "");
    EXPECT_EQ(l[mate + 1], "");
    EXPECT_EQ(l[mate + 2], " \a");
    EXPECT_TRUE(l[mate + 3].starts_with(" my move    1. ...  ")) << l[mate + 3];
    EXPECT_EQ(count_lines(run.records("dv"), "     Dorn Vimbo will mate in  2 moves."), 1u);
}

TEST(ProgramMove, ASuddenChangeOfTheValueIsRemarked) {
    console_run rise(position_game);
    lines_t l = play_from(rise, pawns, {"Kd1"}, {.previous_value = -5000}).lines();
    std::size_t mine = find_line(l, " my move    1. ...  ");
    ASSERT_LT(mine + 3, l.size());
    EXPECT_EQ(l[mine + 1], "");
    EXPECT_EQ(l[mine + 2], " be careful.");
    EXPECT_EQ(l[mine + 3], "");
    EXPECT_EQ(count_lines(rise.records("dv"), " be careful."), 0u);  // console only

    console_run fall(position_game);
    l = play_from(fall, pawns, {"Kd1"}, {.previous_value = 5000}).lines();
    mine = find_line(l, " my move    1. ...  ");
    ASSERT_LT(mine + 2, l.size());
    EXPECT_EQ(l[mine + 2], " I didn't see that.");

    console_run steady(position_game);
    l = play_from(steady, pawns, {"Kd1"}).lines();
    EXPECT_EQ(count_lines(l, " be careful."), 0u);
    EXPECT_EQ(count_lines(l, " I didn't see that."), 0u);
}

TEST(ProgramMove, AtStatusLevelZero) {
    console_run run(runmain);
    const lines_t l = run.run({"dv", "no", "no", "sl=0", "sd=3", "e4"}).lines();
    // Each line read once the level is 0 is acknowledged; the value of the program's move
    // follows its announcement.
    EXPECT_EQ(count_lines(l, " ok."), 2u);
    const std::size_t mine = find_line(l, " my move    1. ...  ");
    ASSERT_LT(mine + 2, l.size());
    EXPECT_EQ(l[mine + 1], "");
    EXPECT_TRUE(l[mine + 2].starts_with(" eval") && l[mine + 2].size() == 13) << l[mine + 2];
}

TEST(ProgramMove, AProgrammedGoMovesAtEveryTurnStart) {
    console_run run(position_game);
    // The slots run at every turn start, before any line is read, until the game ends (at the
    // latest by the fifty-move rule, six moves from 95).
    const lines_t l = play_from(run, lone_king, {}, {.hlen_before = 95, .slot1 = "sd=2", .slot2 = "go"}).lines();
    const std::size_t end = std::min(find_line(l, " the game is a draw due to the 50 move rule."),
                                     find_line(l, " I claim a draw by repetition, dv"));
    ASSERT_LT(end, l.size());
    const lines_t before(l.begin(), l.begin() + static_cast<long>(end));
    EXPECT_GE(count_lines(before, " my move    "), 2u);
    EXPECT_EQ(count_lines(before, " search depth set to  2"), count_lines(before, " my move    "));
    // The first prompt comes once the game is over.
    EXPECT_GT(find_line(l, " your move, dv"), end);
}

TEST(ProgramMove, AProgrammedMoveDoesNothing) {
    console_run run(position_game);
    const lines_t l = play_from(run, lone_king, {}, {.slot1 = "Kd1"}).lines();
    EXPECT_EQ(count_lines(l, " my move"), 0u);
    EXPECT_EQ(count_lines(l, " your move  "), 0u);
}

TEST(CommandFile, ItsLinesAreEchoedAndPlayed) {
    console_run run(runmain);
    const lines_t l = run.run({"dv", "no", "no", "in moves"},
                              [] {
                                  std::FILE* f = std::fopen("moves", "w");
                                  std::fputs("sd=3\n\ne4\n", f);
                                  std::fclose(f);
                              })
                          .lines();
    const std::size_t echo = find_line(l, " sd=3");
    ASSERT_LT(echo, l.size());
    const std::size_t move = find_line(l, " e4", echo);
    ASSERT_LT(move, l.size());
    EXPECT_EQ(find_line(l, " your move  1. e4", move), move + 1);
    EXPECT_LT(find_line(l, " my move    1. ...  ", move), l.size());
}

}  // namespace
}  // namespace dv
