// The ends of a game, run whole in a child process from positions put on the board: the draw
// claims, mate by the program, mate and stalemate against it, and the lines ignored afterwards.
#include <gtest/gtest.h>

#include "console/game/main_program.h"
#include "tests/console_support/position_game.h"
#include "tests/support/console_run.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

// White (the opponent) to move; the program's rook can take nothing.
constexpr const char* rooks = "4k2r/8/8/8/8/8/8/R3K3 w - -";

// After the game end at `end_line`, moves and "go" are ignored: no echo, no announcement, only
// the prompts, one for each of the `ignored` lines and the last one.
void expect_over(const lines_t& l, std::size_t end_line, std::size_t ignored) {
    const lines_t after(l.begin() + static_cast<long>(end_line) + 1, l.end());
    EXPECT_EQ(count_lines(after, " your move  "), 0u);
    EXPECT_EQ(count_lines(after, " my move"), 0u);
    EXPECT_EQ(count_lines(after, " your move, dv"), ignored + 1);
}

TEST(GameEnd, FiftyMoveRule) {
    console_run run(position_game);
    const lines_t l = play_from(run, rooks, {"Kd1", "Ke2", "go"}, {.hlen_before = 100}).lines();
    const std::size_t end = find_line(l, " the game is a draw due to the 50 move rule.");
    ASSERT_LT(end, l.size());
    EXPECT_EQ(find_line(l, " your move  1. Kd1"), end - 3);  // echo, phase line, clock line, claim
    expect_over(l, end, 2);
    EXPECT_EQ(count_lines(run.records("dv"), " the game is a draw due to the 50 move rule."), 1u);
}

TEST(GameEnd, FiftyMoveRuleAfterTheProgramsMove) {
    console_run run(position_game);
    const lines_t l = play_from(run, rooks, {"Kd1", "Kc1"}, {.hlen_before = 99}).lines();
    const std::size_t mine = find_line(l, " my move    1. ...  ");
    const std::size_t end = find_line(l, " the game is a draw due to the 50 move rule.");
    ASSERT_LT(end, l.size());
    // The claim follows the announcement's clock line.
    EXPECT_EQ(end, find_line(l, "                 clock time was", mine) + 1);
    expect_over(l, end, 1);
}

TEST(GameEnd, InsufficientMaterial) {
    console_run run(position_game);
    const auto t = play_from(run, "8/8/4k3/2n5/8/3K4/4B3/8 w - -", {"Kd4", "Kc4"});
    const lines_t l = t.lines();
    const std::size_t end = find_line(l, " the game is a draw due to insufficient material");
    ASSERT_LT(end, l.size());
    EXPECT_EQ(l[end - 1], "");
    const std::string bell = "\a" + std::string(15, ' ');
    EXPECT_NE(t.out.find(" by either side to force checkmate" + bell + bell + bell + "\n\n"), std::string::npos);
    expect_over(l, end, 1);
    // The log has the same lines without the bells.
    const lines_t log = run.records("dv");
    const std::size_t in_log = find_line(log, " the game is a draw due to insufficient material");
    ASSERT_LT(in_log + 1, log.size());
    EXPECT_EQ(log[in_log - 1], "");
    EXPECT_EQ(log[in_log + 1], " by either side to force checkmate");
}

TEST(GameEnd, RepetitionWithTheTwoMoveNumbers) {
    console_run run(position_game);
    const lines_t l =
        play_from(run, rooks, {"Kd1", "Ke2"}, {.hlen_before = 4, .moves_before = 10, .repeat = true}).lines();
    const std::size_t end = find_line(l, " I claim a draw by repetition, dv");
    ASSERT_LT(end, l.size());
    EXPECT_EQ(l[end - 1], "");
    EXPECT_EQ(l[end + 1], " this position repeats the ones at moves  9 and 10");
    EXPECT_EQ(l[end + 2], "");
    expect_over(l, end, 1);
}

TEST(GameEnd, ProgramMates) {
    console_run run(position_game);
    const lines_t l = play_from(run, "8/8/4q3/8/8/8/P4k2/7K w - -", {"a3", "Kg1"}).lines();
    const std::size_t mine = find_line(l, " my move    1. ...  ");
    ASSERT_LT(mine, l.size());
    // The "++" of the announcement is the only sign of the mate.
    const std::string text = l[mine].substr(20);
    EXPECT_TRUE(text.ends_with("++")) << text;
    EXPECT_EQ(count_lines(l, "     Dorn Vimbo will mate in"), 0u);
    expect_over(l, mine + 1, 1);
    EXPECT_EQ(run.records("adv")[2], move_record(text, 0, 0, 0, 0));
}

TEST(GameEnd, ProgramMatesAfterASetUp) {
    console_run run(runmain);
    // "sb" makes the program black and to move; a move after the mate is ignored.
    const console_transcript t = run.run({"dv", "no", "no", "sd=3", "sb", "8/8/4q3/8/8/P7/5k2/7K b", "go", "a4", "go"});
    EXPECT_EQ(t.status, 3);
    const lines_t l = t.lines();
    const std::size_t mine = find_line(l, " my move    1. ...  ");
    ASSERT_LT(mine, l.size());
    EXPECT_TRUE(l[mine].ends_with("++")) << l[mine];
    expect_over(l, mine + 1, 2);
}

TEST(GameEnd, MateAndStalemateAgainstTheProgram) {
    console_run mated(position_game);
    lines_t l = play_from(mated, "7k/6pp/8/8/8/8/8/R5K1 w - -", {"Ra8", "Kg2"}).lines();
    std::size_t end = find_line(l, " checkmate dv");
    ASSERT_LT(end, l.size());
    EXPECT_EQ(count_lines(l, " my move"), 0u);
    expect_over(l, end, 1);
    EXPECT_EQ(count_lines(mated.records("dv"), " checkmate dv"), 1u);

    console_run stalemated(position_game);
    l = play_from(stalemated, "7k/8/6K1/8/8/8/8/5Q2 w - -", {"Qf7"}).lines();
    end = find_line(l, " the game is a stalemate, dv");
    ASSERT_LT(end, l.size());
    EXPECT_EQ(count_lines(l, " my move"), 0u);
}

}  // namespace
}  // namespace dv
