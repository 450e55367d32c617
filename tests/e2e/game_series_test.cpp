// One engine process through many games and past the ends of its own games, as a tournament
// manager drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "protocol/board.h"
#include "tests/e2e/gui_board.h"
#include "tests/harness/engine_session.h"

namespace dv::test {
namespace {

using namespace std::chrono_literals;

class GameSeries : public ::testing::Test {
protected:
    GameSeries() { engine.start(); }

    // Sends the position and a go; gives the bestmove's move ("" when none came in time).
    std::string play(const std::string& fen, const std::vector<std::string>& moves,
                     std::string_view go = "go depth 1") {
        std::string line = fen == start_fen ? "position startpos" : "position fen " + fen;
        if (!moves.empty()) line += " moves";
        for (const std::string& m : moves) line += ' ' + m;
        engine.send(line);
        engine.send(go);
        auto answer = engine.reply("bestmove", 30s, &seen);
        ponder.clear();
        if (!answer) return "";
        std::string move = answer->substr(9);
        if (auto p = move.find(" ponder "); p != std::string::npos) ponder = move.substr(p + 8);
        return move.substr(0, move.find(' '));
    }
    // Did the console program claim a draw after the GUI's last move? The layer's threads write
    // the journal, so the claim may reach it just after the bestmove: waited for, boundedly.
    bool claimed_a_draw() const {
        for (int i = 0; i < 1000; ++i) {
            if (draw_claim_in_journal()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    bool draw_claim_in_journal() const {
        text_lines j = engine.journal_lines();
        auto go = std::find_if(j.rbegin(), j.rend(), [](const std::string& l) { return l.starts_with("<ui go"); });
        return std::any_of(j.rbegin(), go, [](const std::string& l) {
            return l.find("the game is a draw due to") != std::string::npos ||
                   l.find("I claim a draw by repetition") != std::string::npos;
        });
    }
    bool any_info_string() const {
        return std::any_of(seen.begin(), seen.end(), [](const std::string& l) { return l.starts_with("info string"); });
    }

    engine_session engine{DV_ENGINE_BINARY};
    text_lines seen;
    std::string ponder;  // of the last bestmove
};

// Games of 30 moves of the engine (white), the GUI answering each, "ucinewgame" between games:
// far more moves than the three columns of the move number count.
TEST_F(GameSeries, EveryGoOfAThousandGameMovesIsAnswered) {
    constexpr int gos = 1100;
    int answered = 0;
    std::vector<std::string> moves;
    for (int go = 0; go < gos; ++go) {
        if (moves.size() == 60) {
            engine.send("ucinewgame");
            moves.clear();
        }
        uci_board before = board_of(start_fen, moves);
        std::string best = play(std::string(start_fen), moves);
        ASSERT_FALSE(best.empty()) << "go " << go;
        if (best == "0000") {
            // The GUI's last move may have mated or stalemated the engine: then no claim is due.
            if (!board_legal_moves(before).empty()) {
                EXPECT_TRUE(claimed_a_draw()) << "go " << go;
            }
            engine.send("ucinewgame");
            moves.clear();
            continue;
        }
        ASSERT_TRUE(is_legal(before, best)) << "go " << go << ": " << best;
        ++answered;
        moves.push_back(best);
        uci_board after = board_of(start_fen, moves);
        move_list replies = board_legal_moves(after);
        if (replies.empty()) {
            engine.send("ucinewgame");
            moves.clear();
            continue;
        }
        // The reply the engine expects keeps the games sound, and so the searches short.
        moves.push_back(is_legal(after, ponder) ? ponder
                                                : coord_move(replies[static_cast<std::size_t>(go) % replies.size()]));
    }
    EXPECT_GT(answered, 1000);
    EXPECT_FALSE(any_info_string());
}

// The engine's only move takes the last pawn: knight against knight, a draw by material for the
// console program, which the GUI does not claim. It plays on, and so must the engine; so it must
// in the GUI's next game.
TEST_F(GameSeries, PlaysOnAfterItsOwnMoveEndedTheGameInside) {
    const std::string fen = "7k/8/8/8/8/2n5/1p6/K6N w - - 0 1";
    ASSERT_EQ(play(fen, {}), "a1b2");
    ASSERT_TRUE(engine.journal_shows("<dv  the game is a draw due to insufficient material"));
    // The journal is written just before the line is read; a go sent at once could come first.
    std::this_thread::sleep_for(200ms);
    for (const char* reply : {"h8g8", "h8h7"}) {
        std::vector<std::string> game{"a1b2", reply};
        std::string best = play(fen, game);
        EXPECT_TRUE(is_legal(board_of(fen, game), best)) << reply << ": '" << best << "'";
        std::this_thread::sleep_for(200ms);  // its draw line again
    }
    std::string best = play(std::string(start_fen), {});
    EXPECT_TRUE(is_legal(board_of(start_fen, {}), best)) << best;
    EXPECT_FALSE(any_info_string());
}

// The console program announces Ne4+: only the knight from f6 gives check, the one from c3 could
// go there as well.
TEST_F(GameSeries, AnnouncedMoveThatOnlyItsCheckMarkNames) {
    const std::string fen = "r1b2b1r/ppp1nk2/3qpN2/6B1/8/2NP1Q2/PPP2PPP/R3KB1R w KQ - 1 12";
    engine.send("setoption name OwnBook value false");
    for (const char* go : {"go depth 1", "go depth 5"}) {
        std::string best = play(fen, {}, go);
        EXPECT_EQ(best, "f6e4") << go;
    }
    text_lines j = engine.journal_lines();
    EXPECT_TRUE(std::any_of(j.begin(), j.end(), [](const std::string& l) {
        return l.starts_with("<dv  my move") && l.ends_with(". Ne4+");
    })) << "the text that only the check mark makes unique";
    EXPECT_FALSE(any_info_string());
}

}  // namespace
}  // namespace dv::test
