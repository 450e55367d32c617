// Taking a better bound from a split block into the processor's own tree.
#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/search/share.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace dv {
namespace {

constexpr word low = -100, high = 100, block = 3;

// Ply 5 of a path whose ply 2 is split in the block; the processor's rows hold other lines.
void split_at_two(word bound) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    lab::fresh_search();
    for (word k = -1; k <= 5; ++k) value(k) = k % 2 != 0 ? low : high;
    for (word k = 1; k <= 5; ++k) {
        pv(1, k) = 900 + k;
        pv(pvrow::length_word, k) = 1;
    }
    ply = 5;
    plyblk(2, pid) = block;
    engcom_t& b = splitblk(block);
    b.plystack.legal(2) = 0;
    b.plystack2.value(2) = bound;
    b.pvtab.pv(1, 2) = 11;
    b.pvtab.pv(2, 2) = 22;
    b.pvtab.pv(pvrow::length_word, 2) = 2;
    sharereq(pid) = 1;
}

TEST(Share, EveryPlyThatTakesTheBoundTakesItsLine) {
    split_at_two(40);
    value(4) = 60;  // ply 4 found a line of its own
    share();
    EXPECT_EQ(sharereq(pid), 0);
    EXPECT_EQ(value(2), 40);
    EXPECT_EQ(value(4), 60);
    EXPECT_EQ(pv(1, 4), 904);
    split_at_two(40);
    share();
    for (const word j : {2, 4}) {
        EXPECT_EQ(value(j), 40) << "ply " << j;
        EXPECT_EQ(pv(1, j), 11) << "ply " << j;
        EXPECT_EQ(pv(2, j), 22) << "ply " << j;
        EXPECT_EQ(pv(pvrow::length_word, j), 2) << "ply " << j;
    }
    for (const word j : {1, 3, 5}) {
        EXPECT_EQ(value(j), low) << "ply " << j;
        EXPECT_EQ(pv(1, j), 900 + j) << "ply " << j;
    }
}

TEST(Share, AWorseBoundChangesNothing) {
    split_at_two(high + 1);
    share();
    EXPECT_EQ(value(2), high);
    EXPECT_EQ(pv(1, 2), 902);
}

}  // namespace
}  // namespace dv
