// A game of twelve half-moves played through the whole console program, then its listings and
// corrections: "h", "pg", "f", "r" and "rk", each checked against the same game played only up
// to the move concerned.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/game/main_program.h"
#include "tests/support/console_run.h"
#include "tests/support/test_hooks.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

// The program plays black at depth 2 without its book; each console line takes one second.
const lines_t start = {"dv", "no", "no", "so=-1", "sd=2"};
// The opponent's moves, and the replies the program finds to them.
const lines_t white = {"e4", "Nc3", "Nf3", "Bc4", "d3", "Rg1"};
const lines_t black = {"d5", "Nf6", "dxe4", "exf3", "fxg2", "Bg4"};

// The lines of the game up to the opponent's n-th move (the program answers it), then `more`.
lines_t game(std::size_t n, const lines_t& more = {}) {
    lines_t l = start;
    l.insert(l.end(), white.begin(), white.begin() + static_cast<long>(n));
    l.insert(l.end(), more.begin(), more.end());
    return l;
}

console_transcript play(console_run& run, const lines_t& lines) {
    return run.run(lines, [] { testhooks::set_line_delay(100); });
}

// The program's replies are those this test was written for (the opponent's moves are only legal
// against them) and no move was refused.
void expect_the_game(const lines_t& shown, std::size_t n) {
    for (std::size_t k = 1; k <= n; ++k) {
        const std::string number = std::to_string(k);
        EXPECT_EQ(count_lines(shown, " my move    " + number + ". ...  " + black[k - 1]), 1u) << k;
    }
    EXPECT_EQ(count_lines(shown, " illegal move"), 0u);
}

// One line of the "h" listing, laid out as (1x,i3,1x,Wa1,1x,a5,t25,Ba1,1x,a5).
std::string listed(int j, const std::string& w, const std::string& wtime, const std::string& b,
                   const std::string& btime) {
    char text[96];
    std::snprintf(text, sizeof text, " %3d %s %s", j, w.c_str(), wtime.c_str());
    std::string line = text;
    line.resize(24, ' ');
    std::snprintf(text, sizeof text, "%s %s", b.c_str(), btime.c_str());
    return line.append(text);
}

// The seconds a history record holds, as the listing shows them (below an hour).
std::string shown_time(const std::string& record) {
    const int secs = std::stoi(record.substr(30, 6));
    char text[16];
    std::snprintf(text, sizeof text, "%2d:%02d", secs / 60, secs % 60);
    return text;
}

const std::string listing_header = "    white               black+";
const std::string compact_header = " dv                   - dorn vimbo";

// The last block of lines that begins with `header`, up to the next prompt.
lines_t last_block(const lines_t& shown, const std::string& header) {
    std::size_t at = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == header) at = i;
    lines_t out;
    for (std::size_t i = at; i < shown.size() && shown[i] != " your move, dv"; ++i) out.push_back(shown[i]);
    return out;
}

TEST(GameCorrections, TheListingsShowTheHistory) {
    console_run run(runmain);
    const lines_t shown = play(run, game(6, {"h", "pg", "pg=45"})).lines();
    expect_the_game(shown, 6);
    const lines_t history = run.records("adv");
    lines_t expected = {listing_header};
    for (int j = 1; j <= 6; ++j)
        expected.push_back(
            listed(j, white[j - 1], shown_time(history[2 * j - 1]), black[j - 1], shown_time(history[2 * j])));
    // The program has answered: it is the opponent's turn, and no record is pending.
    EXPECT_EQ(last_block(shown, listing_header), expected);
    // The first turn's lines so=-1, sd=2 and e4 took three seconds; the program's reply none.
    EXPECT_EQ(history[1], move_record("e4", 3, 0, 3, 0));
    EXPECT_EQ(history[2], move_record("d5", 0, 0, 3, 0));

    const std::size_t pg = find_line(shown, compact_header);
    ASSERT_LT(pg + 3, shown.size());
    EXPECT_EQ(lines_t(shown.begin() + static_cast<long>(pg), shown.begin() + static_cast<long>(pg) + 4),
              (lines_t{compact_header, " 1 e4 d5 2 Nc3 Nf6 3 Nf3 dxe4", " 4 Bc4 exf3 5 d3 fxg2 6 Rg1 Bg4",
                       " your move, dv"}));
    EXPECT_EQ(last_block(shown, compact_header),
              (lines_t{compact_header, " 1 e4 d5 2 Nc3 Nf6 3 Nf3 dxe4 4 Bc4 exf3 5 d3", " fxg2 6 Rg1 Bg4"}));
}

