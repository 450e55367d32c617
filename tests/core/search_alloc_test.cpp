/*
 * Checks that a search to depth 4 allocates no memory, in a middlegame and a pawn endgame.
 */
#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "lab/alloccount.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace dv {
namespace {

TEST(SearchAllocation, NoneDuringASearch) {
    for (const char* fen : {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1",
                            "8/5pk1/6p1/3P4/1p3P2/1P4K1/8/8 w - - 0 1"}) {
        SCOPED_TRACE(fen);
        lab::place_fen(fen, 1);
        lab::fresh_search();
        ASSERT_TRUE(lab::rootlist());
        // Counted from here, so allocations during set-up do not matter.
        const auto before = lab::allocations();
        lab::search_depth(4);
        EXPECT_EQ(lab::allocations(), before);
        // Guards against a search that ended almost at once.
        EXPECT_GT(nodecnt, 100);
    }
}

}  // namespace
}  // namespace dv
