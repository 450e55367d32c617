/*
 * Drives the console's mp= command up and down and checks the shared processor words after each
 * change. The fixture's expect_waiting holds the state expected of n processors with no work, and
 * both tests call it after a change of the count. TearDown ends the workers before the console
 * fixture goes away.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/commands/processor_commands.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "core/search/splitlock.h"
#include "tests/console_support/console_command.h"

namespace dv {
namespace {

class Processors : public testsupport::console_command {
protected:
    void TearDown() override {
        end_all_processors();
        console_command::TearDown();
    }

    // The processor words as the started processors leave them while they wait for work.
    static void expect_waiting(word n) {
        split_guard g;
        EXPECT_EQ(ntasks, n);
        // Processor 1 never counts as idle here: after mp=4, ntasks is 4 and idlecnt is 3.
        EXPECT_EQ(idlecnt, n - 1);
        for (word p = 2; p <= n; ++p) EXPECT_EQ(pidbusy(p), 0) << p;
        for (word p = 1; p <= maxproc; ++p) EXPECT_EQ(pidstat(p), 0) << p;
    }
};

TEST_F(Processors, UpAndDownRepeatedlyWhileIdle) {
    word now = 1;
    for (int round = 0; round < 4; ++round) {
        for (const word n : {4, 2, 8, 1, 16, 3, 1}) {
            const std::string out = run("mp=" + std::to_string(n), cmd_mp);
            // The count carries over between rounds: a round ends at 1, so the next mp=4 must
            // create again.
            const char* told = n > now ? "creating" : n < now ? "terminating" : "multiprocessing";
            EXPECT_NE(out.find(told), std::string::npos) << out;
            EXPECT_EQ(nproc, n);
            expect_waiting(n);
            now = n;
        }
    }
}

TEST_F(Processors, EndingAllJoinsEveryWorker) {
    run("mp=8", cmd_mp);
    expect_waiting(8);
    end_all_processors();
    expect_waiting(1);
    // Ending again with none left changes nothing.
    end_all_processors();
    expect_waiting(1);
}

}  // namespace
}  // namespace dv
