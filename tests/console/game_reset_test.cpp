#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/game/forced_move.h"
#include "console/game/game_list.h"
#include "console/game/game_reset.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "lab/fen.h"
#include "tests/console_support/console_command.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/history_game.h"
#include "tests/support/position_check.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lab::square;
using testsupport::set_cmdline;
using testsupport::text_lines;
using lines = std::vector<std::string>;
const char* const* after = testsupport::ruy_lopez_after;

// The history file of the game in a scratch directory; the program plays the colour given.
class Resets : public testing::Test {
protected:
    void start(word colour, word halfmoves) {
        testhooks::reset();
        testsupport::write_history(colour, halfmoves);
    }
    void TearDown() override { reset_units(); }

    static std::string record(word r) { return testsupport::history_record(r); }

    testsupport::temp_dir dir_;
};

// Runs the reset with the line given; the answer to the book question is queued.
lines reset(const char* line, const std::vector<std::string>& answers) {
    for (const auto& a : answers) testhooks::queue_line(a);
    set_cmdline(line);
    testsupport::capture_stdout out;
    rcmnd();
    return text_lines(out.text());
}

// The position reached equals the one of the FEN; every area is left as it was.
void expect_position(const char* fen, word colour) {
    const engcom_t reached = engcom;
    const ctlcom_t control = ctlcom;
    const gamcom_t game = gamcom;
    // On the areas as they stand, with the game's keys: the full reset of place_fen would close
    // the game files.
    cominit();
    mycolor = colour;
    statlvl = 0;
    lab::place_position(fen, colour);
    for (word s = 22; s <= 99; ++s) EXPECT_EQ(reached.posblk.board(s), board(s)) << fen << " square " << s;
    EXPECT_EQ(reached.posblk.hash, hash) << fen;
    EXPECT_EQ(reached.plystack.castrt(1), castrt(1)) << fen;
    EXPECT_EQ(reached.plystack.castrt(2), castrt(2)) << fen;
    engcom = reached;
    ctlcom = control;
    gamcom = game;
}

// The game log without the opening and development messages of the position derivation.
lines log_lines() {
    close_unit(game_log);
    lines kept;
    for (const auto& l : text_lines(testsupport::file_text("log")))
        if (l.find("recognized.") == std::string::npos && l.find("development") == std::string::npos && !l.empty())
            kept.push_back(l);
    return kept;
}

TEST_F(Resets, ResetReplaysTheHistoryToTheOpponentsTurn) {
    start(1, 12);
    gameover = 1;
    ponhit = 1;
    predpk = 5;
    EXPECT_EQ(reset("r 3", {"7"}), lines{" first move out of book was ..."});
    EXPECT_EQ(mymoves, 3);
    EXPECT_EQ(oppmoves, 2);
    EXPECT_EQ(myclock, 5 + 12 + 65);
    EXPECT_EQ(oppclock, 7 + 3);
    EXPECT_EQ(bookleft, 7);
    EXPECT_EQ(gameover, 0);
    EXPECT_EQ(ponhit, 0);
    EXPECT_EQ(predpk, 0);
    expect_position(after[5], 1);
    EXPECT_EQ(testsupport::derivation_faults(), "");
    // The last two moves replayed: Nc6 and Bb5.
    EXPECT_EQ(forcemv & 127, square("f1", 1));
    EXPECT_EQ((forcemv >> 7) & 127, square("b5", 1));
    EXPECT_EQ((lastmv >> 7) & 127, square("c6", 1));
    EXPECT_EQ(rootpos(4), square("f1", 1));
    EXPECT_EQ(rootpos(7), square("b8", 1));
    // The records after the reset point stay.
    EXPECT_EQ(record(7).substr(0, 2), "a6");
}

TEST_F(Resets, ResetOfTheProgramBlackStopsBeforeItsMove) {
    start(2, 12);
    EXPECT_EQ(reset("  003 ", {}), lines{});  // quiet: no book question
    EXPECT_EQ(mymoves, 2);
    EXPECT_EQ(oppmoves, 2);
    expect_position(after[4], 2);
    EXPECT_EQ(hlen, 3);  // e5, Nf3, Nc6 since the last pawn move
}

