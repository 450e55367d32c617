#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/options.h"
#include "protocol/output.h"
#include "protocol/own_ponder.h"
#include "protocol/shutdown.h"
#include "protocol/text.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using lines = std::vector<std::string>;

class Reader : public uci_fixture {};

TEST_F(Reader, UciAnswersItsSixLines) {
    for (const char* line : {"uci", "uci  ", "uci\r\n"}) {
        gui(line);
        lines reply = gui_lines();
        ASSERT_EQ(reply.size(), 6u) << line;
        EXPECT_EQ(reply[0], "id name Dorn Vimbo R-VW Marrowfen QX UCI");
        EXPECT_TRUE(reply[1].starts_with("id author "));
        EXPECT_EQ(reply[2], "option name Ponder type check default false");
        EXPECT_EQ(reply[3], "option name OwnBook type check default true");
        EXPECT_EQ(reply[4], "option name Vitesse type combo default x1 var x1 var x2 var x5 var x10 var maxi");
        EXPECT_EQ(reply[5], "uciok");
    }
}

// Setting every option the uci reply offers to the default it names changes nothing.
TEST_F(Reader, EachOptionStartsAtTheDefaultTheUciReplyNames) {
    const option_values at_start = st.options;
    gui("uci");
    std::size_t offered = 0;
    for (const std::string& line : gui_lines()) {
        const std::vector<std::string_view> words = split_words(line);
        if (words.front() != "option") continue;
        ++offered;
        auto type_at = std::find(words.begin(), words.end(), "type");
        auto default_at = std::find(type_at, words.end(), "default");
        ASSERT_NE(default_at, words.end()) << line;
        gui("setoption name " + join_words({words.begin() + 2, type_at}) + " value " + std::string(default_at[1]));
        EXPECT_EQ(st.options, at_start) << line;
    }
    EXPECT_EQ(offered, option_table().size());
}

TEST_F(Reader, IsreadyAndUnknownLines) {
    gui("isready\r");
    EXPECT_EQ(gui_lines(), lines{"readyok"});
    // Commands match as whole words, and isready takes nothing after it; these lines are passed
    // over without a reply.
    for (const char* line : {"ucinewgamex", "ucix", "hello", "isready now", "stopp", ""}) gui(line);
    EXPECT_TRUE(gui_lines().empty());
    EXPECT_TRUE(console_lines().empty());
}

