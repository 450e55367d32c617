// Pawn structure and passed pawns: worked cases, the table entry and its hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evaluate.h"
#include "core/eval/passers.h"
#include "core/eval/pawns.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "lab/evalpos.h"
#include "lab/fen.h"

namespace dv {
namespace {

using lab::clear_tables;
using lab::eval_position;

// pscore added by the pawn step with parameter n at v, from an empty table.
word pawnterms(long n, word v) {
    const word saved = scoreprm(n);
    scoreprm(n) = v;
    clear_tables();
    pscore = 0;
    pawns();
    scoreprm(n) = saved;
    return pscore;
}

word slope(long n) { return (pawnterms(n, 100) - pawnterms(n, 0)) / 100; }

TEST(Pawns, StartPositionStoresTheDoubledStructure) {
    for (const word colour : {1, 2}) {
        eval_position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", colour);
        pscore = 0;
        pawns();
        // Central pawns cancel, the start rows are worth 0, nothing is weak or passed: only the
        // program's eight pawns, counted twice.
        EXPECT_EQ(pscore, -2 * scoreprm(eight_pawns));
        EXPECT_EQ(pscore, -100);
        const std::uint64_t a = htable(pslot);
        EXPECT_EQ(pslot, poffa + static_cast<word>(pawnkey & static_cast<std::uint64_t>(pmask)));
        EXPECT_EQ(a & 0xFFFFFFFFFFULL, pawnkey >> 24);
        EXPECT_EQ(static_cast<word>((a >> 45) & 0xFFFF) - 32767, -100);
        EXPECT_EQ(a >> 61, 0U);
        EXPECT_EQ((a >> 40) & 0x1F, 0U);
        pscore = 0;
        pawns();
        EXPECT_EQ(pscore, -100);
        EXPECT_EQ(phits, 1);
        EXPECT_EQ(pprobes, 2);
    }
}

// Program pawn on column 5 against an opponent pawn on column 2: both passed and isolated. The
// pawn centre (5 + 2 + 0.5) / 2 = 3.75 is column 3, so the program's passer is the outside one.
TEST(Pawns, OutsidePassedPawn) {
    eval_position("4k3/8/8/7p/8/4P3/8/4K3 w - - 0 1", 1);
    EXPECT_EQ(slope(outside_passer), 2);  // counted twice, as the whole structure
    EXPECT_EQ(passer1(5), 1);
    EXPECT_EQ(passer2(2), 1);
    EXPECT_EQ(weak1(5), 1);
    EXPECT_EQ(weak2(2), 1);
    EXPECT_NE(anypass1, 0);
    EXPECT_NE(anypass2, 0);
    // With the program's pawn on column 6 the centre is column 4: distances 2 and 2, no bonus.
    eval_position("4k3/8/8/7p/8/3P4/8/4K3 w - - 0 1", 1);
    EXPECT_EQ(slope(outside_passer), 0);
    // Centre column 3: the program's passers on columns 2 and 4 are equally far out, and the
    // later one, protected by g2, is taken; so the opponent's e-pawn, farther out, gets nothing.
    eval_position("k7/8/8/8/K7/5P2/4p1PP/8 w - - 0 1", 1);
    EXPECT_EQ(slope(outside_passer), 0);
}

TEST(Pawns, BackwardPawn) {
    // e3 behind d4 and f4, with the opponent's f5 guarding e4 (program white: column 5 is e).
    eval_position("4k3/8/8/5p2/3P1P2/4P3/8/4K3 w - - 0 1", 1);
    EXPECT_EQ(slope(open_weak_pawns_1), -2);  // one weak pawn on a column without opponent pawns, twice
    EXPECT_EQ(weak1(5), 1);
    EXPECT_EQ(weak1(4), 0);
    EXPECT_EQ(weak1(6), 0);
}

TEST(Pawns, Rams) {
    const struct {
        const char* fen;
        word slope;
    } cases[] = {{"4k3/8/8/4p3/4P3/8/8/4K3 w - - 0 1", 0},
                 {"4k3/8/8/3pp3/3PP3/8/8/4K3 w - - 0 1", -2},
                 {"4k3/8/8/2ppp3/2PPP3/8/8/4K3 w - - 0 1", -4}};
    for (const auto& c : cases) {
        eval_position(c.fen, 1);
        EXPECT_EQ(slope(pawn_ram), c.slope) << c.fen;
    }
}

TEST(Pawns, RookPawnFlags) {
    const struct {
        const char* fen;
        word flags;
    } cases[] = {{"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", 2},  {"4k3/8/8/8/8/8/7P/4K3 w - - 0 1", 1},
                 {"4k3/8/8/8/8/8/P6P/4K3 w - - 0 1", 3}, {"4k3/8/8/8/8/P7/P7/4K3 w - - 0 1", 2},
                 {"4k3/7p/8/8/8/8/8/4K3 w - - 0 1", 1},  {"4k3/8/8/8/8/8/P3P3/4K3 w - - 0 1", 0},
                 {"4k3/p7/8/8/8/8/P7/4K3 w - - 0 1", 0}};
    for (const auto& c : cases) {
        eval_position(c.fen, 1);
        pawns();
        EXPECT_EQ(pflags, c.flags) << c.fen;
        pawns();  // from the table
        EXPECT_EQ(pflags, c.flags) << c.fen;
    }
}

TEST(Pawns, PassedPawnOnRowEight) {
    const struct {
        const char* fen;
        bool counts;    // the opponent has at most 16 in piece material
        word blockade;  // parameter of the piece in front, 0 none
    } cases[] = {{"3k4/4P3/8/8/8/8/8/4K3 w - - 0 1", true, 0},
                 {"r2q3r/4P2k/8/8/8/8/8/4K3 w - - 0 1", false, 0},
                 {"4n3/4P3/3k4/8/8/8/8/4K3 w - - 0 1", true, blockade_isolated_opponent_knight}};
    for (const auto& c : cases) {
        eval_position(c.fen, 1);
        pawns();
        pscore = 0;
        passdef = 0;
        passers();
        const word value = 6 * scoreprm(passer_advance) * scoreprm(passed_pawn);
        EXPECT_EQ(pscore, (c.counts ? value : 0) - (c.blockade != 0 ? scoreprm(c.blockade) : 0)) << c.fen;
        EXPECT_EQ(passdef, c.counts ? 0 : value) << c.fen;
    }
}

// A pawn on its side's last row has the board's edge in front of it, not a blocker; the whole
// evaluation of such a position reads nothing outside its tables.
TEST(Pawns, PawnOnTheLastRowHasNoBlocker) {
    const struct {
        const char* fen;
        word colour;
        word sign;  // +1 the program's pawn, -1 the opponent's
    } cases[] = {{"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", 1, 1},
                 {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", 1, -1},
                 {"4k3/8/8/8/8/8/8/p3K3 b - - 0 1", 2, 1},
                 {"P3k3/8/8/8/8/8/8/4K3 b - - 0 1", 2, -1}};
    for (const auto& c : cases) {
        eval_position(c.fen, c.colour);
        evaluate();
        // The lone pawn is passed (its row is out of reach of the pawn keys, so set by hand).
        for (long k = 2; k <= 9; ++k) {
            passer1(k) = pfcnt1(k) > 0 ? 1 : 0;
            passer2(k) = pfcnt2(k) > 0 ? 1 : 0;
        }
        pscore = 0;
        passdef = 0;
        passers();
        EXPECT_EQ(pscore, c.sign * 7 * scoreprm(passer_advance) * scoreprm(passed_pawn))
            << c.fen << " colour " << c.colour;
    }
}

// Two pawn entries of one B word keep their own halves: with a pawn table of two entries, two
// structures whose keys differ in the last bit share the one B word.
TEST(Pawns, EntriesSharingAWordKeepTheirHalves) {
    const std::string first = "4k3/8/8/7p/8/4P3/8/4K3 w - - 0 1";
    lab::place_fen(first, 1);
    const std::uint64_t parity = pawnkey & 1;
    std::string second;
    for (const char* fen :
         {"4k3/8/p7/8/8/8/1P6/4K3 w - - 0 1", "4k3/8/p7/8/8/8/2P5/4K3 w - - 0 1", "4k3/8/p7/8/8/8/3P4/4K3 w - - 0 1",
          "4k3/8/p7/8/8/8/5P2/4K3 w - - 0 1", "4k3/8/p7/8/8/8/6P1/4K3 w - - 0 1", "4k3/8/p7/8/8/8/7P/4K3 w - - 0 1"}) {
        lab::place_fen(fen, 1);
        if ((pawnkey & 1) != parity) {
            second = fen;
            break;
        }
    }
    ASSERT_FALSE(second.empty());

    // The reset of place_fen empties the hash array; the table of the earlier positions is kept.
    const auto place_keeping_table = [](const std::string& fen) {
        const std::vector<std::uint64_t> table(htable.data(), htable.data() + htable.size);
        lab::place_fen(fen, 1);
        std::copy(table.begin(), table.end(), htable.data());
        htgeom(htdefault, 2, kdefault);
    };
    eval_position(first, 1);
    htgeom(htdefault, 2, kdefault);
    pawns();
    const auto passed = passer1.ref(), weak = weak2.ref();
    place_keeping_table(second);
    pawns();
    place_keeping_table(first);
    const word hits = phits;
    pawns();
    EXPECT_EQ(phits, hits + 1);
    for (long c = 2; c <= 9; ++c) {
        EXPECT_EQ(passer1(c), passed(c)) << c;
        EXPECT_EQ(weak2(c), weak(c)) << c;
    }
}

// Processors store at the same time: a word A whose B half was written for another structure (or
// lost to the store of the word's other half) is a miss, so the flags always fit the pawns.
TEST(Pawns, WordAWithTheHalfOfAnotherEntryIsAMiss) {
    eval_position("4k3/8/8/7p/8/4P3/8/4K3 w - - 0 1", 1);
    pscore = 0;
    pawns();
    const word expected = pscore;
    const auto passed = passer1.ref();
    const word b = poffb + (pslot - poffa) / 2;
    const unsigned shift = ((pslot - poffa) & 1) != 0 ? 32U : 0U;
    // Another structure's flags: a passer on every column of the opponent's.
    htable(b) = static_cast<std::uint64_t>(htable(b)) | (0xFF00ULL << shift);
    const word hits = phits;
    pscore = 0;
    pawns();
    EXPECT_EQ(phits, hits);
    EXPECT_EQ(pscore, expected);
    for (long c = 2; c <= 9; ++c) {
        EXPECT_EQ(passer1(c), passed(c)) << c;
        EXPECT_EQ(passer2(c), pfcnt2(c) > 0 ? 1 : 0) << c;
    }
    // The entry stored again reads as a hit.
    pscore = 0;
    pawns();
    EXPECT_EQ(phits, hits + 1);
    EXPECT_EQ(pscore, expected);
}

}  // namespace
}  // namespace dv