TEST_F(Resets, ResetToTheFirstMove) {
    start(1, 12);
    reset("r 1", {"0"});
    expect_position(after[1], 1);
    start(2, 12);
    reset("r 1", {"0"});
    expect_position(after[0], 2);
    EXPECT_EQ(castrt(1), 3);
    EXPECT_EQ(castrt(2), 3);
}

TEST_F(Resets, ResetWithoutANumberDoesNothing) {
    start(1, 12);
    const posblk_t before = engcom.posblk;
    EXPECT_EQ(reset("r", {}), lines{});
    EXPECT_EQ(reset("r 0", {}), lines{});
    EXPECT_EQ(testsupport::posblk_diff(before, engcom.posblk), "");
    EXPECT_EQ(mymoves, 6);
}

TEST_F(Resets, KeyedResetAsksForWhitesMovesAndShowsTheBoard) {
    start(1, 12);
    const lines shown = reset("rk 2", {"e4", "e5", "d", "Nf3", "0"});
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], " move  1  (d to display)");
    EXPECT_EQ(shown[1], " move  2  (d to display)");
    EXPECT_EQ(shown.back(), " first move out of book was ...");
    // The diagram, then white's second move asked again.
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[5], "                -  +  -  +  P  +  -  +   5");
    EXPECT_EQ(shown[12], " move  2  (d to display)");
    expect_position(after[3], 1);
    EXPECT_EQ(myclock, 0);
    EXPECT_EQ(record(2), "e4                                 0     0     0     0");
    EXPECT_EQ(record(4), "Nf3                                0     0     0     0");
    EXPECT_EQ(record(5).substr(0, 3), "Nc6");
}

TEST_F(Resets, KeyedResetAsksAgainForAnIllegalMove) {
    start(1, 12);
    beepch = charword(' ');
    const lines shown = reset("rk 1", {"e5", "e4", "0"});
    EXPECT_EQ(shown, (lines{" move  1  (d to display)", " illegal move.", " move  1  (d to display)",
                            " first move out of book was ..."}));
    expect_position(after[1], 1);
}

TEST_F(Resets, ResetEndsAtAHistoryRecordThatIsNoMove) {
    start(1, 12);
    word text[30];
    textwords("Ke3", text, 30);
    fwrite_rec(history_file, 4, "(30a1,4i6)", {words{text, 30}, 0, 0, 0, 0});  // white's second move
    beepch = charword(' ');
    EXPECT_EQ(reset("  004 ", {}), lines{" illegal move."});
    expect_position(after[2], 1);
}

TEST_F(Resets, ForcedMoveReplacesTheProgramsLastMove) {
    start(1, 12);
    reset("  003 ", {});  // white's Bb5 made, black to move
    const lines shown = [] {
        testhooks::queue_line("Bc4");
        testsupport::capture_stdout out;
        fcmnd();
        return text_lines(out.text());
    }();
    EXPECT_EQ(shown, lines{" enter my move."});
    expect_position("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq -", 1);
    EXPECT_EQ(record(6), "Bc4                                0     0     0     0");
    EXPECT_EQ(mymoves, 3);
    EXPECT_EQ(oppmoves, 2);
    EXPECT_EQ(log_lines(), (lines{" enter my move.", " Bc4", " my move    3. Bc4"}));
}

TEST_F(Resets, ForcedMoveAskedAgainThenEndedRebuildsTheGame) {
    start(1, 12);
    reset("  003 ", {});
    beepch = charword(' ');
    testhooks::queue_line("Bz9");
    testhooks::queue_line("");
    testsupport::capture_stdout out;
    fcmnd();
    EXPECT_EQ(text_lines(out.text()), (lines{" enter my move.", " unrecognizable move.", " enter my move."}));
    // The program's move, taken back for the forced one, is there again.
    expect_position(after[5], 1);
    EXPECT_EQ(record(6).substr(0, 3), "Bb5");
    EXPECT_EQ(mymoves, 3);
}

TEST_F(Resets, ForcedMoveNeedsAProgramMoveToReplace) {
    start(1, 0);
    forcemv = 0;
    testhooks::queue_line("e4");
    testsupport::capture_stdout out;
    fcmnd();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(testhooks::lines_waiting(), 1u);
    EXPECT_EQ(record(1), "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ w KQ kq");
}

}  // namespace
}  // namespace dv
