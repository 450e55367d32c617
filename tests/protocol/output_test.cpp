#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "protocol/output.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using lines = std::vector<std::string>;

// Searching from the start position, the console program playing white.
class Output : public uci_fixture {
protected:
    Output() { go("position startpos"); }

    // The info line that a progress line gives once the next line completes it; "" for none.
    std::string info_for(const std::string& progress) {
        engine(progress);
        engine(" your move, dv");
        lines sent = gui_lines();
        return sent.empty() ? "" : sent.back();
    }
};

TEST_F(Output, ProgressLineBecomesAnInfoLine) {
    st.poll.reported_nodes = 4321;
    std::string info = info_for(progress_line(5, "  ", 0.25, "e4 e5"));
    EXPECT_TRUE(
        std::regex_match(info, std::regex("info depth 5 score cp 25 time \\d+ nodes 4321 nps \\d+ pv e2e4 e7e5")))
        << info;
    EXPECT_EQ(info_for(progress_line(5, "  ", 0.25, "e4 e5")), "") << "the same line is not sent twice";
    EXPECT_EQ(st.relay.pv_length, 2);
    EXPECT_EQ(st.relay.pv_moves[1], "e7e5");
}

TEST_F(Output, ScoreConversions) {
    // Mate scores lie just below 1000, and the gap in thousandths is halved and rounded down, with
    // 1 as the least: 999.996 has a gap of 4, so mate 2; -999.995 a gap of 5, so mate -2; 999.999
    // a gap of 1, so mate 1. Other scores become centipawns, halves rounded away from zero: 0.125
    // is 13.
    struct {
        double pawns;
        const char* score;
    } cases[] = {{999.998, "mate 1"},   {999.999, "mate 1"},   {999.996, "mate 2"}, {-999.997, "mate -1"},
                 {-999.995, "mate -2"}, {899.999, "cp 90000"}, {0.125, "cp 13"},    {-0.125, "cp -13"},
                 {0.0, "cp 0"},         {-2.5, "cp -250"},     {1500.0, "mate 1"}};
    int depth = 0;
    for (auto c : cases) {
        // A new depth each time keeps two cases from giving the same line, which would be sent
        // once only.
        std::string info = info_for(progress_line(++depth, "  ", c.pawns, "e4"));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info, m, std::regex("^info depth \\d+ score (.*) time "))) << info;
        EXPECT_EQ(m[1].str(), c.score) << c.pawns;
    }
}

TEST_F(Output, FailAndIterationLinesGiveNothingButCompleteThePendingLine) {
    engine(progress_line(5, "  ", 0.1, "e4"));
    engine("                   5a    0:01     ++1   e4");
    EXPECT_EQ(gui_lines().size(), 1u) << "the pending progress line is sent";
    engine("                   5->   0:02");
    engine("                   6a    0:03     --1   d4     0:04 limit");
    engine(" your move, dv");
    EXPECT_TRUE(gui_lines().empty());
}

TEST_F(Output, ContinuationLinesExtendTheVariation) {
    engine(progress_line(7, "  ", 0.2, "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 o-o Be7"));
    // The dots and the word draw are no moves and stay out of the variation. Castling is written
    // for the side that moves: o-o is e1g1 for White on the first line, e8g8 for Black on the
    // last.
    engine(std::string(40, ' ') + "Re1 b5 Bb3 ...");
    std::string info = info_for(std::string(40, ' ') + "d6 c3 o-o draw");
    EXPECT_TRUE(info.ends_with(" pv e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8"))
        << info;
}

TEST_F(Output, UnreadableMoveEndsTheVariation) {
    // After e4 Black has no move e4, so reading ends there and Nf3 is not tried.
    EXPECT_TRUE(info_for(progress_line(4, "  ", 0.2, "e4 e4 Nf3")).ends_with(" pv e2e4"));
    EXPECT_EQ(info_for(progress_line(4, "  ", 0.2, "Ke2")), "") << "a line without a move read gives nothing";
}

TEST_F(Output, ContinuationStartsAtIndex38) {
    engine(progress_line(5, "  ", 0.1, "e4"));
    engine(std::string(37, ' ') + "e5");  // too far left: completes the pending line instead
    EXPECT_TRUE(gui_lines().back().ends_with(" pv e2e4"));
    engine(progress_line(6, "  ", 0.1, "e4"));
    EXPECT_TRUE(info_for(std::string(38, ' ') + "e5").ends_with(" pv e2e4 e7e5"));
}

TEST_F(Output, ProgressLinesStartInColumns13To21) {
    // The number starts at index f, so 12 and 20 are columns 13 and 21 counted from one, and 11
    // and 21 lie just outside. As the depth it also makes each line different.
    for (std::size_t f : {11, 12, 20, 21}) {
        std::string info = info_for(std::string(f, ' ') + std::to_string(f) + "  0:01   0.100  e4");
        EXPECT_EQ(!info.empty(), f == 12 || f == 20) << f;
    }
}

TEST_F(Output, ContinuationWithNothingPendingIsIgnored) {
    engine(std::string(40, ' ') + "e4 e5");
    engine(" your move, dv");
    EXPECT_TRUE(gui_lines().empty());
}

