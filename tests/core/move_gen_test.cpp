#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/areas/engcom.h"
#include "core/board/move_gen.h"
#include "lab/fen.h"
#include "lab/play.h"

namespace dv {
namespace {

using lab::generate;
using lab::mirror_fen;
using lab::place_fen;
using lab::square;

word from_of(word m) { return m & 127; }
word to_of(word m) { return (m >> 7) & 127; }
word type_of(word m) { return (m >> 14) & 7; }

std::vector<word> moves_from(const std::vector<word>& list, word from) {
    std::vector<word> out;
    for (word m : list)
        if (from_of(m) == from) out.push_back(m);
    return out;
}

// Places the position for the program playing `colour`, with plylim below the root when captures
// alone are wanted.
std::vector<word> generate_at(const std::string& fen, word colour, bool captures_only = false) {
    place_fen(fen, colour);
    plylim = captures_only ? 0 : maxply;
    return generate();
}

TEST(Movgen, StartPositionOrder) {
    const auto list = generate_at("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    EXPECT_EQ(retflag, moves_listed);
    ASSERT_EQ(list.size(), 20u);
    // Knights in piece-list order (b1 = 28 before g1 = 23), then the pawns from 39 down to 32,
    // each pawn's single push before its double push.
    std::vector<std::pair<word, word>> expected = {{28, 47}, {28, 49}, {23, 42}, {23, 44}};
    for (word f = 39; f >= 32; --f) {
        expected.push_back({f, f + 10});
        expected.push_back({f, f + 20});
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(from_of(list[i]), expected[i].first) << i;
        EXPECT_EQ(to_of(list[i]), expected[i].second) << i;
    }
    EXPECT_EQ(list[0], 2 * (1 << 20) + 47 * 128 + 28);
    EXPECT_EQ(list[4], (1 << 20) + 49 * 128 + 39);
}

TEST(Movgen, PromotionsQueenKnightRookBishop) {
    for (bool captures_only : {false, true}) {
        const auto list = generate_at("7k/1P6/8/8/8/8/8/K7 w - -", 1, captures_only);
        const auto pawn = moves_from(list, square("b7", 1));
        std::vector<word> types;
        for (word m : pawn) types.push_back(type_of(m));
        EXPECT_EQ(types, captures_only ? std::vector<word>({7, 4}) : std::vector<word>({7, 4, 6, 5}));
        for (word m : pawn) EXPECT_EQ(to_of(m), square("b8", 1));
    }
}

TEST(Movgen, CapturesOnlyPushOfAdvancedPawns) {
    struct push_case {
        const char* fen;
        const char* pawn;
        bool pushes;
    };
    const push_case cases[] = {
        {"k7/8/8/4P3/8/8/8/K7 w - -", "e5", true},     // row 6, nothing two rows ahead
        {"k7/5p2/8/4P3/8/8/8/K7 w - -", "e5", false},  // an opponent pawn on f7
        {"k7/3p4/8/4P3/8/8/8/K7 w - -", "e5", false},  // on d7
        {"k7/4p3/8/4P3/8/8/8/K7 w - -", "e5", false},  // on e7
        {"k7/8/8/8/4P3/8/8/K7 w - -", "e4", false},    // row 5 never pushes
    };
    for (const auto& c : cases)
        for (bool mirrored : {false, true})
            for (word colour : {1, 2}) {
                // Mirrored, black's pawn on the corresponding square pushes at ply 1 or 2.
                const std::string fen = mirrored ? mirror_fen(c.fen) : c.fen;
                std::string pawn = c.pawn;
                if (mirrored) pawn[1] = static_cast<char>('1' + ('8' - pawn[1]));
                const auto list = generate_at(fen, colour, true);
                EXPECT_EQ(moves_from(list, square(pawn, colour)).size(), c.pushes ? 1u : 0u)
                    << fen << " colour " << colour;
            }
}

TEST(Movgen, TwoEnPassantCapturesLowerSquareFirst) {
    for (word colour : {1, 2}) {
        const auto list = generate_at("4k3/8/8/3PpP2/8/8/8/4K3 w - e6", colour);
        ASSERT_GE(list.size(), 2u);
        const word a = square("d5", colour), b = square("f5", colour), to = square("e6", colour);
        EXPECT_EQ(from_of(list[0]), std::min(a, b));
        EXPECT_EQ(from_of(list[1]), std::max(a, b));
        for (int i : {0, 1}) {
            EXPECT_EQ(to_of(list[i]), to);
            EXPECT_EQ(list[i] >> 14, 3 + 8 + 1 * 64);  // type 3, captured pawn, moving pawn
        }
    }
}

TEST(Movgen, NoEnPassantWithoutADoubleStep) {
    const auto list = generate_at("4k3/8/8/3PpP2/8/8/8/4K3 w - -", 1);
    for (word m : list) EXPECT_NE(type_of(m), 3);
}

TEST(Movgen, KingCaptureStopsGeneration) {
    // The knight on d5 is nearer the black king and comes first in the list; the rook then walks
    // up its open file to the king. The king's and the pawn's moves are never listed.
    const auto list = generate_at("4k3/8/8/3N4/8/8/P7/4RK2 w - -", 1);
    EXPECT_EQ(retflag, king_capturable);
    EXPECT_EQ(list.size(), 14u);
    EXPECT_EQ(moves_from(list, square("d5", 1)).size(), 8u);
    const auto rook = moves_from(list, square("e1", 1));
    ASSERT_EQ(rook.size(), 6u);
    EXPECT_EQ(to_of(rook.back()), square("e7", 1));
}

TEST(Movgen, KingCaptureByAPawn) {
    generate_at("8/8/8/8/8/3k4/4P3/4K3 w - -", 1);
    EXPECT_EQ(retflag, king_capturable);
}

TEST(Movgen, Castling) {
    struct castle_case {
        const char* fen;
        std::vector<word> castlings;  // with the program white; o-o = 16384, o-o-o = 32768
    };
    const castle_case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ -", {16384, 32768}},   {"4k3/4r3/8/8/8/8/8/R3K2R w KQ -", {}},  // in check
        {"4k3/5r2/8/8/8/8/8/R3K2R w KQ -", {32768}},                                                 // f1 attacked
        {"4k3/6r1/8/8/8/8/8/R3K2R w KQ -", {32768}},                                                 // g1 attacked
        {"4k3/1r6/8/8/8/8/8/R3K2R w KQ -", {16384, 32768}},  // b1 may be attacked
        {"4k3/3r4/8/8/8/8/8/R3K2R w KQ -", {16384}},         // d1 attacked
        {"4k3/8/8/8/8/8/8/R3K3 w KQ -", {32768}},            // no rook on h1
        {"4k3/8/8/8/8/8/8/RN2K2R w KQ -", {16384}},          // b1 occupied
        {"4k3/8/8/8/8/8/8/R3K2R w K -", {16384}},           {"4k3/8/8/8/8/8/8/R3K2R w - -", {}},
    };
    for (const auto& c : cases)
        for (bool mirrored : {false, true})
            for (word colour : {1, 2}) {
                const std::string fen = mirrored ? mirror_fen(c.fen) : c.fen;
                const auto list = generate_at(fen, colour);
                std::vector<word> castlings;
                for (word m : list)
                    if (m == 16384 || m == 32768) castlings.push_back(m);
                // The right with the rook of column 2 is tried first: the king side while the
                // program plays white, the queen side on the board turned round for black.
                std::vector<word> expected = c.castlings;
                if (colour == 2) std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(castlings, expected) << fen << " colour " << colour;
                const auto n = static_cast<std::ptrdiff_t>(castlings.size());
                EXPECT_TRUE(std::equal(list.begin(), list.begin() + n, castlings.begin()));
            }
}

TEST(Movgen, NoCastlingInCapturesOnlyPlies) {
    const auto list = generate_at("4k3/8/8/8/8/8/8/R3K2R w KQ -", 1, true);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](word m) { return m == 16384 || m == 32768; }));
    EXPECT_EQ(caponly, 1);
}

