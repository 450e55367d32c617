// The commands run whole in a child process: the programmed commands edited with "pr" and run
// by the game loop, a saved position read back with "in", and the end of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/game/main_program.h"
#include "tests/console_support/position_game.h"
#include "tests/support/console_run.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

// White (the opponent) to move with king and rook against the program's lone king.
constexpr const char* lone_king = "4k3/8/8/8/8/8/8/R3K3 w - -";

TEST(ProgrammedCommands, AGoSlotMovesAtEveryTurnStart) {
    console_run run(position_game);
    // The slots, edited with "pr", run at every turn start once the first move is made, before
    // any line is read, until the game ends (at the latest by the fifty-move rule from 95).
    const lines_t l = play_from(run, lone_king, {"pr", "1", "sd=2", "2", "go", "", "go"}, {.hlen_before = 95}).lines();
    const std::size_t end = std::min(find_line(l, " the game is a draw due to the 50 move rule."),
                                     find_line(l, " I claim a draw by repetition, dv"));
    ASSERT_LT(end, l.size());
    const lines_t before(l.begin(), l.begin() + static_cast<long>(end));
    // One move after the typed "go", then one at each turn start, each after the slot sd=2.
    EXPECT_GE(count_lines(before, " my move    "), 2u);
    EXPECT_EQ(count_lines(before, " search depth set to  2") + 1, count_lines(before, " my move    "));
    // The editor showed the slots it stored.
    EXPECT_LT(find_line(l, "  1  sd=2"), l.size());
    EXPECT_LT(find_line(l, "  2  go"), l.size());
    // No line is read between the moves: the next prompt comes once the game is over.
    const std::size_t first_move = find_line(l, " my move    ");
    EXPECT_GT(find_line(l, " your move, dv", first_move), end);
}

TEST(ProgrammedCommands, ASlotHoldingAMoveDoesNothing) {
    console_run run(position_game);
    const lines_t l = play_from(run, lone_king, {"pr", "1", "Ra2", "", "Ra3"}).lines();
    // The typed move and the program's reply; the slot's move is never played.
    EXPECT_EQ(count_lines(l, " your move  "), 1u);
    EXPECT_EQ(count_lines(l, " your move  1. Ra3"), 1u);
    EXPECT_EQ(count_lines(l, " my move    "), 1u);
    EXPECT_EQ(l.back(), " your move, dv");
    EXPECT_EQ(run.records("bdv")[35], "Ra2");
}

TEST(SavedPositionFile, ReadBackWithInRestoresThePosition) {
    console_run run(runmain);
    const console_transcript t = run.run({"dv", "no", "no", "sd=2", "e4", "sp saved", "d4", "in saved", "sp again"});
    EXPECT_EQ(t.status, 3);
    const lines_t saved = run.records("saved");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], "sb");
    // Black to move after 1.e4 and the program's reply: the program black.
    EXPECT_NE(saved[1].find("/ b "), std::string::npos) << saved[1];
    EXPECT_NE(saved[1].find("/4P/"), std::string::npos) << saved[1];
    // The position had moved on before the file was read back.
    EXPECT_LT(find_line(t.lines(), " my move    2. ...  "), t.lines().size());
    // The lines of the file ran as typed lines: the set-up put the saved position back.
    const lines_t l = t.lines();
    EXPECT_LT(find_line(l, " sb"), l.size());
    EXPECT_EQ(run.records("again"), saved);
}

TEST(EndCommand, ListsTheGameIntoTheLogAndEndsWithExitCodeZero) {
    console_run run(runmain);
    const console_transcript t = run.run({"dv", "no", "no", "sd=2", "e4", "end", "never read"});
    EXPECT_EQ(t.status, 0);
    const lines_t log = run.records("dv");
    const std::size_t end = find_line(log, " end");
    ASSERT_LT(end, log.size());
    ASSERT_LT(end + 2, log.size());
    EXPECT_EQ(log[end + 1], "    white               black+");
    EXPECT_EQ(log[end + 2].substr(0, 8), "   1 e4 ");
    // The listing is the last thing the program wrote.
    EXPECT_EQ(log.size(), end + 3);
}

}  // namespace
}  // namespace dv
