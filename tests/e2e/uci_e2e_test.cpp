// The engine binary driven over UCI as a chess GUI drives it.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "protocol/board.h"
#include "tests/e2e/gui_board.h"
#include "tests/harness/engine_session.h"
#include "tests/support/temp_dir.h"

namespace dv::test {
namespace {

using namespace std::chrono_literals;

// Sends UCI lines to a running engine process and checks two things: its answers to the GUI, and
// its journal, where >dv marks lines for the console program and <dv lines from it. Tests on the
// fixture get a fresh process each; the signal and TMPDIR tests start their own, one per signal or
// with a changed environment. What a go sent to the console program is judged after its bestmove
// has come. This constant is the start position as the console program receives it after sb.
const std::string start_line = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq";

// GoogleTest builds the fixture anew for each test, so options, games and journal lines do not
// carry over from one test to the next.
class Uci : public ::testing::Test {
protected:
    Uci() { engine.start(); }

    // Sends a go and waits for its bestmove; gives the move (and the ponder move, if any).
    std::string bestmove(std::string_view go, text_lines* seen = nullptr) {
        // The line is sent as it stands, so ponderhit and stop go through here too when they are
        // what brings the bestmove.
        engine.send(go);
        auto line = engine.reply("bestmove", 60s, seen);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value; after a
        // timeout the caller goes on with an empty string.
        EXPECT_TRUE(line) << go;
        // Nine characters are "bestmove" and its space: "bestmove e2e4 ponder e7e5" gives "e2e4
        // ponder e7e5", which first_word cuts to "e2e4".
        return line ? line->substr(9) : "";
    }
    // Without a space, find gives npos and the whole text comes back, so a bestmove with no ponder
    // move needs no special case.
    static std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }

    // The console lines queued so far.
    text_lines queued() const {
        text_lines out;
        for (const std::string& l : engine.journal_lines())
            if (l.starts_with(">dv ")) out.push_back(l.substr(4));
        return out;
    }
    // count is an earlier queued().size(), so the result is what was added after that moment. The
    // min keeps the start iterator in range and gives an empty list when nothing was added.
    text_lines queued_since(std::size_t count) const {
        text_lines all = queued();
        return text_lines(all.begin() + static_cast<long>(std::min(count, all.size())), all.end());
    }
    engine_session engine{DV_ENGINE_BINARY};
};

TEST_F(Uci, UciIsAnsweredWithSixLines) {
    engine.send("uci");
    text_lines seen;
    ASSERT_TRUE(engine.reply("uciok", 30s, &seen));
    // reply also stores the line it waited for, so the six include uciok itself, and seen[4] is
    // the last line before it.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], "id name Dorn Vimbo R-VW Marrowfen QX UCI");
    EXPECT_EQ(seen[4], "option name Vitesse type combo default x1 var x1 var x2 var x5 var x10 var maxi");
}

TEST_F(Uci, UnknownLinesAreIgnored) {
    engine.send("xyzzy");
    // A known command with an extra word counts as unknown as well. The readyok marks the end of
    // the wait: an answer to either line would stand before it in seen.
    engine.send("uci please");
    engine.send("isready");
    text_lines seen;
    ASSERT_TRUE(engine.reply("readyok", 30s, &seen));
    EXPECT_EQ(seen, text_lines{"readyok"});
}

TEST_F(Uci, InfiniteGoAnswersIsreadyAndOnlyStopEndsIt) {
    // A book move needs no search, and the info lines this test waits for would not come.
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos");
    engine.send("go infinite");
    text_lines seen;
    ASSERT_TRUE(engine.reply("info depth", 30s, &seen)) << "the search runs";
    engine.send("isready");
    ASSERT_TRUE(engine.reply("readyok", 30s, &seen));
    ASSERT_TRUE(engine.reply("info depth 5", 60s, &seen)) << "still searching past the first depths";
    // seen has gathered the output of all three waits, so a bestmove sent at any point before the
    // stop is found here.
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("bestmove"); }));
    engine.send("stop");
    auto best = engine.reply("bestmove", 30s);
    ASSERT_TRUE(best);
    EXPECT_TRUE(is_legal(board_of(start_fen, {}), first_word(best->substr(9))));
}

TEST_F(Uci, MovetimeIsKept) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos moves e2e4 c7c5 g1f3");
    engine.send("go movetime 500");
    auto best = engine.reply("bestmove", 5500ms);  // the go's time and a generous margin
    ASSERT_TRUE(best);
    EXPECT_TRUE(is_legal(board_of(start_fen, {"e2e4", "c7c5", "g1f3"}), first_word(best->substr(9)))) << *best;
}