TEST(Movgen, CapturesOnlyModeOnlyBeyondTheLimitWithoutCheckOrExtension) {
    place_fen("4k3/8/8/8/8/8/4r3/4K3 w - -", 1);
    plylim = 0;
    generate();
    EXPECT_EQ(caponly, 0);  // in check
    place_fen("4k3/8/8/8/8/8/8/4K3 w - -", 1);
    plylim = 0;
    lab::enter_node();
    extflag(ply) = 1;
    movgen();
    EXPECT_EQ(caponly, 0);
    EXPECT_EQ(lend(ply) - lstart(ply) + 1, 5);
}

// The list is cut where mvlist ends instead of running past it.
TEST(Movgen, ListStopsAtTheEndOfMvlist) {
    place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    plylim = maxply;
    const auto full = generate();
    inlist(1) = 12345;  // the word behind mvlist
    lstart(ply) = mvlist.hi - 4;
    const auto cut = generate();
    EXPECT_EQ(lend(ply), mvlist.hi);
    EXPECT_EQ(retflag, moves_listed);
    ASSERT_EQ(cut.size(), 5u);
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), full.begin()));
    EXPECT_EQ(inlist(1), 12345);
    lstart(ply) = mvlist.hi + 1;
    EXPECT_TRUE(generate().empty());
    EXPECT_EQ(inlist(1), 12345);
}

}  // namespace
}  // namespace dv