TEST_F(Output, LinesWhileIdleAreNotSent) {
    engine(" my move    1. e4");
    gui_lines();
    EXPECT_EQ(info_for(progress_line(5, "  ", 0.25, "e5")), "");
}

TEST_F(Output, DepthLimitStopsAtTheFinishedIteration) {
    go("position startpos", "go depth 4");
    info_for(progress_line(3, "->", 0.1, "e4"));
    // Depth 4 is reached but not finished: two spaces stand where a finished iteration has the
    // arrow.
    info_for(progress_line(4, "  ", 0.1, "d4"));
    EXPECT_FALSE(st.stop_requested);
    info_for(progress_line(4, "->", 0.1, "d4"));
    EXPECT_TRUE(st.stop_requested);
}

// The line of the finished iteration stays pending until the next iteration prints one, which may
// take long: the stop must not wait for it.
TEST_F(Output, DepthLimitStopsAsTheFinishedIterationsLineArrives) {
    go("position startpos", "go depth 4");
    engine(progress_line(4, "->", 0.1, "d4"));
    EXPECT_TRUE(st.stop_requested);
}

TEST_F(Output, DepthLimitStopsEvenWhenTheVariationCannotBeRead) {
    go("position startpos", "go depth 1");
    // Qh5 is not possible from the start position, so no info line results; the depth alone must
    // trigger the stop.
    info_for(progress_line(1, "->", 0.1, "Qh5"));
    EXPECT_TRUE(st.stop_requested);
}

TEST_F(Output, BestmoveCarriesThePonderMoveOfTheVariation) {
    info_for(progress_line(5, "  ", 0.25, "e4 e5"));
    engine(" my move    1. e4");
    EXPECT_EQ(gui_lines(), lines{"bestmove e2e4 ponder e7e5"});
    EXPECT_EQ(st.adapter_state, adapter::idle);
    EXPECT_EQ(st.game.history_count, 1);
    EXPECT_EQ(st.game.engine_history[0], "e2e4");
}

TEST_F(Output, BestmoveWithoutPonderWhenTheVariationDiffers) {
    info_for(progress_line(5, "  ", 0.25, "d4 d5"));
    engine(" my move    1. e4");
    // The stored d5 answers d4, not the e4 that was played, so it must not be offered as the
    // ponder move.
    EXPECT_EQ(gui_lines(), lines{"bestmove e2e4"});
}

TEST_F(Output, BlackAnnouncementIsReadPastTheDots) {
    go("position startpos moves e2e4");
    engine(" my move    1. ...  e5");
    EXPECT_EQ(gui_lines(), lines{"bestmove e7e5"});
}

TEST_F(Output, UnreadableAnnouncedMove) {
    engine(" my move    1. Qh5");
    EXPECT_EQ(gui_lines(), (lines{"info string coup du programme non compris : Qh5", "bestmove 0000"}));
    EXPECT_EQ(st.game.history_count, -1);
}

TEST_F(Output, RefusedMoveAnswersTheFirstLegalMove) {
    engine(" illegal move.");
    EXPECT_EQ(gui_lines(), (lines{"info string programme : illegal move.", "bestmove b1c3"}));
    EXPECT_EQ(st.game.history_count, -1);
    EXPECT_EQ(st.adapter_state, adapter::idle);
}

// Searching a position it was set up in, the console program ends the game only when it has no move.
TEST_F(Output, AGameEndOfASetUpSearchAnswers0000) {
    for (const char* end : {" the game is a draw due to the 50 move rule.", " I claim a draw by repetition, dv",
                            " checkmate dv", " the game is a stalemate, dv"}) {
        gui("ucinewgame");
        go("position startpos");
        engine(end);
        EXPECT_EQ(gui_lines(), lines{"bestmove 0000"}) << end;
        engine(end);
        EXPECT_TRUE(gui_lines().empty()) << "idle: " << end;
        engine(" your move, dv");
    }
}

// Each entry is one game end as the lines it prints; the second lines must not count as another
// end.
const lines game_ends[] = {{" the game is a draw due to insufficient material", " by either side to force checkmate"},
                           {" the game is a draw due to the 50 move rule."},
                           {" I claim a draw by repetition, dv", " this position repeats the ones at moves  3 and  5"}};