TEST_F(Uci, FirstGoMakesAFullSetUp) {
    engine.send("position startpos");
    bestmove("go depth 2");
    text_lines q = queued();
    // The size must be known before begin() + 6 is formed; an ASSERT ends the test where an EXPECT
    // would let it read past the end.
    ASSERT_GE(q.size(), 6u);
    EXPECT_EQ(text_lines(q.begin(), q.begin() + 6), (text_lines{"dv", "no", "no", "sb", start_line, "go"}));
}

TEST_F(Uci, PonderOnBeforeTheFirstGo) {
    engine.send("setoption name Ponder value true");
    engine.send("position startpos");
    bestmove("go depth 2");
    text_lines q = queued();
    ASSERT_GE(q.size(), 11u);
    // The first three lines are left out; the eight after them reach index 10, hence the minimum
    // of 11. The pair tm and so=100 must come both before the position is set up and again between
    // it and the go.
    EXPECT_EQ(text_lines(q.begin() + 3, q.begin() + 11),
              (text_lines{"tm", "so=100", "tm", "sb", start_line, "tm", "so=100", "go"}));
}

TEST_F(Uci, TheGuisReplyReachesTheConsoleProgramAsOneMove) {
    engine.send("position startpos");
    std::string m = first_word(bestmove("go depth 2"));
    std::string reply = first_legal_move(board_of(start_fen, {m}));
    // Counted after the first bestmove, so the set-up and first go are left out and only what the
    // second go causes is compared.
    std::size_t before = queued().size();
    engine.send("position startpos moves " + m + " " + reply);
    std::string answer = first_word(bestmove("go depth 2"));
    uci_move played;
    EXPECT_TRUE(find_coord_move(board_of(start_fen, {m, reply}), answer, played)) << answer;
    // The whole list is compared: the reply alone must set the console program thinking, with no
    // new sb and no go beside it.
    EXPECT_EQ(queued_since(before), text_lines{reply});
}

TEST_F(Uci, UcinewgameForcesAFullSetUp) {
    engine.send("position startpos");
    std::string m = first_word(bestmove("go depth 1"));
    std::string reply = first_legal_move(board_of(start_fen, {m}));
    // The moves sent below continue the same game, which would otherwise pass on the reply alone,
    // as in the test before. Only this line makes the difference between that and a set-up from sb
    // to go.
    engine.send("ucinewgame");
    std::size_t before = queued().size();
    engine.send("position startpos moves " + m + " " + reply);
    bestmove("go depth 1");
    text_lines q = queued_since(before);
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q.front(), "sb");
    EXPECT_EQ(q.back(), "go");
}

TEST_F(Uci, PromotionAndCastlingRepliesInConsoleNotation) {
    // Black, the engine's side, moves first and has only its king on a8. None of that king's moves
    // prevents the reply, so the test does not depend on which one the engine picks.
    struct {
        const char* fen;
        const char* reply;
        const char* console;
    } cases[] = {{"k7/4P3/8/8/8/8/8/K7 b - - 0 1", "e7e8q", "e7e8=Q"},
                 {"k7/8/8/8/8/8/8/4K2R b K - 0 1", "e1g1", "o-o"}};
    for (auto c : cases) {
        engine.send(std::string("position fen ") + c.fen);
        std::string m = first_word(bestmove("go depth 1"));
        std::size_t before = queued().size();
        engine.send(std::string("position fen ") + c.fen + " moves " + m + " " + c.reply);
        bestmove("go depth 1");
        EXPECT_EQ(queued_since(before), text_lines{c.console}) << c.fen;
    }
}

TEST_F(Uci, ClockLimitsGiveTheMoveTime) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos");
    bestmove("go wtime 60000 btime 60000");  // a target of 162 cs
    text_lines j = engine.journal_lines();
    // 162 cs are 1.62 s, and the journal line shows the whole seconds only, 0:01.
    EXPECT_TRUE(std::any_of(j.begin(), j.end(), [](const std::string& l) {
        return l.starts_with("<dv") && l.find("time limit 0:01") != std::string::npos;
    }));
}

