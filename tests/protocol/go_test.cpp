/*
 * Plays the GUI and the console program against the adapter and compares the lines each of them
 * receives. go() sends a position line and a go line and returns what was queued for the console
 * program, engine() feeds in a line of that program's output, and gui_lines() gives the replies
 * since it was last asked. A first go queues a full set-up: "sb", a board line and "go". Once the
 * console program has announced its move, a position that continues the same game queues the reply
 * alone. State carries over from one go to the next within a test, so the order of the calls
 * matters.
 */
#include <string>
#include <vector>

#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using lines = std::vector<std::string>;

// A board line resembles a FEN but has a slash after the last rank and no move counters, and it
// leaves out the castling or en passant field when there is nothing to put in it.
const std::string start_line = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq";

class Go : public uci_fixture {};

TEST_F(Go, FirstGoMakesAFullSetUp) {
    EXPECT_EQ(go("position startpos"), (lines{"sb", start_line, "go"}));
    EXPECT_EQ(st.adapter_state, adapter::searching);
    EXPECT_EQ(st.game.engine_side, 0);
    EXPECT_EQ(st.game.history_count, 0);
    lines journal = journal_lines();
    // Only the last three entries are compared, so whatever was journalled before this go does not
    // matter.
    lines queued(journal.end() - 3, journal.end());
    EXPECT_EQ(queued, (lines{">dv sb", ">dv " + start_line, ">dv go"}));
}

TEST_F(Go, PonderOnBeforeTheFirstGo) {
    gui("setoption name Ponder value true");
    // The toggle and its book line go out on both sides of the set-up, so the order of the whole
    // list is checked and not just its contents.
    EXPECT_EQ(go("position startpos"), (lines{"tm", "so=100", "tm", "sb", start_line, "tm", "so=100", "go"}));
}

TEST_F(Go, OwnBookChangeAloneSendsTheBookLine) {
    gui("setoption name OwnBook value false");
    // Unlike the ponder toggle above, the book line is sent once, before the set-up, and is not
    // repeated after it.
    EXPECT_EQ(go("position startpos"), (lines{"so=-1", "sb", start_line, "go"}));
    gui("setoption name OwnBook value false");
    // Setting the value it already has is no change, so no second book line is queued.
    EXPECT_EQ(go("position startpos"), lines{"go"});
}

// Each go tells the console program what changed since the last one: "tm" toggles its thinking on
// the opponent's time and resets its book margin, so the book line follows it; Vitesse is not sent.
TEST_F(Go, OptionChangesReachTheConsoleProgramAtTheNextGo) {
    // The steps build on each other: each starts from the options the one before it left. In the
    // second, Ponder goes off and on again between two goes, ends as it was, and queues nothing
    // but "go". In the fourth, OwnBook is untouched, yet "so=100" follows because "tm" was sent.
    struct {
        std::vector<const char*> settings;  // name and value of each setoption before the go
        lines queued;
    } steps[] = {
        {{"Ponder value true", "OwnBook value false"}, {"tm", "so=-1", "go"}},
        {{"Ponder value false", "Ponder value true"}, {"go"}},
        {{"OwnBook value true"}, {"so=100", "go"}},
        {{"Ponder value false"}, {"tm", "so=100", "go"}},
        {{"Vitesse value x2", "OwnBook value false", "OwnBook value true"}, {"go"}},
        {{"OwnBook value false", "Ponder value true"}, {"tm", "so=-1", "go"}},
    };
    // This go takes the set-up lines, so the steps below see only option lines and "go".
    go("position startpos");
    for (const auto& step : steps) {
        for (const char* setting : step.settings) gui(std::string("setoption name ") + setting);
        EXPECT_EQ(go("position startpos"), step.queued) << step.settings.front();
    }
}

TEST_F(Go, SameGameAgainQueuesGo) {
    go("position startpos");
    EXPECT_EQ(go("position startpos"), lines{"go"});
}

