/*
 * Pins down when split turns a help request away and what a search pass on a single processor
 * leaves behind. A request starts at 20 in helpreq and loses one with each refused call until it
 * is withdrawn, or drops to zero at once at the horizon. The fixture sets ply 3 under a limit of 5
 * with a fresh request, and no_block_touched lets a test confirm that nothing was attached.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/split.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "tests/support/printed.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

bool no_block_touched() {
    for (long b = 1; b <= maxproc; ++b)
        if (blkuse(b) != 0 || blkproc(b) != 0) return false;
    for (long p = 1; p <= maxproc; ++p)
        for (long k = 1; k <= maxply; ++k)
            if (plyblk(k, p) != 0) return false;
    return true;
}

class Split : public ::testing::Test {
protected:
    void SetUp() override {
        lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
        lab::fresh_search();
        ply = 3;
        plylim = 5;
        helpreq(1) = 20;
    }
};

TEST_F(Split, FreshRequestIsWithdrawnOnTheTwentiethCall) {
    for (int call = 1; call <= 19; ++call) {
        split();
        ASSERT_EQ(helpreq(1), 20 - call);
    }
    // Nineteen calls have brought 20 down to 1; this one reaches 0.
    split();
    EXPECT_EQ(helpreq(1), 0);
    EXPECT_TRUE(no_block_touched());
}

TEST_F(Split, AtTheHorizonAtOnce) {
    // With ply equal to plylim the count of 20 is dropped in one call instead of being run down.
    ply = 5;
    split();
    EXPECT_EQ(helpreq(1), 0);
    EXPECT_TRUE(no_block_touched());
}

TEST_F(Split, ThrashingControlRefusesAFreshRequest) {
    splnodes = 100;
    nodecnt = 50;
    split();
    // The first call sets the node count below which fresh requests are refused: 50 + 100 = 150,
    // so at 149 the second call is still one node short.
    EXPECT_EQ(thrash, 150);
    EXPECT_EQ(helpreq(1), 19);  // counted down
    helpreq(1) = 20;
    dbgbits = debugbit::thrashing;
    nodecnt = 149;
    const std::string text = testsupport::printed(split);
    EXPECT_EQ(helpreq(1), 19);
    EXPECT_EQ(text, " split    -  pid  1 split request 'ignored -- thrashing control\n");
}

TEST(Control, OneProcessorLeavesAHelpRequestForTheNextPass) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
    nodestot = 7;
    dbgbits = debugbit::control;
    const std::string first = testsupport::printed([] { lab::search_pass(2, -1999999, 1999999); });
    EXPECT_EQ(helpreq(1), 20);
    EXPECT_EQ(idlecnt, 0);
    EXPECT_EQ(pidbusy(1), 1);
    for (long p = 1; p <= maxproc; ++p) EXPECT_EQ(pidblk(p), -1);
    // The pass adds its nodes to the running total, so the 7 set beforehand must survive.
    EXPECT_EQ(nodestot, 7 + nodecnt);
    EXPECT_EQ(pidnodes(1), nodecnt);
    EXPECT_EQ(first,
              " control  -  pid  1 sending help to pid  1\n"
              " control  -  pid  1 forwarding 'help request to pid  1\n"
              " control  -  parent returning.  1.\n");
    // The next pass withdraws the request on the way and raises it again at its end.
    dbgbits = 0;
    lab::search_pass(2, -1999999, 1999999);
    EXPECT_EQ(helpreq(1), 20);
    EXPECT_TRUE(no_block_touched());
    EXPECT_EQ(splitply(1), 0);
    EXPECT_EQ(pidstat(1), 0);
}

}  // namespace
}  // namespace dv