TEST_F(Uci, InfoLinesAreCoordinateVariations) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos");
    text_lines seen;
    std::string best = first_word(bestmove("go depth 4", &seen));
    EXPECT_TRUE(is_legal(board_of(start_fen, {}), best)) << best;
    // regex_match must cover the entire line, so a move in another notation or text after the
    // variation fails. The pv needs at least one move, with a fifth letter for a promotion, and
    // the first group is the depth.
    std::regex info(
        "info depth (\\d+) score (cp -?\\d+|mate -?\\d+) time \\d+ nodes \\d+ nps \\d+ pv( "
        "[a-h][1-8][a-h][1-8][qrbn]?)+");
    int deepest = 0;
    std::string previous;
    for (const std::string& line : seen) {
        // seen also holds the bestmove, which has another form.
        if (!line.starts_with("info depth")) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, info)) << line;
        deepest = std::max(deepest, std::stoi(m[1]));
        // Each line is compared only with the info line just before it.
        EXPECT_NE(line, previous) << "the same line is not sent twice";
        previous = line;
    }
    EXPECT_GE(deepest, 4) << "the search reached the go's depth";
}

// The black king is shut in by its own pawns on f7, g7 and h7, so a1a8 mates at once. The spaces
// around the searched text keep "mate 1" from matching "mate 10".
TEST_F(Uci, MateScores) {
    engine.send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    text_lines seen;
    EXPECT_EQ(first_word(bestmove("go depth 3", &seen)), "a1a8");
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [](const std::string& l) { return l.find(" score mate 1 ") != std::string::npos; }));
}

// The same position searched again and again, so that the mate found first comes back from the
// tree table, at times as a nearer mate than it is, announced with the mate mark on a quiet move.
// Every go is answered with a legal move: the played move is read whatever its mark.
class RepeatedMate : public Uci {
protected:
    void every_go_answered(std::string_view go, int times, std::chrono::seconds wait) {
        const std::string fen = "2b3Q1/3n4/p1p1B2k/P4p2/1P1P3p/RP5N/Q5K1/3R2b1 w - - 1 53";
        engine.send("setoption name Vitesse value maxi");
        engine.send("position fen " + fen);
        text_lines seen;
        for (int n = 1; n <= times; ++n) {
            engine.send(go);
            auto line = engine.reply("bestmove", wait, &seen);
            ASSERT_TRUE(line) << go << " number " << n;
            EXPECT_TRUE(is_legal(board_of(fen, {}), first_word(line->substr(9))))
                << go << " number " << n << ": " << *line;
        }
        EXPECT_TRUE(
            std::none_of(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("info string"); }));
    }
};

TEST_F(RepeatedMate, MovetimeGosEachAnswerALegalMove) { every_go_answered("go movetime 300", 8, 30s); }

// Each ends once its depth is done; the third needs some 30 million nodes, minutes in the checked
// build, which stops after two.
TEST_F(RepeatedMate, DepthLimitedGosEachEndWithALegalMove) {
#ifdef DV_CHECKED
    constexpr int gos = 2;
#else
    constexpr int gos = 3;
#endif
    every_go_answered("go depth 4", gos, 300s);
}

