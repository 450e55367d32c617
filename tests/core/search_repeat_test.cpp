#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace dv {
namespace {

struct outcome {
    word nodes, move, value;
};

// A fixed-depth search of the position on fresh areas, as the search bench runs it.
outcome search_after_reset(const char* fen, word colour, word depth) {
    lab::place_fen(fen, colour);
    lab::fresh_search();
    EXPECT_TRUE(lab::rootlist());
    lab::search_depth(depth);
    return {nodestot, pv(1, 1), value(1)};
}

// Whatever an earlier search left behind (tables, killers, the lazy bounds, the scoring
// parameters its evaluation set-up rewrote), the reset takes the engine back to the start: the
// same search decides the same, node for node.
TEST(SearchRepeat, TheSameSearchAfterAResetDecidesTheSame) {
    const char* middlegame = "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1";
    const outcome first = search_after_reset(middlegame, 1, 4);
    search_after_reset("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 1, 6);
    const outcome again = search_after_reset(middlegame, 1, 4);
    EXPECT_GT(first.nodes, 0);
    EXPECT_NE(first.move, 0);
    EXPECT_EQ(again.nodes, first.nodes);
    EXPECT_EQ(again.move, first.move);
    EXPECT_EQ(again.value, first.value);
}

}  // namespace
}  // namespace dv
