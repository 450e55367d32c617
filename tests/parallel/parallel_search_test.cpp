#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/game/main_program.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/score.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "core/search/splitlock.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/named_move.h"
#include "lab/search_root.h"
#include "lab/think.h"
#include "tests/support/console_run.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lab::bench_position;

// ThreadSanitizer and the checked build are many times slower: shallower searches there.
#if defined(__SANITIZE_THREAD__) || defined(DV_CHECKED)
constexpr word shallower = 3;
#else
constexpr word shallower = 1;
#endif

// Half the width of the window that iterative deepening opens around the expected value.
constexpr word aspiration = 250;

struct found {
    word move;
    word value;
    std::vector<word> legal;  // the root's legal moves
};

class ParallelSearch : public testing::Test {
protected:
    void TearDown() override { end_all_processors(); }

    // The position with n processors and fresh tables, a fixed depth or the time deciding when
    // the search ends; the root's legal moves.
    static std::vector<word> prepare(const char* fen, word n, bool timed) {
        const word colour = lab::fen_colour(fen);
        if (timed) {
            lab::think_setup(fen, colour);
        } else {
            lab::place_fen(fen, colour);
            lab::fresh_search();
        }
        const std::vector<word> legal = lab::legal_moves();
        EXPECT_TRUE(lab::rootlist());
        nproc = n;
        start_processors(n);
        EXPECT_EQ(ntasks, n);
        return legal;
    }

    // One iteration to `depth` of the position with n processors.
    static found search(const char* fen, word depth, word n) {
        found f{};
        f.legal = prepare(fen, n, false);
        lab::search_depth(depth);
        f.move = pv(1, 1);
        f.value = value(1);
        expect_split_words_free();
        return f;
    }

    // After a search every block is free, no request is left and the nodes add up.
    static void expect_split_words_free() {
        split_guard g;
        word sum = 0;
        for (word p = 1; p <= maxproc; ++p) {
            EXPECT_EQ(blkuse(p), 0) << "block " << p;
            EXPECT_EQ(blkproc(p), 0) << "block " << p;
            EXPECT_EQ(sharereq(p), 0) << "processor " << p;
            EXPECT_EQ(unsplreq(p), 0) << "processor " << p;
            EXPECT_EQ(pidstat(p), 0) << "processor " << p;
            EXPECT_EQ(splitply(p), 0) << "processor " << p;
            for (word k = 1; k <= maxply; ++k) EXPECT_EQ(plyblk(k, p), 0) << "ply " << k << " processor " << p;
            sum += pidnodes(p);
        }
        EXPECT_EQ(nodestot, sum);
    }

    static bool is_mate(word v) { return std::abs(v) >= mate_min; }
    static bool legal(const found& f) { return std::find(f.legal.begin(), f.legal.end(), f.move) != f.legal.end(); }
};

// Every bench position with 2, 4 and 8 processors against one processor.
TEST_F(ParallelSearch, BenchPositionsAgreeWithOneProcessor) {
    for (const bench_position& p : lab::bench_positions) {
        const word depth = std::max<word>(p.depth - shallower, 2);
        const found one = search(p.fen, depth, 1);
        for (const word n : {2, 4, 8}) {
            SCOPED_TRACE(std::string(p.name) + " with " + std::to_string(n) + " processors");
            const found many = search(p.fen, depth, n);
            EXPECT_TRUE(legal(many));
            if (is_mate(one.value)) EXPECT_EQ(many.value, one.value);
            else EXPECT_LE(std::abs(many.value - one.value), aspiration);
        }
    }
}

// Positions with one clearly best move.
TEST_F(ParallelSearch, TacticsAreFound) {
    struct {
        const char* fen;
        const char* best;
        bool mate;
    } cases[] = {
        {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1", "qxf7", true},
        {"r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1", "re8", true},
        {"4k3/8/8/3q4/8/4N3/8/4K3 w - - 0 1", "nxd5", false},
    };
    for (const auto& c : cases) {
        for (const word n : {1, 2, 4, 8}) {
            SCOPED_TRACE(std::string(c.fen) + " with " + std::to_string(n) + " processors");
            const found f = search(c.fen, std::max<word>(6 - shallower, 4), n);
            EXPECT_EQ(f.move, lab::named_move(c.best));
            EXPECT_EQ(is_mate(f.value), c.mate);
        }
    }
}

// The processor count changes between searches, up and down.
TEST_F(ParallelSearch, ProcessorsComeAndGoBetweenSearches) {
    const bench_position& p = lab::bench_positions[0];
    const word depth = std::max<word>(p.depth - shallower - 1, 2);
    for (const word n : {4, 2, 8, 1, 3, 16, 2}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(legal(search(p.fen, depth, n)));
    }
}

// The time is up at the first check, wherever the processors are in the tree.
TEST_F(ParallelSearch, TimeLimitedSearchesEnd) {
    for (const bench_position& p : lab::bench_positions) {
        for (const word n : {2, 4, 8}) {
            SCOPED_TRACE(std::string(p.name) + " with " + std::to_string(n) + " processors");
            prepare(p.fen, n, true);
            tlimit = 0;
            lab::search_depth(40);
            EXPECT_NE(abortflg, 0);
            expect_split_words_free();
        }
    }
}

// A stop during a parallel search, then the end of the program, as the GUI's quit does it: the
// poll stops the search, and the end is read once the move is made.
TEST(ParallelProgram, EndsAfterAStoppedParallelSearch) {
    testsupport::console_run run(runmain);
    const testsupport::console_transcript t =
        run.run({"dv", "no", "no", "mp=4", "sd=40", "e4", "end"}, [] { testhooks::set_poll_answer(2); });
    EXPECT_EQ(t.status, 0) << t.out << t.err;
    EXPECT_NE(t.out.find(" creating  3 new tasks."), std::string::npos) << t.out;
    EXPECT_NE(t.out.find(" my move    "), std::string::npos) << t.out;
}

}  // namespace
}  // namespace dv