TEST_F(Uci, PositionsWithoutAnAnswer) {
    struct {
        const char* position;
        text_lines reply;
    } cases[] = {{"position fen 4k3/8/8/8/8/8/8/4X2R w - - 0 1", {"info string position illisible", "bestmove 0000"}},
                 {"position fen P3k3/8/8/8/8/8/8/4K3 w - - 0 1", {"info string position illisible", "bestmove 0000"}},
                 {"position fen rnbqkbnr/pppppppp/nnnnnnnn/8/8/NNNNNNNN/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                  {"info string position illisible", "bestmove 0000"}},
                 {"position fen 4k3/8/8/8/8/8/8/4K2r b - - 0 1", {"info string position illisible", "bestmove 0000"}},
                 {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", {"bestmove 0000"}},
                 {"position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", {"bestmove 0000"}}};
    for (auto& c : cases) {
        engine.send(c.position);
        text_lines seen;
        bestmove("go depth 2", &seen);
        EXPECT_EQ(seen, c.reply) << c.position;
    }
}

// The GUI's game, however long, is followed to its end, and on from there.
TEST_F(Uci, LongMoveListsAreAnsweredInTheirLastPosition) {
    std::vector<std::string> moves;
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < 1300; ++i) moves.push_back(shuffle[i % 4]);
    for (const char* m : {"e2e4", "e7e5", "d2d4"}) moves.push_back(m);
    for (int turn = 0; turn < 2; ++turn) {
        std::string line = "position startpos moves";
        for (const std::string& m : moves) line += " " + m;
        engine.send(line);
        std::string answer = first_word(bestmove("go depth 1"));
        ASSERT_TRUE(is_legal(board_of(start_fen, moves), answer)) << "'" << answer << "' after " << moves.size();
        moves.push_back(answer);
        moves.push_back(first_legal_move(board_of(start_fen, moves)));
    }
}

// Knight against knight: the console program claims a draw after each of its moves and after each
// of the GUI's, whether the next go comes before its claim or after. Every go has legal moves and
// gets one of them, with the Ponder option off and on.
TEST_F(Uci, DrawnMaterialStillAnswersEveryGoWithALegalMove) {
    const std::string fen = "4k3/8/8/3n4/8/8/8/4K1N1 w - - 0 1";
    for (const char* ponder : {"false", "true"}) {
        // The second round starts again from the first position in the same process and without
        // ucinewgame, so it also covers a return to an earlier position.
        engine.send(std::string("setoption name Ponder value ") + ponder);
        std::vector<std::string> moves;
        for (int turn = 0; turn < 6; ++turn) {
            std::string line = "position fen " + fen + (moves.empty() ? "" : " moves");
            for (const std::string& m : moves) line += " " + m;
            engine.send(line);
            std::string answer = first_word(bestmove("go depth 1"));
            ASSERT_TRUE(is_legal(board_of(fen, moves), answer)) << "'" << answer << "' after " << line;
            // The engine plays White and first_legal_move plays Black, so the list grows by two
            // each turn and White is to move again in every position sent, up to ten moves on the
            // sixth turn.
            moves.push_back(answer);
            moves.push_back(first_legal_move(board_of(fen, moves)));  // the reply follows at once
        }
    }
}

// The clocks at the end of the signed range give a long think, not an instant move.
TEST_F(Uci, HugeClocksGiveALongThink) {
    const char* fen = "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 11";
    engine.send(std::string("position fen ") + fen);
    // The first clock lies just below the largest signed 64-bit number, and the second increment
    // is that number, so adding to it or multiplying it would overflow.
    for (const char* go : {"go wtime 9000000000000000000 btime 9000000000000000000",
                           "go wtime 60000 btime 60000 winc 9223372036854775807 binc 9223372036854775807"}) {
        engine.send(go);
        // No answer is the wanted result here. The stop that follows ends this search, so its
        // bestmove cannot be taken for that of the next go.
        EXPECT_FALSE(engine.reply("bestmove", 1500ms)) << go;
        engine.send("stop");
        auto line = engine.reply("bestmove", 30s);
        ASSERT_TRUE(line) << go;
        uci_move move;
        EXPECT_TRUE(find_coord_move(board_of(fen, {}), first_word(line->substr(9)), move)) << *line;
    }
}

// Positions where the root list's own search meets a flood of captures at depth 1.
// 218 legal moves, the most a position has: more than the engine's root list holds.
TEST_F(Uci, ThePositionWithTheMostMovesGetsALegalMove) {
    const std::string fen = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1";
    engine.send("position fen " + fen);
    std::string answer = first_word(bestmove("go movetime 200"));
    EXPECT_TRUE(is_legal(board_of(fen, {}), answer)) << answer;
}

// Positions where the root list's own search meets a flood of captures at depth 1.
TEST_F(Uci, CrowdedPositionsAnswerWithinTheMoveTime) {
    const char* fen = "1NQ5/1rQ5/7n/1r1p1pP1/1p3Rn1/3K2k1/8/3R3R w - - 0 1";
    for (const char* go : {"go movetime 300", "go wtime 300 btime 300"}) {
        engine.send(std::string("position fen ") + fen);
        const auto start = std::chrono::steady_clock::now();
        engine.send(go);
        auto line = engine.reply("bestmove", 1300ms);
        // When the wait runs out, this check records the lateness. The move is still fetched after
        // a stop, both to check that it is legal and to keep it from being read as the answer to
        // the next go.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1300ms) << go;
        if (!line) {
            engine.send("stop");
            line = engine.reply("bestmove", 30s);
        }
        ASSERT_TRUE(line) << go;
        uci_move move;
        EXPECT_TRUE(find_coord_move(board_of(fen, {}), first_word(line->substr(9)), move)) << *line;
    }
}

TEST_F(Uci, PonderhitAndStopWhilePondering) {
    engine.send("setoption name Ponder value true");
    engine.send("position startpos");
    std::string answer = bestmove("go wtime 5000 btime 5000");
    std::string m = first_word(answer);
    // "e2e4 ponder e7e5" gives the text after the last space, e7e5. With no ponder move named, a
    // legal reply stands in, so the ponder commands are tested either way.
    std::string p = answer.find(" ponder ") != std::string::npos ? answer.substr(answer.rfind(' ') + 1)
                                                                 : first_legal_move(board_of(start_fen, {m}));
    engine.send("position startpos moves " + m + " " + p);
    engine.send("go ponder wtime 5000 btime 5000");
    std::string second = first_word(bestmove("ponderhit"));
    uci_move move;
    EXPECT_TRUE(find_coord_move(board_of(start_fen, {m, p}), second, move)) << second;

    std::string reply = first_legal_move(board_of(start_fen, {m, p, second}));
    engine.send("position startpos moves " + m + " " + p + " " + second + " " + reply);
    engine.send("go ponder wtime 5000 btime 5000");
    // Taken while the engine ponders, so that the lines of the go ponder are already counted and
    // only those caused by the stop could add to it.
    std::size_t before = queued().size();
    std::string stopped = first_word(bestmove("stop"));
    EXPECT_TRUE(find_coord_move(board_of(start_fen, {m, p, second, reply}), stopped, move)) << stopped;
    // The readyok shows that the stop has been dealt with before the queue is counted again.
    engine.send("isready");
    ASSERT_TRUE(engine.reply("readyok", 30s));
    EXPECT_EQ(queued().size(), before) << "the protocol layer answered on its own";
}

bool any_bestmove(const text_lines& seen) {
    return std::any_of(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("bestmove"); });
}

