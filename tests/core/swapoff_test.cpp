#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/attack.h"
#include "core/board/keys.h"
#include "core/board/make_move.h"
#include "core/board/rays.h"
#include "core/board/swapoff.h"
#include "core/game/move_text.h"
#include "lab/fen.h"
#include "lab/play.h"

namespace dv {
namespace {

struct Case {
    const char* name;
    word sq;
    std::vector<std::pair<word, word>> pieces;  // square, code
    word expect;
};

// Squares are mailbox numbers: 10 x row + column, the program's pawns moving to higher rows.
const Case cases[] = {
    {"empty square", 55, {}, 0},
    {"undefended knight taken by a pawn", 55, {{55, -2}, {44, 1}}, 3250},
    {"rook defended by a pawn, taken by a knight", 55, {{55, -4}, {66, -1}, {34, 2}}, 1750},
    {"pawn defended by a pawn, attacked by a queen", 55, {{55, -1}, {64, -1}, {25, 5}}, 0},
    {"the opponent captures first on a program piece", 55, {{55, 3}, {66, -1}}, 3250},
    {"queen against one rook and its defender", 55, {{55, -5}, {45, 4}, {65, -4}}, 4000},
    {"a rook behind a rook counts twice", 55, {{55, -5}, {45, 4}, {35, 4}, {65, -4}}, 9000},
    {"a rook behind a pawn on the file does not", 55, {{55, -5}, {45, 1}, {35, 4}, {65, -4}}, 0},
    {"knight defended by a pawn, taken by a pawn", 55, {{55, -2}, {64, -1}, {44, 1}}, 2250},
    {"a bishop behind the capturing pawn counts", 55, {{55, -2}, {64, -1}, {44, 1}, {33, 3}}, 3250},
    {"not behind a pawn beyond the first step", 55, {{55, -2}, {64, -1}, {44, 1}, {33, 1}, {22, 3}}, 2250},
    {"a queen behind a bishop", 55, {{55, -4}, {66, -3}, {44, 3}, {33, 5}}, 5000},
    {"the bishop alone", 55, {{55, -4}, {66, -3}, {44, 3}}, 1750},
    {"a pawn promotes by capturing onto row 9", 93, {{93, -4}, {84, 1}}, 13000},
    {"and loses the new queen to a knight", 93, {{93, -4}, {84, 1}, {72, -2}}, 4000},
    {"an opponent pawn promotes onto row 2", 23, {{23, 4}, {34, -1}}, 13000},
    {"a king takes only what is not defended", 55, {{55, -2}, {64, -1}, {44, 6}}, 0},
    {"a king takes an undefended piece", 55, {{55, -2}, {44, 6}}, 3250},
    {"the opponent's king attacked by a knight", 66, {{66, -6}, {45, 2}, {77, -4}}, 4000000},
    {"the opponent's king not attacked", 66, {{66, -6}, {44, 2}, {77, -4}}, 0},
};

// Places the case's pieces on an empty board, the occupancy word in step with them plus the
// squares in `stale` (emptied by a trial move on the board only).
void place(const Case& c, std::uint64_t stale = 0) {
    cominit();
    for (long r = 2; r <= 9; ++r)
        for (long col = 2; col <= 9; ++col) board(10 * r + col) = 0;
    occupy = stale;
    for (const auto& [s, code] : c.pieces) {
        board(s) = code;
        occupy |= bitsq(s);
    }
}

TEST(Swapoff, WorkedExchanges) {
    ctlreset();
    gamreset();
    initkey();
    for (const Case& c : cases) {
        place(c);
        const auto before = engcom.posblk.board;
        word sq = c.sq;
        EXPECT_EQ(swapoff(sq), c.expect) << c.name;
        for (long s = 1; s <= 120; ++s) ASSERT_EQ(board(s), before(s)) << c.name << ": board changed";
    }
}

// After a trial move made on the board only, the occupancy word still holds its from-square:
// the exchange must see through it.
TEST(Swapoff, EmptiedSquaresInTheOccupancyAreSeenThrough) {
    ctlreset();
    gamreset();
    initkey();
    std::uint64_t every_empty = 0;
    for (const Case& c : cases) {
        place(c);
        every_empty = ~occupy;
        word sq = c.sq;
        const word expect = swapoff(sq);
        place(c, every_empty);
        EXPECT_EQ(swapoff(sq), expect) << c.name;
    }
}

// The exchange as first written: both sides' attackers collected square by square and ray by
// ray into value lists, then every capture played and the gains backed up.
word reference_swapoff(word sq) {
    struct attackers {
        word v[10];
        int n = 0;
        bool queen = false;
        void add(word value) {
            if (n < 10) v[n++] = value;
        }
    };
    const word target = board(sq);
    if (target == 0) return 0;
    attackers own, opp;
    auto list = [&](word code) -> attackers& { return code > 0 ? own : opp; };
    if (board(sq - 9) == 1) own.add(pcval(1));
    if (board(sq - 11) == 1) own.add(pcval(1));
    if (board(sq + 9) == -1) opp.add(pcval(1));
    if (board(sq + 11) == -1) opp.add(pcval(1));
    for (long i = 9; i <= 16; ++i) {
        const word c = board(sq + dirs(i));
        if (c == 2 || c == -2) list(c).add(pcval(2));
    }
    for (long i = 5; i <= 8; ++i) {
        const word pawn = dirs(i) > 0 ? -1 : 1;
        const word first = sq + dirs(i);
        for (word s = first_occupied(sq, i, occupy); s != 0; s = first_occupied(s, i, occupy)) {
            const word c = board(s);
            if (c == 3 || c == -3) list(c).add(pcval(3));
            else if (c == 5 || c == -5) list(c).queen = true;
            else if (c != 0 && !(s == first && c == pawn)) break;
        }
    }
    for (long i = 1; i <= 4; ++i) {
        for (word s = first_occupied(sq, i, occupy); s != 0; s = first_occupied(s, i, occupy)) {
            const word c = board(s);
            if (c == 4 || c == -4) list(c).add(pcval(4));
            else if (c == 5 || c == -5) list(c).queen = true;
            else if (c != 0) break;
        }
    }
    if (own.queen) own.add(pcval(5));
    if (opp.queen) opp.add(pcval(5));
    for (long i = 17; i <= 24; ++i) {
        const word c = board(sq + dirs(i));
        if (c == 6 || c == -6) list(c).add(pcval(6));
    }
    attackers* turn[2] = {target < 0 ? &own : &opp, target < 0 ? &opp : &own};
    int used[2] = {0, 0};
    word g[21] = {0};
    word v = pcval(target < 0 ? -target : target);
    int n = 0;
    for (;; ++n) {
        const int t = n % 2;
        if (used[t] == turn[t]->n) break;
        const word a = turn[t]->v[used[t]++];
        word gain = v;
        v = a;
        if (a <= pcval(1) && (turn[t] == &own ? sq >= 90 : sq <= 30)) {
            gain += 8000;
            v = pcval(5);
        }
        g[n + 1] = t == 0 ? g[n] + gain : g[n] - gain;
    }
    for (int i = n; i >= 1; --i) g[i - 1] = i % 2 == 1 ? std::max(g[i - 1], g[i]) : std::min(g[i - 1], g[i]);
    return g[0];
}

// Along seeded random games from a few openings and crowded or promoting middle games: every
// occupied square against the reference, and every move but castling tried without being made
// against the reference on the board with the move made.
TEST(Swapoff, AgreesWithTheReferenceInRandomGames) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1",
        "r3k2r/1P4P1/8/2q2Q2/8/8/1p4p1/R3K2R w KQkq - 0 1",
        "6Bk/2N1N3/1N3N2/3q4/1NP1PN2/2N1N3/8/3R3K w - - 0 1",            // twelve attackers of d5
        "7k/1bnrnb2/1npqpn2/3nrr2/1NP1PN2/1BNRN3/3R2B1/3Q3K w - - 0 1",  // eleven each
        "3r2k1/8/8/3pP3/8/8/8/3R2K1 w - d6 0 1",                         // taking en passant opens the file for d1
    };
    constexpr int starts = sizeof fens / sizeof fens[0];
    std::mt19937_64 random(20270104);
    int squares = 0, moves = 0;
    for (int game = 0; game < 6 * starts; ++game) {
        lab::place_fen(fens[game % starts], 1 + game / starts % 2);
        plylim = maxply;  // every move generated, not the captures of a quiescence ply
        for (int move = 0; move < 30; ++move) {
            for (word sq = 22; sq <= 99; ++sq) {
                if (board(sq) == 0 || board(sq) == 99) continue;
                ASSERT_EQ(swapoff(sq), reference_swapoff(sq)) << "game " << game << " move " << move << " sq " << sq;
                ++squares;
            }
            std::vector<word> legal;
            for (word m : lab::generate()) {
                mfrom = extrct(m);
                if (ilegal(side) != 0) continue;
                legal.push_back(m);
                if (mtype == 1 || mtype == 2) continue;
                const word tried = swapoff_after();
                quickmv();
                const word made = reference_swapoff(mto);
                unquick();
                ASSERT_EQ(tried, made) << "game " << game << " move " << move << " trying " << m;
                ++moves;
            }
            if (legal.empty()) break;
            lab::play(legal[random() % legal.size()]);
        }
    }
    EXPECT_GT(squares, 20000);
    EXPECT_GT(moves, 20000);
}

}  // namespace
}  // namespace dv