TEST_F(Go, UcinewgameForcesAFullSetUp) {
    go("position startpos");
    gui("ucinewgame");
    // Without the ucinewgame this repeated position would queue "go" alone, as in the test before.
    EXPECT_EQ(go("position startpos"), (lines{"sb", start_line, "go"}));
}

TEST_F(Go, TheGuisReplyReachesTheConsoleProgramAsOneMove) {
    go("position startpos");
    engine(" my move    1. e4");
    EXPECT_EQ(gui_lines(), lines{"bestmove e2e4"});
    // The reply is queued without a "go" after it, and the adapter is searching all the same.
    EXPECT_EQ(go("position startpos moves e2e4 e7e5"), lines{"e7e5"});
    EXPECT_EQ(st.game.history_count, 2);
    EXPECT_EQ(st.adapter_state, adapter::searching);
}

TEST_F(Go, AnotherGameMakesAFullSetUp) {
    go("position startpos");
    engine(" my move    1. e4");
    // The console program announced e4, but this list begins with d2d4, so it does not continue
    // the game and the position is set up afresh, with both moves already on the board.
    lines queued = go("position startpos moves d2d4 d7d5");
    EXPECT_EQ(queued, (lines{"sb", "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR/ w KQkq d5", "go"}));
    EXPECT_EQ(st.game.history_count, 2);
    EXPECT_EQ(st.game.engine_history[1], "d7d5");
}

// Most replies go out in the GUI's own notation, as e7e5 does above. Promotions and castling are
// the forms that need rewriting: e7e8q becomes e7e8=Q, e1g1 becomes o-o and e8c8 becomes o-o-o.
TEST_F(Go, ConsoleMoveTextsOfReplies) {
    struct {
        const char* fen;
        const char* engine_move;  // as the console program announces it
        const char* moves;        // the GUI's moves: the engine's, then the reply
        const char* console;
    } cases[] = {
        {"7k/4P3/8/8/8/8/8/K7 b - - 0 1", "... Kg7", "h8g7 e7e8q", "e7e8=Q"},
        {"4k3/8/8/8/8/8/8/4K2R b K - 0 1", "... Kd7", "e8d7 e1g1", "o-o"},
        {"r3k3/8/8/8/8/8/8/4K3 w q - 0 1", "Kd2", "e1d2 e8c8", "o-o-o"},
    };
    for (auto c : cases) {
        std::string fen = std::string("position fen ") + c.fen;
        go(fen);
        engine(std::string(" my move    1. ") + c.engine_move);
        // The list repeats the announced move before the reply; only the reply may be queued,
        // since the console program has already played its own.
        EXPECT_EQ(go(fen + " moves " + c.moves), lines{c.console}) << c.fen;
    }
}