// The console program plays a book move at once; the GUI must still get it only after its stop.
TEST_F(Uci, InfiniteGoFromTheBookIsAnsweredOnlyAfterStop) {
    engine.send("position startpos");
    engine.send("go infinite");
    engine.send("isready");
    text_lines seen;
    ASSERT_TRUE(engine.reply("readyok", 30s, &seen));
    // The result is dropped on purpose: the wait gives an early book move time to arrive, and seen
    // keeps it for the check below.
    engine.reply("bestmove", 1500ms, &seen);
    EXPECT_FALSE(any_bestmove(seen)) << "answered before the stop";
    engine.send("stop");
    auto best = engine.reply("bestmove", 30s);
    ASSERT_TRUE(best);
    EXPECT_TRUE(is_legal(board_of(start_fen, {}), first_word(best->substr(9)))) << *best;
}

// Analysis GUIs send the next position and go without waiting for the bestmove of the search they
// stopped, or while it still runs. Every go gets one bestmove, legal in its own position, in turn.
TEST_F(Uci, GosThatDoNotWaitForTheBestmoveEachGetTheirOwn) {
    using moves = std::vector<std::string>;
    struct go_step {
        moves position;
        const char* go;
        bool stop;  // stopped after half a second; otherwise the next go follows after that time
    };
    // The third step has White to move and the others Black, so an answer that slips by one place
    // there is illegal. Its go infinite gets no stop: the next go must end it and still leave it a
    // bestmove.
    const go_step steps[] = {{{"e2e4"}, "go infinite", true},
                             {{"d2d4"}, "go infinite", true},
                             {{"e2e4", "e7e5"}, "go infinite", false},
                             {{"e2e4", "e7e5", "g1f3"}, "go movetime 300", false},
                             {{"e2e4", "e7e5", "g1f3"}, "go depth 2", false}};
    engine.send("setoption name OwnBook value false");
    for (const go_step& step : steps) {
        std::string line = "position startpos moves";
        for (const std::string& m : step.position) line += " " + m;
        engine.send(line);
        engine.send(step.go);
        std::this_thread::sleep_for(500ms);
        if (step.stop) engine.send("stop");
    }
    text_lines seen;
    // The answers are read only after all the gos are sent, and the first bestmove is held against
    // the first step, the second against the second, and so on.
    for (const go_step& step : steps) {
        auto best = engine.reply("bestmove", 30s, &seen);
        ASSERT_TRUE(best) << step.go << " after " << step.position.back() << " has no bestmove";
        EXPECT_TRUE(is_legal(board_of(start_fen, step.position), first_word(best->substr(9))))
            << *best << " after " << step.position.back();
    }
    engine.send("isready");
    ASSERT_TRUE(engine.reply("readyok", 30s, &seen));
    // The loop above would not notice a bestmove too many; after the readyok such a line is in
    // seen and makes the count differ from five.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("bestmove"); }),
              std::size(steps));
    for (const std::string& l : seen) EXPECT_FALSE(l.starts_with("info string")) << l;
    // A stop or a go still pending from the steps above would end this search early or leave it
    // without an answer.
    engine.send("go infinite");
    ASSERT_TRUE(engine.reply("info depth", 30s));
    engine.send("stop");
    EXPECT_TRUE(engine.reply("bestmove", 30s)) << "a stop still ends the search";
}