// Words are separated by any run of blanks and tabs; a carriage return may end the line.
TEST_F(Reader, BlanksAndTabsSeparateTheWords) {
    for (const char* line : {" isready", "isready\t", "\tisready", "\t isready \t\r", "isready \t \r\n"}) {
        gui(line);
        EXPECT_EQ(gui_lines(), lines{"readyok"}) << "'" << line << "'";
    }
    gui("uci\t");
    EXPECT_EQ(gui_lines().size(), 6u);

    gui("setoption\tname  Vitesse\t value\tx2 ");
    EXPECT_EQ(st.options.opt_vitesse, 2);
    gui(" setoption name\tPonder value\t\ttrue");
    EXPECT_EQ(st.options.opt_ponder, 1);
    gui("position\tstartpos \tmoves\te2e4  e7e5\t");
    ASSERT_EQ(st.position.gui_move_count, 2);
    EXPECT_EQ(st.position.gui_moves[1], "e7e5");
    gui("position  fen\t4k3/8/8/8/8/8/8/4K2R \tw\tK - 5 30\tmoves e1g1");
    EXPECT_EQ(st.position.gui_fen, "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    EXPECT_EQ(st.position.gui_move_count, 1);

    st.options.opt_ponder = 0;
    go("position startpos", "go\tinfinite");
    EXPECT_TRUE(st.limits.go_infinite);
    EXPECT_EQ(st.adapter_state, adapter::searching);
    for (const char* stop : {" stop", "stop\t"}) {
        st.stop_requested = false;
        gui(stop);
        EXPECT_TRUE(st.stop_requested) << "'" << stop << "'";
    }
    st.adapter_state = adapter::idle;
    go("position startpos", "go\tponder\twtime 1000");
    EXPECT_EQ(st.adapter_state, adapter::gui_pondering);
    EXPECT_EQ(st.limits.go_clock.wtime, 1000);
}

// Only a first word equal to a command is one; a command of one word is the whole line.
TEST_F(Reader, WordsThatMerelyBeginWithACommandAreUnknown) {
    gui("position startpos moves e2e4");
    for (const char* line :
         {"goodbye", "gopher 3", "go-infinite", "positional play", "positions startpos", "isreadyy", "isready now",
          "stopper", "stop now", "quitting", "quit now", "ucinewgames", "ucinewgame please", "ponderhitx", "ucix",
          "setoptions name Ponder value true", "Go infinite", "\v isready"}) {
        gui(line);
        EXPECT_TRUE(gui_lines().empty()) << line;
        EXPECT_TRUE(console_lines().empty()) << line;
        EXPECT_EQ(st.adapter_state, adapter::idle) << line;
        EXPECT_EQ(st.position.gui_move_count, 1) << line;
        EXPECT_EQ(st.options.opt_ponder, 0) << line;
        EXPECT_EQ(st.game.history_count, -1) << line;
    }
}

TEST_F(Reader, LinesAreJournalled) {
    gui("isready  \r\n");
    gui("hello");
    EXPECT_EQ(journal_lines(), (lines{"<ui isready", "<ui hello"}));
}

// A value that names no rate (no number, or x0) leaves the rate in force: it would lift the limit.
TEST_F(Reader, VitesseValues) {
    constexpr int in_force = 99;
    struct {
        const char* value;
        int expected;
    } cases[] = {{"x1", 1},         {"x2", 2},         {"x5", 5},        {"x10", 10},      {"maxi", 0},
                 {"MAX", 0},        {"-3", 1},         {"7", 7},         {"X5", in_force}, {"X2", in_force},
                 {"abc", in_force}, {"foo", in_force}, {"x0", in_force}, {"0", in_force},  {"x", in_force}};
    for (auto c : cases) {
        st.options.opt_vitesse = in_force;
        gui(std::string("setoption name Vitesse value ") + c.value);
        EXPECT_EQ(st.options.opt_vitesse, c.expected) << c.value;
    }
    st.options.opt_vitesse = in_force;
    gui("setoption name Vitesse value");
    EXPECT_EQ(st.options.opt_vitesse, in_force) << "no value";
}

TEST_F(Reader, CheckOptions) {
    struct {
        const char* line;
        int ponder;
        int ownbook;
    } cases[] = {
        {"setoption name Ponder value TRUE", 1, 1},
        {"setoption name ponder value yes", 0, 1},
        {"setoption name Ponder value true", 1, 1},
        {"setoption name Ponder value 1", 0, 1},
        {"setoption name OwnBook value false", 0, 0},
        {"setoption name OWNBOOK value True", 0, 1},
        {"setoption name Ponder", 0, 1},         // no value: nothing changes
        {"setoption Ponder value true", 0, 1},   // no name
        {"setoption name Hash value 64", 0, 1},  // unknown option
    };
    for (auto c : cases) {
        st.options.opt_ponder = 0;
        st.options.opt_ownbook = 1;
        gui(c.line);
        EXPECT_EQ(st.options.opt_ponder, c.ponder) << c.line;
        EXPECT_EQ(st.options.opt_ownbook, c.ownbook) << c.line;
    }
    EXPECT_TRUE(gui_lines().empty());
}

TEST_F(Reader, PositionStartposWithMoves) {
    gui("position startpos moves e2e4 e7e5");
    EXPECT_EQ(st.position.gui_fen, start_fen);
    ASSERT_EQ(st.position.gui_move_count, 2);
    EXPECT_EQ(st.position.gui_moves[0], "e2e4");
    EXPECT_EQ(st.position.gui_moves[1], "e7e5");
    EXPECT_TRUE(console_lines().empty());
}

TEST_F(Reader, PositionFenIsNormalisedOrKeptRaw) {
    gui("position fen  4k3/8/8/8/8/8/8/4K2R w K - 5 30 moves e1g1");
    EXPECT_EQ(st.position.gui_fen, "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    EXPECT_EQ(st.position.gui_move_count, 1);
    gui("position fen 4k3/8/8/8/8/8/8/4X2R w - - 0 1");
    EXPECT_EQ(st.position.gui_fen, "4k3/8/8/8/8/8/8/4X2R w - - 0 1");
    EXPECT_EQ(st.position.gui_move_count, 0);
    gui("position moves e2e4");  // neither startpos nor fen: the text stays
    EXPECT_EQ(st.position.gui_fen, "4k3/8/8/8/8/8/8/4X2R w - - 0 1");
    EXPECT_EQ(st.position.gui_move_count, 1);
}

TEST_F(Reader, PositionKeepsEveryMoveOfFiveCharacters) {
    for (int count : {1199, 1200, 1300, 20'000}) {
        std::string line = "position startpos moves e7e8qxx";
        for (int i = 1; i < count; ++i) line += i % 2 == 0 ? " g1f3" : " b8c6";
        line += "  a2a4";
        gui(line);
        ASSERT_EQ(st.position.gui_move_count, count + 1);
        EXPECT_EQ(st.position.gui_moves[0], "e7e8q");
        EXPECT_EQ(st.position.gui_moves.back(), "a2a4") << count;
    }
}

TEST_F(Reader, UcinewgameForgetsTheConsoleGame) {
    st.game.history_count = 7;
    gui("ucinewgame");
    EXPECT_EQ(st.game.history_count, -1);
}

TEST_F(Reader, StopAndPonderhitWhileIdleDoNothing) {
    gui("stop");
    gui("ponderhit");
    EXPECT_EQ(st.adapter_state, adapter::idle);
    EXPECT_TRUE(gui_lines().empty());
    EXPECT_TRUE(console_lines().empty());
}

TEST_F(Reader, StopWhileSearchingRequestsTheStop) {
    go("position startpos");
    gui("stop");
    EXPECT_TRUE(st.stop_requested);
    EXPECT_TRUE(gui_lines().empty());
}

// The console program as the engine-output thread hears it: once the stop is requested it
// announces `announcement`.
std::thread answer_the_stop(uci_state& st, std::string announcement) {
    // The announcement is copied into the thread but the state is used by reference, so the caller
    // must join before the state goes away.
    return std::thread([&st, announcement] {
        for (;;) {
            {
                // Held just for the look at the flag and released before the sleep, so that the
                // other thread can get in to request the stop.
                std::lock_guard lock(st.state_lock);
                if (st.stop_requested) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        handle_engine_line(st, announcement);
    });
}

TEST_F(Reader, GoWhileSearchingStopsThatSearchAndSendsItsBestmoveFirst) {
    go("position startpos");
    std::thread console = answer_the_stop(st, " my move    1. e4");
    gui("position startpos moves e2e4 e7e5");
    gui("go depth 2");
    console.join();
    EXPECT_EQ(gui_lines(), lines{"bestmove e2e4"});
    EXPECT_EQ(console_lines(), lines{"e7e5"}) << "the console program's game includes its e4";
    EXPECT_EQ(st.adapter_state, adapter::searching);
    EXPECT_FALSE(st.stop_requested);
    EXPECT_EQ(st.limits.go_depth, 2);
}

TEST_F(Reader, AnInfiniteSearchIsAnsweredOnlyAfterStop) {
    go("position startpos", "go infinite");
    engine(" my move    1. e4");
    EXPECT_TRUE(gui_lines().empty());
    // The search ended by itself, but UCI wants no bestmove for an infinite go before the stop, so
    // the move is kept.
    EXPECT_EQ(st.adapter_state, adapter::answer_held);
    gui("stop");
    EXPECT_EQ(gui_lines(), lines{"bestmove e2e4"});
    EXPECT_EQ(st.adapter_state, adapter::idle);
    gui("stop");
    EXPECT_TRUE(gui_lines().empty()) << "answered once";

    go("position startpos moves e2e4 e7e5", "go infinite");
    gui("stop");
    engine(" my move    2. Nf3");
    EXPECT_EQ(gui_lines(), lines{"bestmove g1f3"}) << "stopped before it ended";

    go("position startpos moves e2e4 e7e5 g1f3 b8c6", "go infinite");
    engine(" my move    3. Bb5");
    gui("position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6");
    gui("go depth 2");
    EXPECT_EQ(gui_lines(), lines{"bestmove f1b5"}) << "a go sends the held answer first";
    EXPECT_EQ(console_lines(), lines{"a7a6"});
}

TEST_F(Reader, AStopTheConsoleProgramDoesNotAnswerIsAnsweredByTheLayer) {
    go("position startpos");
    gui("go depth 2");  // nothing answers the stop of the first search
    // The wait for the answer runs out and the first legal move is sent. The console program's
    // game is unknown from then on, so a set-up follows.
    EXPECT_EQ(gui_lines(), lines{"bestmove b1c3"});
    EXPECT_EQ(console_lines(), (lines{"sb", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq", "go"}))
        << "the game is set up afresh";
}

// The console program moved e2e4 as white; the GUI ponders on e7e5.
class ReaderPondering : public uci_fixture {
protected:
    ReaderPondering() {
        go("position startpos");
        engine(" my move    1. e4");
        gui_lines();
        gui("position startpos moves e2e4 e7e5");
        gui("go ponder wtime 1000 btime 1000");
        console_lines();
    }
};

TEST_F(ReaderPondering, GoPonderNotesTheGuisMove) {
    EXPECT_EQ(st.adapter_state, adapter::gui_pondering);
    // The position is one move ahead of the console program's game, and that move is the one a
    // ponderhit will send.
    EXPECT_EQ(st.ponder_move, "e7e5");
}

TEST_F(ReaderPondering, StopAnswersWithTheReportedVariation) {
    st.poll.pondering_visible = true;
    engine(progress_line(6, "  ", 0.3, "Nf3 Nc6"));
    engine("");
    gui("stop");
    EXPECT_EQ(gui_lines().back(), "bestmove g1f3");
    EXPECT_TRUE(console_lines().empty());
    EXPECT_EQ(st.adapter_state, adapter::idle);
    EXPECT_TRUE(st.ponder_move.empty());
    EXPECT_EQ(st.relay.pv_length, 0);
}

TEST_F(ReaderPondering, StopWithoutVariationAnswersTheFirstLegalMove) {
    gui("stop");
    EXPECT_EQ(gui_lines(), lines{"bestmove b1c3"});
    // The console program need not hear of a stop while the GUI ponders: it was never sent e7e5.
    EXPECT_TRUE(console_lines().empty());
}

TEST_F(ReaderPondering, PonderhitSendsTheMoveAsTheOpponentsMove) {
    gui("ponderhit");
    EXPECT_EQ(console_lines(), lines{"e7e5"});
    EXPECT_EQ(st.adapter_state, adapter::searching);
    EXPECT_EQ(st.game.history_count, 2);
    EXPECT_EQ(st.game.engine_history[1], "e7e5");
}

TEST_F(ReaderPondering, PonderhitWithoutPonderMoveRunsAPlainGo) {
    gui("position startpos moves e2e4 e7e5 g1f3");
    gui("go ponder");
    // Three moves against the one in the console program's game: no single move would bring it
    // there, so a ponderhit has to set up the board.
    EXPECT_TRUE(st.ponder_move.empty());
    gui("ponderhit");
    lines queued = console_lines();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front(), "sb");
    EXPECT_EQ(queued.back(), "go");
    EXPECT_EQ(st.adapter_state, adapter::searching);
}

TEST_F(ReaderPondering, PonderhitWithoutPonderMoveKeepsTheClocksOfTheGoPonder) {
    gui("position startpos moves e2e4 e7e5 g1f3");
    gui("go ponder wtime 7000 btime 8000 winc 30");
    gui("ponderhit");
    EXPECT_EQ(st.adapter_state, adapter::searching);
    EXPECT_EQ(st.limits.go_clock.wtime, 7000);
    EXPECT_EQ(st.limits.go_clock.btime, 8000);
    EXPECT_EQ(st.limits.go_clock.winc, 30);
}

TEST_F(ReaderPondering, GoWhilePonderingAnswersThePonderingFirst) {
    gui("go depth 2");
    EXPECT_EQ(gui_lines(), lines{"bestmove b1c3"});
    // Answering the pondering leaves the console program's game at e2e4, so e7e5 alone is enough
    // for the new go.
    EXPECT_EQ(console_lines(), lines{"e7e5"});
    EXPECT_EQ(st.adapter_state, adapter::searching);
}

// UCI: a ponderhit continues the pondered go and a stop answers it; a position that comes
// meanwhile is for the next go.
TEST_F(ReaderPondering, APositionDuringThePonderIsForTheNextGo) {
    for (const char* end : {"stop", "go depth 2"}) {
        gui("position startpos moves e2e4 e7e5 g1f3");  // no ponder move: the answer is the layer's own
        gui("go ponder");
        gui_lines();
        console_lines();
        gui("position startpos moves d2d4 d7d5");
        EXPECT_EQ(st.position.gui_moves[0], "e2e4") << "held while the GUI ponders";
        gui(end);
        EXPECT_EQ(gui_lines(), lines{"bestmove a7a6"}) << end << ": the answer is for the pondered position";
        ASSERT_EQ(st.position.gui_move_count, 2) << end;
        EXPECT_EQ(st.position.gui_moves[0], "d2d4") << end;
        st.adapter_state = adapter::idle;  // nothing answers the search of the go
    }
    EXPECT_EQ(console_lines(), (lines{"sb", "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR/ w KQkq d5", "go"}));
}

TEST_F(ReaderPondering, PonderhitSetsUpThePonderedPositionWhenThereIsNoMoveToSend) {
    const std::string after_e5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR/ w KQkq e5";
    struct {
        const char* why;
        std::string pondered;
        std::string board_line;
    } cases[] = {
        {"no ponder move", "position startpos moves e2e4 e7e5 g1f3",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R/ b KQkq"},
        {"the console program's game has ended", "position startpos moves e2e4 e7e5", after_e5},
    };
    for (const auto& c : cases) {
        gui(c.pondered);
        gui("go ponder wtime 1000 btime 1000");
        if (c.board_line == after_e5) engine(" the game is a draw due to the 50 move rule.");
        gui("position startpos moves d2d4");
        console_lines();
        gui("ponderhit");
        EXPECT_EQ(console_lines(), (lines{"sb", c.board_line, "go"})) << c.why;
        EXPECT_EQ(st.adapter_state, adapter::searching) << c.why;
        EXPECT_EQ(st.position.gui_moves[0], "d2d4") << c.why << ": the newer position stands after the ponderhit";
        st.adapter_state = adapter::idle;
        gui("ucinewgame");
        go("position startpos");
        engine(" my move    1. e4");
        gui_lines();
    }
}

TEST_F(Reader, QuitClosesTheOutputAndTellsTheConsoleProgramToEnd) {
    go("position startpos");
    st.adapter_state = adapter::gui_pondering;
    begin_quit(st);
    {
        std::unique_lock lock(st.state_lock);
        bool waited = true;
        EXPECT_EQ(own_ponder_answer(st, lock, waited), 2) << "a search on the console program's prediction ends";
        EXPECT_FALSE(waited);
    }
    EXPECT_EQ(console_lines(), lines{"end"});
    EXPECT_TRUE(st.stop_requested);
    EXPECT_EQ(st.adapter_state, adapter::idle);
    gui("isready");
    engine(" my move    1. ... e5");
    EXPECT_TRUE(gui_lines().empty());
}

}  // namespace
}  // namespace dv::test