TEST(GameCorrections, TheForcedMoveReplacesTheProgramsLastMove) {
    console_run run(runmain);
    const lines_t shown = play(run, game(6, {"f", "Bh3", "sp forced", "pg"})).lines();
    expect_the_game(shown, 6);
    EXPECT_EQ(count_lines(shown, " enter my move."), 1u);
    const lines_t history = run.records("adv");
    EXPECT_EQ(history[12], move_record("Bh3", 0, 0, 0, 0));
    EXPECT_EQ(run.records("forced"), (lines_t{"sb", "rn1qkb1r/ppp1pppp/5n//2B/2NP3b/PPP2PpP/R1BQK1R/ b kq Q"}));
    EXPECT_EQ(last_block(shown, compact_header),
              (lines_t{compact_header, " 1 e4 d5 2 Nc3 Nf6 3 Nf3 dxe4", " 4 Bc4 exf3 5 d3 fxg2 6 Rg1 Bh3"}));
    const lines_t log = run.records("dv");
    EXPECT_EQ(count_lines(log, " my move    6. ...  Bh3"), 1u);
    const lines_t settings = run.records("bdv");
    EXPECT_EQ(settings[9], " program moves made                   6");
    EXPECT_EQ(settings[10], " opponent moves made                  6");
}

// The state a game is in when its settings are saved at a wait, with its position as a board line
// and its "h" listing.
struct game_state {
    lines_t board, listing, settings;
};

game_state state_of(console_run& run, const lines_t& shown, const std::string& saved) {
    lines_t settings = run.records("bdv");
    // Counters and clocks: lines 10 and 11, 26 and 27.
    return {
        run.records(saved), last_block(shown, listing_header), {settings[9], settings[10], settings[25], settings[26]}};
}

TEST(GameCorrections, TheResetRebuildsTheGameAsItWasPlayed) {
    console_run reset(runmain);
    const lines_t shown = play(reset, game(6, {"r 4", "0", "sp board", "h"})).lines();
    expect_the_game(shown, 6);
    EXPECT_EQ(count_lines(shown, " first move out of book was ..."), 1u);
    const game_state after_reset = state_of(reset, shown, "board");

    console_run played(runmain);
    const lines_t up_to = play(played, game(3, {"sp board", "h"})).lines();
    expect_the_game(up_to, 3);
    const game_state as_played = state_of(played, up_to, "board");

    EXPECT_EQ(after_reset.board, (lines_t{"sb", "rnbqkb1r/ppp1pppp/5n//4p/2N2N/PPPP1PPP/R1BQKB1R/ b kq KQ"}));
    EXPECT_EQ(after_reset.listing.size(), 4u);
    EXPECT_EQ(after_reset.board, as_played.board);
    EXPECT_EQ(after_reset.listing, as_played.listing);
    EXPECT_EQ(after_reset.settings, as_played.settings);
    // The later records stay until new moves overwrite them.
    EXPECT_EQ(reset.records("adv")[7].substr(0, 3), "Bc4");
}

TEST(GameCorrections, TheKeyedResetPlaysTheMovesTyped) {
    console_run keyed(runmain);
    const lines_t shown = play(keyed, game(6, {"rk 3", "e4", "d5", "d", "Nc3", "Nf6", "0", "sp board", "h"})).lines();
    expect_the_game(shown, 6);
    EXPECT_EQ(count_lines(shown, " move  1  (d to display)"), 1u);
    EXPECT_EQ(count_lines(shown, " move  2  (d to display)"), 2u);  // asked again after the board
    const game_state after_keys = state_of(keyed, shown, "board");

    console_run played(runmain);
    const lines_t up_to = play(played, game(2, {"sp board", "h"})).lines();
    const game_state as_played = state_of(played, up_to, "board");

    EXPECT_EQ(after_keys.board, as_played.board);
    EXPECT_EQ(after_keys.settings[0], as_played.settings[0]);
    EXPECT_EQ(after_keys.settings[1], as_played.settings[1]);
    // Keyed moves count no time: the records hold the lines typed and zeros.
    const lines_t history = keyed.records("adv");
    EXPECT_EQ(history[1], move_record("e4", 0, 0, 0, 0));
    EXPECT_EQ(history[4], move_record("Nf6", 0, 0, 0, 0));
    EXPECT_EQ(after_keys.listing, (lines_t{listing_header, listed(1, "e4", " 0:00", "d5", " 0:00"),
                                           listed(2, "Nc3", " 0:00", "Nf6", " 0:00")}));
}

}  // namespace
}  // namespace dv