TEST_F(Uci, PonderhitOnTheFirstGoPlaysOnTheGuisClock) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos moves e2e4 e7e5 g1f3");
    engine.send("go ponder wtime 10000 btime 10000");
    engine.send("ponderhit");
    auto best = engine.reply("bestmove", 30s);
    ASSERT_TRUE(best);
    EXPECT_TRUE(is_legal(board_of(start_fen, {"e2e4", "e7e5", "g1f3"}), first_word(best->substr(9)))) << *best;
    text_lines j = engine.journal_lines();
    EXPECT_TRUE(std::any_of(j.begin(), j.end(), [](const std::string& l) {
        return l.starts_with("<dv") && l.find("time limit 0:00") != std::string::npos;  // 27 cs of 10 s
    }));
}

// With Ponder on, the console program starts a search on its predicted reply after each bestmove,
// which thinks only for a go ponder. When the GUI plays that reply with a plain go, the reply is
// searched afresh; when it confirms a go ponder with ponderhit, the pondering search goes on. Either
// way the search runs under the limits of the go that brought the reply.
TEST_F(Uci, ThePonderedReplyIsSearchedUnderTheNewGosLimits) {
    // The first go must reach a variation of two moves to predict a reply. A timed one that falls
    // short (the checked build is several times slower, and the machine may be loaded) is given
    // four times the time, up to three times. A depth go ends at the poll after its iteration, and
    // a fast search may by then have a new best move of the next one with no reply yet: it is
    // asked again, up to three times.
    struct {
        const char* first_go;
        const char* second_go;
        bool ponderhit;                               // the second go is a go ponder, confirmed by ponderhit
        std::chrono::milliseconds at_least, at_most;  // from the go (or ponderhit) to the bestmove
    } cases[] = {{"go depth 3", "go movetime 200", false, 0ms, 2200ms},
                 {"go movetime 300", "go movetime 2000", false, 1000ms, 4000ms},
                 {"go depth 3", "go ponder wtime 10000 btime 10000", true, 0ms, 3700ms}};  // a limit of 162 cs
    for (auto c : cases) {
        engine_session session{DV_ENGINE_BINARY};
        session.start();
        for (const char* option : {"OwnBook value false", "Vitesse value maxi", "Ponder value true"})
            session.send(std::string("setoption name ") + option);
        session.send("position startpos moves d2d4");
        session.send(c.first_go);
        auto first = session.reply("bestmove", 30s);
        ASSERT_TRUE(first) << c.first_go;
        const bool timed = std::string_view(c.first_go).starts_with("go movetime");
        for (int movetime = 1200; movetime <= 19200 && first->find(" ponder ") == std::string::npos; movetime *= 4) {
            const std::string again = timed ? "go movetime " + std::to_string(movetime) : std::string(c.first_go);
            session.send("position startpos moves d2d4");
            session.send(again);
            first = session.reply("bestmove", 60s);
            ASSERT_TRUE(first) << again;
        }
        std::size_t ponder_at = first->find(" ponder ");
        ASSERT_NE(ponder_at, std::string::npos) << *first;
        std::string moves = "d2d4 " + first_word(first->substr(9)) + " " + first->substr(ponder_at + 8);
        std::this_thread::sleep_for(500ms);  // the opponent thinks
        const std::size_t before = session.journal_lines().size();
        session.send("position startpos moves " + moves);
        session.send(c.second_go);
        if (c.ponderhit) session.send("ponderhit");
        auto sent = std::chrono::steady_clock::now();
        auto second = session.reply("bestmove", c.at_most);
        auto took = std::chrono::steady_clock::now() - sent;
        if (!second) {
            ADD_FAILURE() << c.second_go << ": no bestmove within " << c.at_most.count() << " ms";
            continue;
        }
        EXPECT_GE(took, c.at_least) << c.second_go;
        text_lines j = session.journal_lines();
        EXPECT_EQ(std::any_of(j.begin() + static_cast<long>(before), j.end(),
                              [](const std::string& l) { return l.starts_with("<dv  ok.  (done in "); }),
                  c.ponderhit)
            << c.second_go << ": the reply is a ponder hit only after a go ponder";
        session.send("stop");
    }
}

