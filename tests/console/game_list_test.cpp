/*
 * Checks the two game listings, the two-column history with times and the compact one-paragraph
 * form, by comparing whole lines of text. A test first calls start to write a history, then
 * adjusts the global move counters or the command line, and only then captures what the routine
 * prints. The counters and the pondering flag decide how many lines appear, so they must be set
 * after start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/game/game_list.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "tests/console_support/console_command.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/history_game.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using testsupport::set_cmdline;
using testsupport::text_lines;
using lines = std::vector<std::string>;

// The history file of the game in a scratch directory; the program plays the colour given.
class Listings : public testing::Test {
protected:
    void start(word colour, word halfmoves) {
        testhooks::reset();
        testsupport::write_history(colour, halfmoves);
    }
    // TearDown runs before the members are destroyed, so the units are reset while the scratch
    // directory still exists.
    void TearDown() override { reset_units(); }

    // For routines that take their options from the command line: set_cmdline has to come first.
    // The capture lasts as long as out, so the text is read before it goes out of scope.
    static lines console(void (*routine)()) {
        testsupport::capture_stdout out;
        routine();
        return text_lines(out.text());
    }
    static lines listing(word dest) {
        testsupport::capture_stdout out;
        hcmnd(dest);
        return text_lines(out.text());
    }

    testsupport::temp_dir dir_;
};

TEST_F(Listings, HistoryTwoMovesALineWithTheirTimes) {
    start(1, 12);
    EXPECT_EQ(listing(0), (lines{"     white+             black", "   1 e4  0:05           e5  0:07",
                                 "   2 Nf3  0:12          Nc6  0:03", "   3 Bb5  1:05          a6  0:01",
                                 "   4 Ba4  0:00          Nf6  0:20", "   5 o-o  0:30          Be7  0:09",
                                 "   6 Re1  0:04          b5 10:00",
                                 // The program is about to make its seventh move.
                                 "   7 ...  0:00          ....  0:00"}));
}

// Three dots stand for a missing move of the program and four for one of the opponent. Here white
// is the program, so after three half-moves black's column gets four.
TEST_F(Listings, HistoryWithTheOpponentToMoveShowsFourDots) {
    start(1, 3);
    EXPECT_EQ(listing(0), (lines{"     white+             black", "   1 e4  0:05           e5  0:07",
                                 "   2 Nf3  0:12          ....  0:00"}));
}

TEST_F(Listings, HistoryWhileThinkingOrPondering) {
    // The opponent's third move has come in and the program (black) thinks about its reply.
    start(2, 5);
    EXPECT_EQ(listing(0), (lines{"    white               black+", "   1 e4  0:05           e5  0:07",
                                 "   2 Nf3  0:12          Nc6  0:03", "   3 Bb5  1:05          ...  0:00"}));
    // Pondering after the program's third move: oppmoves counts the predicted move.
    start(2, 6);
    // Six half-moves are three for each side, so 4 is one too many. While pondering the extra one
    // is left out (heading and three lines); with the flag off it opens a fourth move line.
    oppmoves = 4;
    pondering = 1;
    EXPECT_EQ(listing(0).size(), 4u);
    pondering = 0;
    EXPECT_EQ(listing(0).size(), 5u);
}

TEST_F(Listings, HistoryIntoTheGameLog) {
    start(1, 2);
    word log = 1;
    // With destination 1 the listing goes to the log unit and nothing reaches standard output.
    EXPECT_EQ(listing(log), lines{});
    close_unit(game_log);
    EXPECT_EQ(text_lines(testsupport::file_text("log")),
              (lines{"     white+             black", "   1 e4  0:05           e5  0:07",
                     "   2 ...  0:00          ....  0:00"}));
}

TEST_F(Listings, CompactGameAtTwoWidths) {
    start(1, 12);
    mymoves = 6;  // both sides have made six moves
    set_cmdline("pg");
    // The lines break after the move that carries them past the width. At 30, Ba4 takes the first
    // line from 29 to 33 columns; at 40, castling takes it from 39 to 43.
    EXPECT_EQ(console(pgcmnd),
              (lines{" dorn vimbo - dv", " 1 e4 e5 2 Nf3 Nc6 3 Bb5 a6 4 Ba4", " Nf6 5 o-o Be7 6 Re1 b5"}));
    set_cmdline("pg 5");  // below 11: 30
    EXPECT_EQ(console(pgcmnd).size(), 3u);
    set_cmdline("pg=40");
    EXPECT_EQ(console(pgcmnd),
              (lines{" dorn vimbo - dv", " 1 e4 e5 2 Nf3 Nc6 3 Bb5 a6 4 Ba4 Nf6 5 o-o", " Be7 6 Re1 b5"}));
}

TEST_F(Listings, CompactGameOfTheProgramBlackNamesTheOpponentFirst) {
    start(2, 2);
    set_cmdline("pg");
    EXPECT_EQ(console(pgcmnd), (lines{" dv                   - dorn vimbo", " 1 e4 e5"}));
}

}  // namespace
}  // namespace dv