TEST_F(Go, BoardLinesCarryRightsAndEnPassantFile) {
    // The en passant field names the square of the pawn that has just moved two steps, not the
    // square behind it as in a FEN: e2e4 gives e4, though no black pawn could capture there, and
    // the d6 of the FEN below becomes d5.
    EXPECT_EQ(go("position startpos moves e2e4"),
              (lines{"sb", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR/ b KQkq e4", "go"}));
    gui("ucinewgame");
    EXPECT_EQ(go("position fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"),
              (lines{"sb", "4k3/8/8/3pP3/8/8/8/4K3/ w d5", "go"}));
}

TEST_F(Go, PonderGoQueuesOnlyOptionLines) {
    go("position startpos");
    engine(" my move    1. e4");
    gui("setoption name Ponder value true");
    // The predicted reply is kept in ponder_move and not queued as a move.
    EXPECT_EQ(go("position startpos moves e2e4 e7e5", "go ponder wtime 5000 btime 5000"), (lines{"tm", "so=100"}));
    EXPECT_EQ(st.ponder_move, "e7e5");
    EXPECT_EQ(st.adapter_state, adapter::gui_pondering);
}

TEST_F(Go, NoLegalMoveAnswersBestmove0000) {
    // The first king is mated and the second stalemated; both get the null move, and nothing
    // reaches the console program.
    for (const char* fen : {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {
        EXPECT_TRUE(go(std::string("position fen ") + fen).empty());
        EXPECT_EQ(gui_lines(), lines{"bestmove 0000"}) << fen;
        EXPECT_EQ(st.adapter_state, adapter::idle);
    }
}

TEST_F(Go, UnreadablePositions) {
    for (const char* position : {"position fen 4k3/8/8/8/8/8/8/4X2R w - - 0 1",  // bad FEN
                                 "position startpos moves e2e5",                 // illegal move
                                 "position fen 8/8/8/8/8/8/8/4K2R w - - 0 1",    // no black king
                                 "position fen 4k3/8/8/8/8/8/8/K3K3 w - - 0 1",  // two white kings
                                 "position fen P3k3/8/8/8/8/8/8/4K3 w - - 0 1",  // pawn on the last rank
                                 "position fen 4k3/8/8/8/8/8/8/4K2p w - - 0 1",  // pawn on the first rank
                                 // beyond the engine's piece lists
                                 "position fen rnbqkbnr/pppppppp/nnnnnnnn/8/8/NNNNNNNN/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                                 "position fen 4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1",  // nine pawns
                                 "position fen 4k3/8/8/8/8/8/4K3 w - - 0 1",            // seven ranks
                                 "position fen 4k3/8/8/8/8/8/8/8/4K3 w - - 0 1",        // nine ranks
                                 "position fen 4k3/9/8/8/8/8/8/4K3 w - - 0 1",          // a rank of nine squares
                                 "position fen 4k3/8/8/8/8/8/8/4K3 x - - 0 1",          // side x
                                 "position fen 4k3/8/8/8/8/8/8/4K3 W - - 0 1",          // side W
                                 "position fen 4k3/8/8/8/8/8/8/4K2r b - - 0 1"}) {      // the waiting king in check
        EXPECT_TRUE(go(position).empty()) << position;
        // The bestmove follows the refusal because a GUI waits for an answer to every go, even one
        // that could not be read.
        EXPECT_EQ(gui_lines(), (lines{"info string position illisible", "bestmove 0000"})) << position;
        EXPECT_EQ(st.adapter_state, adapter::idle);
    }
}

// Knights out and back, then a few moves of their own, so that every length ends elsewhere.
std::string long_game(int plies) {
    // Four of these moves bring the knights home, with White to move again.
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    const char* ending[] = {"e2e4", "e7e5", "d2d4"};
    std::string line = "position startpos moves";
    for (int i = 0; i < plies - 3; ++i) line += std::string(" ") + shuffle[i % 4];
    for (const char* m : ending) line += std::string(" ") + m;
    return line;
}

TEST_F(Go, MoveListsOfAnyLengthAreFollowedToTheirEnd) {
    // Less the three ending moves, these lengths are 1,200, 1,300 and 5,000, all multiples of
    // four. The knights are therefore back home and one board line fits every length; a length
    // that breaks this needs another expected board.
    for (int plies : {1203, 1303, 5003}) {
        gui("ucinewgame");
        EXPECT_EQ(go(long_game(plies)),
                  (lines{"sb", "rnbqkbnr/pppp1ppp/8/4p3/3PP3/8/PPP2PPP/RNBQKBNR/ b KQkq d4", "go"}))
            << plies;
        // An odd number of plies leaves Black to move. After 1,203 of them the announced move is
        // number 602, which is 1203 / 2 + 1.
        EXPECT_EQ(st.game.history_count, plies);
        // The console program's game goes on from there one move at a time.
        engine(" my move  " + std::to_string(plies / 2 + 1) + ". ... exd4");
        EXPECT_EQ(gui_lines(), lines{"bestmove e5d4"});
        EXPECT_EQ(go(long_game(plies) + " e5d4 d1d4"), lines{"d1d4"}) << plies;
        EXPECT_EQ(st.game.history_count, plies + 2);
        // The d1d4 above started a search that nothing here finishes; going back to idle lets the
        // next round begin without it.
        st.adapter_state = adapter::idle;
    }
}

// UCI lets an infinite go be answered only after the GUI's stop, and a go ponder after its stop or
// ponderhit: so too when the position leaves nothing to search.
TEST_F(Go, AnInfiniteOrPonderGoWithNothingToSearchIsAnsweredOnlyWhenUciAllows) {
    const lines refused = {"info string position illisible"};
    struct {
        const char* position;
        const char* go;
        const char* answered_by;
        lines at_once;
    } cases[] = {
        {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go infinite", "stop", {}},       // mated
        {"position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go infinite", "stop", {}},       // stalemated
        {"position fen 4k3/8/8/8/8/8/8/4X2R w - - 0 1", "go infinite", "stop", refused},  // bad FEN
        {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go ponder wtime 1000 btime 1000", "ponderhit", {}},
        {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go ponder", "stop", {}},
        {"position startpos moves e2e5", "go ponder", "ponderhit", refused},  // illegal move
        {"position startpos moves e2e5", "go ponder infinite", "stop", refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.position) + ", " + c.go);
        EXPECT_TRUE(go(c.position, c.go).empty());
        EXPECT_EQ(gui_lines(), c.at_once);
        // The exact comparison after isready shows that this released nothing.
        if (std::string_view(c.go) == "go infinite") gui("ponderhit");  // belongs to a go ponder only
        // Holding back the bestmove must not block other commands, so readyok comes at once.
        gui("isready");
        EXPECT_EQ(gui_lines(), lines{"readyok"});
        gui(c.answered_by);
        EXPECT_EQ(gui_lines(), lines{"bestmove 0000"});
        EXPECT_EQ(st.adapter_state, adapter::idle);
        gui("stop");
        EXPECT_TRUE(gui_lines().empty()) << "answered once";
    }
    // None of the cases above may have reached the console program.
    EXPECT_TRUE(console_lines().empty());
    go("position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go infinite");
    gui("position startpos");
    gui("go depth 2");
    EXPECT_EQ(gui_lines(), lines{"bestmove 0000"}) << "a new go sends the held answer first";
    EXPECT_EQ(st.adapter_state, adapter::searching);
}

TEST_F(Go, LimitsAreRead) {
    // Leftovers of an earlier search, which the next go has to clear: a stop still set would end
    // the new search early.
    st.stop_requested = true;
    st.poll.reported_nodes = 50;
    go("position startpos", "go wtime 60000 btime 1000 winc 5 binc 7 movestogo 3 nodes 9 searchmoves e2e4 depth");
    EXPECT_EQ(st.limits.go_clock.wtime, 60000);
    EXPECT_EQ(st.limits.go_clock.btime, 1000);
    EXPECT_EQ(st.limits.go_clock.winc, 5);
    EXPECT_EQ(st.limits.go_clock.binc, 7);
    EXPECT_EQ(st.limits.go_clock.movestogo, 3);
    EXPECT_EQ(st.limits.go_depth, 0);  // a keyword without a value is ignored
    EXPECT_FALSE(st.limits.go_infinite);
    EXPECT_FALSE(st.stop_requested);
    EXPECT_EQ(st.poll.reported_nodes, 0);
    go("position startpos", "go infinite movetime 1500 depth x");
    EXPECT_TRUE(st.limits.go_infinite);
    EXPECT_EQ(st.limits.go_movetime, 1500);
    EXPECT_EQ(st.limits.go_depth, 0);
    // Limits do not carry over: the 60000 of the go before is gone.
    EXPECT_EQ(st.limits.go_clock.wtime, 0);
    go("position startpos", "go depth 4");
    EXPECT_EQ(st.limits.go_depth, 4);
}

}  // namespace
}  // namespace dv::test