// The console program ends its game instead of answering the GUI's move: it claims a draw on that
// move (its prompt came first), or it had ended the game after its own move and ignores the one
// sent. The go still gets a move of its search, in the go's position set up afresh.
TEST_F(Output, AGameEndInsteadOfAnAnswerSetsTheGosPositionUpAfresh) {
    for (const lines& end : game_ends) {
        for (bool prompt_first : {true, false}) {
            gui("ucinewgame");
            go("position startpos");
            engine(" my move    1. e4");
            if (prompt_first) engine(" your move, dv");
            gui_lines();
            EXPECT_EQ(go("position startpos moves e2e4 e7e5"), lines{"e7e5"});
            for (const std::string& line : end) engine(line);
            EXPECT_TRUE(gui_lines().empty()) << end[0];
            // A set-up is three lines. The board line has no move counters, and after a double
            // pawn step its last field is the pawn's square, e5, where FEN has e6.
            EXPECT_EQ(console_lines(),
                      (lines{"sb", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR/ w KQkq e5", "go"}))
                << end[0];
            engine(" my move    2. Nf3");
            EXPECT_EQ(gui_lines(), lines{"bestmove g1f3"}) << end[0];
            EXPECT_EQ(go("position startpos moves e2e4 e7e5 g1f3 b8c6"), lines{"b8c6"}) << "the game goes on";
        }
    }
}

// A game end after its own move, printed before the set-up queued for the next go reaches it, ends
// the game that the set-up replaces.
TEST_F(Output, AnEndOfItsOwnMoveBeforeASetUpChangesNothing) {
    for (const lines& end : game_ends) {
        gui("ucinewgame");
        go("position startpos");
        engine(" my move    1. e4");
        gui_lines();
        go("position startpos moves d2d4");
        for (const std::string& line : end) engine(line);
        EXPECT_TRUE(gui_lines().empty()) << end[0];
        EXPECT_TRUE(console_lines().empty()) << end[0];
        EXPECT_EQ(st.game.history_count, 1) << end[0];
        engine(" my move    1. ...  d5");
        EXPECT_EQ(gui_lines(), lines{"bestmove d7d5"}) << end[0];
    }
}

// The console program ignores every move once its game is over: the next go sets the position up.
TEST_F(Output, AGameEndAfterItsOwnMoveMakesTheNextGoASetUp) {
    for (const char* end :
         {" the game is a draw due to insufficient material", " the game is a draw due to the 50 move rule.",
          " I claim a draw by repetition, dv", " checkmate dv", " the game is a stalemate, dv"}) {
        go("position startpos");
        engine(" my move    1. e4");
        engine(end);
        EXPECT_EQ(gui_lines(), lines{"bestmove e2e4"}) << end;
        // Without the game end this go would send e7e5 alone.
        EXPECT_EQ(go("position startpos moves e2e4 e7e5"),
                  (lines{"sb", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR/ w KQkq e5", "go"}))
            << end;
    }
}

TEST_F(Output, ItsOwnMateEndsItsGame) {
    go("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    engine(" my move    1. Ra8++");
    EXPECT_EQ(gui_lines(), lines{"bestmove a1a8"});
    EXPECT_EQ(st.game.history_count, -1);
}

// A mate score that is not one marks a quiet move with the mate mark: its text still names it, in
// the finished iteration that ends a depth-limited go and in the announcement.
TEST_F(Output, AFalseMateMarkStillNamesTheMove) {
    go("position fen 2b3Q1/3n4/p1p1B2k/P4p2/1P1P3p/RP5N/Q5K1/3R2b1 w - - 1 53", "go depth 4");
    engine(progress_line(4, "->", 999.998, "Bxf5++"));
    EXPECT_TRUE(st.stop_requested);
    engine(" my move    3. Bxf5++");
    lines sent = gui_lines();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].starts_with("info depth 4 ") && sent[0].ends_with(" pv e6f5")) << sent[0];
    EXPECT_EQ(sent[1], "bestmove e6f5");
    EXPECT_EQ(st.game.history_count, -1) << "its own mate ends its game";
}

TEST_F(Output, GuiPonderingConvertsOnlyVisiblePondering) {
    engine(" my move    1. e4");
    gui("position startpos moves e2e4 e7e5");
    gui("go ponder");
    gui_lines();
    st.poll.pondering_visible = false;
    EXPECT_EQ(info_for(progress_line(5, "  ", 0.25, "Nf3 Nc6")), "");
    st.poll.pondering_visible = true;
    EXPECT_TRUE(info_for(progress_line(5, "  ", 0.25, "Nf3 Nc6")).ends_with(" pv g1f3 b8c6"));
}

TEST_F(Output, ThreadCutsLongLinesAndRemovesBells) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Four lines, each with its own trouble: one too long, one with a bell inside a move and a
    // carriage return, one that completes the pending line, and one without a line end.
    std::string text =
        std::string(3000, 'x') + "\n" + progress_line(5, "  ", 0.25, "e\a4") + "\r\n" + " end\n" + "unfinished";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // With the write end closed, reading the pipe ends after the text, so the thread function can
    // run to its end on the test's own thread.
    close(ends[1]);
    st.pipe_fd = ends[0];
    engine_output_thread(st);  // returns at the end of the pipe
    close(ends[0]);
    lines journal = journal_lines();
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[journal.size() - 3], "<dv " + std::string(2047, 'x'));
    // The journal keeps the bell; only the copy that is read for moves loses it.
    EXPECT_EQ(journal[journal.size() - 2], "<dv " + progress_line(5, "  ", 0.25, "e\a4"));
    // The text without a line end is not journalled, so the line before it is the last.
    EXPECT_EQ(journal.back(), "<dv  end");
    lines sent = gui_lines();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].ends_with(" pv e2e4")) << sent[0];
}

}  // namespace
}  // namespace dv::test