// A line at or after line `from` of the session's journal that starts with `prefix`, waited for
// boundedly: the layer's threads write the journal.
bool journal_shows_from(const engine_session& session, std::size_t from, std::string_view prefix) {
    for (int i = 0; i < 3000; ++i) {
        text_lines j = session.journal_lines();
        if (std::any_of(j.begin() + static_cast<long>(std::min(from, j.size())), j.end(),
                        [&](const std::string& l) { return l.starts_with(prefix); }))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// UCI forbids thinking while no go is being answered. After its bestmove the console program starts
// a search on its predicted reply, for a go ponder that may follow; a stop, a new game or Ponder off,
// with or without that go ponder, ends the search: the console program asks for its next line.
TEST_F(Uci, StopUcinewgameAndPonderOffEndTheThinkingOnThePredictedReply) {
    engine.send("setoption name OwnBook value false");
    for (const char* end : {"stop", "ucinewgame", "setoption name Ponder value false"}) {
        for (bool go_ponder : {false, true}) {
            SCOPED_TRACE(std::string(end) + (go_ponder ? " during a go ponder" : " after the bestmove"));
            engine.send("setoption name Ponder value true");
            engine.send("position startpos");
            const std::size_t from = engine.journal_lines().size();
            std::string answer = bestmove("go depth 2");
            ASSERT_TRUE(journal_shows_from(engine, from, "<dv  pondering ")) << "a predicted reply is searched";
            const std::size_t pondering = engine.journal_lines().size();
            if (go_ponder) {
                std::string m = first_word(answer);
                engine.send("position startpos moves " + m + " " + first_legal_move(board_of(start_fen, {m})));
                engine.send("go ponder");
            }
            engine.send(end);
            EXPECT_TRUE(journal_shows_from(engine, pondering, "<dv  your move, ")) << "the search goes on";
            if (go_ponder) {
                if (std::string_view(end) != "stop") engine.send("stop");  // the GUI's pondering waits for it
                EXPECT_TRUE(engine.reply("bestmove", 30s));
            }
        }
    }
}

// The engine against itself: a second process plays white, this fixture's plays black. White never
// goes back to a position it has made, so a game does not end early in a repetition; a game that
// ends all the same (a mate at this fast pace, a draw claim) is followed by a new one.
TEST_F(Uci, PlaysWholeGamesAgainstItself) {
    engine_session white{DV_ENGINE_BINARY};
    white.start();
    engine_session* players[2] = {&white, &engine};
    std::vector<std::string> moves;
    std::set<std::string> white_made;
    uci_board b = board_of(start_fen, {});
    std::size_t played = 0;
    std::size_t longest = 0;
    text_lines seen;
    // The length is noted before the moves are cleared, and both processes are told, so that
    // neither carries the old game into the new one.
    auto new_game = [&] {
        longest = std::max(longest, moves.size());
        moves.clear();
        white_made.clear();
        b = board_of(start_fen, {});
        for (engine_session* player : players) player->send("ucinewgame");
    };
    // Only moves played count, over all games and both sides; a game that ends or a claimed draw
    // adds nothing.
    while (played < 80) {
        if (board_legal_moves(b).empty()) {
            new_game();
            continue;
        }
        // An even number of moves means White is to move, which is the second process at index 0.
        engine_session& player = *players[moves.size() % 2];
        std::string line = "position startpos";
        if (!moves.empty()) line += " moves";
        for (const std::string& m : moves) line += " " + m;
        player.send(line);
        player.send("go wtime 1000 btime 1000 winc 20 binc 20");
        auto answer = player.reply("bestmove", 60s, &seen);
        ASSERT_TRUE(answer) << line;
        std::string best = first_word(answer->substr(9));
        if (best == "0000") {  // a draw claimed by the console program
            new_game();
            continue;
        }
        uci_move m;
        ASSERT_TRUE(find_coord_move(b, best, m)) << line << " -> " << best;
        ++played;
        if (b.side == 0) {
            // Tries the move on a copy of the board and looks the resulting position up among
            // those White has already made.
            auto made = [&](const uci_move& move) {
                uci_board next = b;
                board_make_move(next, move);
                return white_made.contains(board_to_fen(next));
            };
            move_list legal = board_legal_moves(b);
            auto fresh = std::find_if(legal.begin(), legal.end(), [&](const uci_move& move) { return !made(move); });
            // The engine's move is replaced by the first legal one that leads to a new position.
            // If there is none, its own move stands and the repetition is accepted.
            if (made(m) && fresh != legal.end()) m = *fresh;
        }
        board_make_move(b, m);
        if (b.side == 1) white_made.insert(board_to_fen(b));
        // The move played goes into the list, not the one answered; the next position line tells
        // both processes of a replacement.
        moves.push_back(coord_move(m));
    }
    // new_game measures only games that have ended, so the one still running at the eightieth move
    // is measured here.
    longest = std::max(longest, moves.size());
    EXPECT_GE(longest, 40u) << "one game went on";
    for (const std::string& l : seen) EXPECT_FALSE(l.starts_with("info string")) << l;
    for (engine_session* player : players) {
        player->send("isready");
        EXPECT_TRUE(player->reply("readyok", 30s)) << "healthy at the end";
        player->send("quit");
        EXPECT_EQ(player->process().wait_exit(5s), 0);
    }
}

TEST_F(Uci, QuitDuringASearchExitsAndRemovesTheScratchDirectory) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos");
    engine.send("go infinite");
    // The first info line proves that a search is running, so the quit meets it in the middle of
    // its work.
    ASSERT_TRUE(engine.reply("info depth", 30s));
    engine.send("quit");
    EXPECT_EQ(engine.process().wait_exit(5s), 0);
    EXPECT_FALSE(engine.scratch_dirs_left());
}

TEST_F(Uci, EndOfInputExitsAndRemovesTheScratchDirectory) {
    engine.send("setoption name OwnBook value false");
    engine.send("position startpos");
    engine.send("go infinite");
    ASSERT_TRUE(engine.reply("info depth", 30s));
    // No quit is sent: the end of its input alone must end the engine, with the same exit code 0.
    engine.process().close_input();
    EXPECT_EQ(engine.process().wait_exit(5s), 0);
    EXPECT_FALSE(engine.scratch_dirs_left());
}

// Each signal that ends a process ends the engine with 128 + its number, its scratch directory gone.
TEST(UciSignals, EndingSignalsRemoveTheScratchDirectory) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        engine_session engine{DV_ENGINE_BINARY};
        engine.start();
        engine.send("isready");
        ASSERT_TRUE(engine.reply("readyok", 30s));
        // Without this check, a directory that was never made would pass as one that was removed.
        ASSERT_TRUE(std::filesystem::is_directory(engine.scratch_dir()));
        ASSERT_EQ(kill(engine.process().pid(), signal), 0);
        // SIGTERM is 15, SIGINT 2 and SIGHUP 1, so the exit codes are 143, 130 and 129.
        EXPECT_EQ(engine.process().wait_exit(10s), 128 + signal);
        EXPECT_FALSE(engine.scratch_dirs_left());
    }
}

