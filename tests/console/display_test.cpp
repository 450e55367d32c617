/*
 * Puts a position on the board, runs the display code with stdout captured, and compares the text
 * line by line with hand-written boards. The plain display (dcmnd) takes its form from a command
 * line; the terminal display (vtdcmnd) takes it from vtype and the second word of movetext. The
 * second argument of place_fen makes the program white (1) or black (2), which decides both the
 * side at the bottom and whose pieces are marked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/game/display.h"
#include "console/game/vtdcmnd.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "lab/fen.h"
#include "tests/console_support/console_command.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/temp_dir.h"

namespace dv {
namespace {

using testsupport::text_lines;
using lines = std::vector<std::string>;

// In the views below each square is three columns wide: a doubled piece fills the first two, a
// single one the middle. Empty light squares show "+" and dark ones "-", so rank 1 reads "RR  +  -
// QQ" for a1 to d1.
const char* middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ -";

const std::string indent(15, ' ');

// White at the bottom, the program's pieces doubled: the program plays white.
const lines view_w_program_white = {
    indent + " R  -  B  Q  +  R  K  -   8",
    indent + " P  P  -  +  B  P  P  P   7",
    indent + " +  -  N  -  P  N  +  -   6",
    indent + " -  +  -  P  -  +  -  +   5",
    indent + " +  - PP PP  +  -  +  -   4",
    indent + " -  + NN  + PP NN  -  +   3",
    indent + "PP PP  +  -  + PP PP PP   2",
    indent + "RR  +  - QQ KK BB  - RR   1",
    "",
    indent + " a  b  c  d  e  f  g  h",
};

// Black at the bottom: rank 1 on top, from the h-file.
const lines view_b_program_black = {
    indent + " h  g  f  e  d  c  b  a",     "",
    indent + " R  -  B  K  Q  -  +  R   1", indent + " P  P  P  +  -  +  P  P   2",
    indent + " +  -  N  P  +  N  +  -   3", indent + " -  +  -  +  P  P  -  +   4",
    indent + " +  -  +  - PP  -  +  -   5", indent + " -  + NN PP  - NN  -  +   6",
    indent + "PP PP PP BB  +  - PP PP   7", indent + " - KK RR  + QQ BB  - RR   8",
};

// The command must be in place before dcmnd runs, since the form letters ("do", "d*") are read
// from it.
lines shown(const char* line) {
    testsupport::set_cmdline(line);
    testsupport::capture_stdout out;
    dcmnd();
    return text_lines(out.text());
}

TEST(Display, ProgramWhiteSeesWhiteAtTheBottom) {
    lab::place_fen(middlegame, 1);
    EXPECT_EQ(shown("d"), view_w_program_white);
}

TEST(Display, ProgramBlackSeesBlackAtTheBottom) {
    lab::place_fen(middlegame, 2);
    EXPECT_EQ(shown("d"), view_b_program_black);
}

TEST(Display, TheOtherFormShowsTheOpponentsSide) {
    lab::place_fen(middlegame, 2);
    // With the program black, "do" turns the board to white's side, yet the doubling stays with
    // the program's pieces: rank 8 is doubled and rank 1 is not.
    lines w = shown("do");
    // The same squares as for the program white, now with black's pieces doubled.
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[0], indent + "RR  - BB QQ  + RR KK  -   8");
    EXPECT_EQ(w[7], indent + " R  +  -  Q  K  B  -  R   1");
    EXPECT_EQ(w[9], view_w_program_white[9]);
    lab::place_fen(middlegame, 1);
    lines b = shown("do");
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[0], view_b_program_black[0]);
    EXPECT_EQ(b[2], indent + "RR  - BB KK QQ  -  + RR   1");
}

TEST(Display, StarAlsoWritesTheGameLog) {
    testsupport::temp_dir dir;
    lab::place_fen(middlegame, 1);
    close_unit(game_log);
    open_unit(game_log, "log");
    EXPECT_EQ(shown("d*"), view_w_program_white);
    // Closed before the file is read back, so that the comparison sees the finished log.
    close_unit(game_log);
    EXPECT_EQ(text_lines(testsupport::file_text("log")), view_w_program_white);
    reset_units();
}

TEST(Display, PlainDisplayWritesNoLog) {
    testsupport::temp_dir dir;
    lab::place_fen(middlegame, 1);
    close_unit(game_log);
    open_unit(game_log, "log");
    shown("d");
    close_unit(game_log);
    EXPECT_EQ(testsupport::file_text("log"), "");
    reset_units();
}

const std::string esc = "\x1b";

// The form letter goes straight into movetext(2): a blank gives the view from the opponent's side,
// 'x' the one from the program's.
std::vector<std::string> vt_shown(word type, char form) {
    vtype = type;
    movetext(2) = charword(form);
    testsupport::capture_stdout out;
    vtdcmnd();
    return text_lines(out.text());
}

TEST(TerminalDisplay, ReverseVideoRowsFromTheOpponentsSideByDefault) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
    const lines shown = vt_shown(2, ' ');
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], indent + " h  g  f  e  d  c  b  a");
    // Light squares are in reverse video (ESC [7m) and dark ones normal (ESC [0m): h1 is light, so
    // the row starts reversed. The last ESC [0m keeps the rank number out of reverse video.
    EXPECT_EQ(shown[2], indent + esc + "[7m(R)" + esc + "[0m(N)" + esc + "[7m(B)" + esc + "[0m(K)" + esc + "[7m(Q)" +
                            esc + "[0m(B)" + esc + "[7m(N)" + esc + "[0m(R)" + esc + "[0m  1");
    EXPECT_EQ(shown[5], indent + esc + "[0m   " + esc + "[7m   " + esc + "[0m   " + esc + "[7m   " + esc + "[0m   " +
                            esc + "[7m   " + esc + "[0m   " + esc + "[7m   " + esc + "[0m  4");
}

TEST(TerminalDisplay, LineGraphicsFromTheProgramsSide) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
    const lines shown = vt_shown(3, 'x');
    ASSERT_EQ(shown.size(), 12u);
    // One blank less than indent: the frame's left bar takes that column, so the squares still
    // line up with the file letters.
    const std::string pad(14, ' ');
    EXPECT_EQ(shown[0], pad + esc + "(0lqqqqqqqqqqqqqqqqqqqqqqqqk");
    EXPECT_EQ(shown[1], pad + "x" + esc + "[7m R " + esc + "[0m N " + esc + "[7m B " + esc + "[0m Q " + esc + "[7m K " +
                            esc + "[0m B " + esc + "[7m N " + esc + "[0m R " + esc + "[0mx  8");
    // ESC (0 selected the line-drawing set, where l, q, k, x, m and j are frame parts; capitals
    // and digits still print as themselves. ESC (B must restore ASCII here, or the small file
    // letters below would come out as graphics.
    EXPECT_EQ(shown[9], pad + "mqqqqqqqqqqqqqqqqqqqqqqqqj" + esc + "(B");
    EXPECT_EQ(shown[11], indent + " a  b  c  d  e  f  g  h");
}

TEST(TerminalDisplay, OtherTypesDrawOnlyTheFileLetters) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
    EXPECT_EQ(vt_shown(0, '*'), (lines{indent + " h  g  f  e  d  c  b  a", ""}));
}

}  // namespace
}  // namespace dv
