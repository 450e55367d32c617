#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/search/split.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

// Processor 1 (this thread) searches at a node where no ply may be split; processor 2 is idle.
// No thread runs for processor 2: split() is driven by hand.
class HelpRequest : public testing::Test {
protected:
    void SetUp() override {
        const auto& p = lab::bench_positions[0];
        lab::place_fen(p.fen, lab::fen_colour(p.fen));
        lab::fresh_search();
        ASSERT_TRUE(lab::rootlist());
        nproc = ntasks = 2;
        pid = 1;
        post(pidbusy(1), 1);
        post(pidbusy(2), 0);
        post(idlecnt, 1);
        minsplit = maxply;  // no ply qualifies
        ply = 1;
        plylim = 4;
        listix(1) = 0;
        saved_usecpu = usecpu;
        usecpu = 0;  // times are kept: the clock is read again at the end of an attempt
    }
    void TearDown() override {
        usecpu = saved_usecpu;
        testhooks::reset();
        nproc = ntasks = 1;
        splitreset();
    }

    word saved_usecpu = 0;

    // Splits with a request that is honoured at once.
    static void attempt() {
        post(helpreq(1), 1);
        split();
    }
};

TEST_F(HelpRequest, AFailedAttemptPassesTheRequestOn) {
    attempt();
    EXPECT_EQ(nsplits, 1);
    EXPECT_EQ(helpreq(2), 1);
    EXPECT_EQ(helpreq(1), 0);
}

// The request passed on can come straight back while the attempt is still being finished (the
// clock is read then); it must stand, or the idle processor waits for ever.
TEST_F(HelpRequest, ARequestRaisedWhileAnAttemptFailsSurvives) {
    testhooks::on_clock_read([] { post(helpreq(1), fresh_request); });
    attempt();
    testhooks::on_clock_read(nullptr);
    EXPECT_EQ(nsplits, 1);
    EXPECT_NE(helpreq(2), 0);
    EXPECT_EQ(helpreq(1), fresh_request);
}

// A request that no ply can take would otherwise bounce back and be tried at nearly every node.
TEST_F(HelpRequest, AfterAFailedAttemptTheNextOnesWaitAWhile) {
    attempt();
    ASSERT_EQ(nsplits, 1);
    int calls = 1;
    while (nsplits == 1 && calls < 100000) {
        nodecnt += 1;
        attempt();
        ++calls;
    }
    EXPECT_EQ(nsplits, 2);
    EXPECT_GE(calls, 100);
    EXPECT_LE(calls, 1000);
}

}  // namespace
}  // namespace dv