// A match runner may end an engine it has only just started. A signal that lands while the book
// files are being written, or before the console program has opened them, still ends the engine
// with 128 + its number and leaves no scratch directory. The delays sweep the start-up.
TEST(UciSignals, EndingSignalsDuringTheStartLeaveNothing) {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 90; ++i) {
        const int signal = signals[i % 3];
        SCOPED_TRACE(testing::Message() << "signal " << signal << " after " << i / 3 << " ms");
        engine_session engine{DV_ENGINE_BINARY};
        engine.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(i / 3));
        ASSERT_EQ(kill(engine.process().pid(), signal), 0);
        ASSERT_EQ(engine.process().wait_exit(10s), 128 + signal);
        ASSERT_FALSE(engine.scratch_dirs_left());
    }
}

// A TMPDIR that names no directory: the engine works in /tmp and leaves nothing anywhere.
TEST(UciTempDir, ATemporaryDirectoryThatDoesNotExistFallsBackToTmp) {
    testsupport::temp_dir cwd;  // the engine's current directory at start
    engine_session engine{DV_ENGINE_BINARY};
    engine.start({{"TMPDIR", (engine.tmp() / "missing").string()}});
    // The name ends in the process number, so it can be built only after the start, and it is kept
    // for the check after the exit.
    const std::filesystem::path scratch = "/tmp/dornvimbo_" + std::to_string(engine.process().pid());
    engine.send("position startpos moves e2e4");
    for (const char* go : {"go movetime 100", "go depth 2"}) {
        text_lines seen;
        engine.send(go);
        EXPECT_TRUE(engine.reply("bestmove", 30s, &seen)) << go;
        for (const std::string& l : seen) EXPECT_FALSE(l.starts_with("info string")) << l;
    }
    // Checked while the engine still runs: it shows that /tmp was really used, and gives the check
    // after quit its meaning.
    EXPECT_TRUE(std::filesystem::is_directory(scratch));
    engine.send("quit");
    EXPECT_EQ(engine.process().wait_exit(10s), 0);
    EXPECT_FALSE(std::filesystem::exists(scratch));
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

}  // namespace
}  // namespace dv::test
