/*
 * Checks the console commands that size the hash tables, set the processor count, tune parallel
 * splitting and show the split statistics. Each test hands a line and its command routine to the
 * fixture's run, then compares the console text with the expected one, along with the shared words
 * the command changes and often the game log. The report helper builds the expected table-size
 * text from plain numbers. Tests that write into the shared hash table put their probe words back
 * to 0 themselves where the command does not clear them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/commands/hash_commands.h"
#include "console/commands/processor_commands.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/tables/htable.h"
#include "tests/console_support/console_command.h"

namespace dv {
namespace {

using lines = std::vector<std::string>;
using testsupport::trimmed;

class HashCommands : public testsupport::console_command {
protected:
    // Takes exponent and entry count as separate arguments, so a wrong power of two in the command
    // cannot hide behind the same computation here. The casts match the %lld conversions whatever
    // integer type word is.
    static std::string report(word t, word e, word p, word f, word k, word g, word need) {
        char buf[400];
        std::snprintf(buf, sizeof buf,
                      "\n\n tree search hash table size (3x)     2**%2lld (%8lld) entries\n"
                      " pawn hash table size (1.5x)          2**%2lld (%8lld) entries\n"
                      " king safety hash table size (2x)     2**%2lld (%8lld) entries\n"
                      " total memory requirement is                (%8lld) words\n\n\n",
                      static_cast<long long>(t), static_cast<long long>(e), static_cast<long long>(p),
                      static_cast<long long>(f), static_cast<long long>(k), static_cast<long long>(g),
                      static_cast<long long>(need));
        return buf;
    }
};

TEST_F(HashCommands, ShowReportsTheDefaultsAndClearsEveryTable) {
    // The second pawn area is half as long as psize, so this is the last word in use. Probes go at
    // both ends, at the start of the king area and one word beyond the end.
    const word last = poffb + psize / 2 - 1;
    htable(1) = 7;
    htable(koff1) = 7;
    htable(last) = 7;
    htable(last + 1) = 7;
    const std::string out = run("hs", cmd_hs);
    // The total is 3 * (65536 / 2 + 262144) + 2 * 32768 + 21504 = 971776 words.
    EXPECT_EQ(out, report(18, 262144, 16, 65536, 15, 32768, 971776));
    std::string logged;
    for (const std::string& r : log()) logged += r + "\n";
    EXPECT_EQ(logged, trimmed(out));
    EXPECT_EQ(htable(1), 0u);
    EXPECT_EQ(htable(koff1), 0u);
    EXPECT_EQ(htable(last), 0u);
    // The word after the tables must survive, which shows that clearing stops exactly at the end.
    // For the same reason the test has to set it back to 0 itself.
    EXPECT_EQ(htable(last + 1), 7u);
    htable(last + 1) = 0;
}

TEST_F(HashCommands, SizesThatFitAreInstalledAtOnce) {
    const std::string out = run("hs=18,16,15", cmd_hs);
    EXPECT_EQ(out, "hs=18,16,15\n" + report(18, 262144, 16, 65536, 15, 32768, 971776));
    EXPECT_EQ(htsize, 262144);
}

TEST_F(HashCommands, DefaultRuleForPawnAndKingSizes) {
    const std::string out = run("hs=17", cmd_hs);
    // A size left out becomes the tree exponent less 3, here 17 - 3 = 14 for both. The areas
    // follow the new sizes: the mask is 131072 - 1, and the second pawn area starts 16384 words
    // after the first.
    EXPECT_EQ(out, "hs=17,14,14\n" + report(17, 131072, 14, 16384, 14, 16384, 3 * (8192 + 131072) + 32768 + 21504));
    EXPECT_EQ(psize, 16384);
    EXPECT_EQ(ksize, 16384);
    EXPECT_EQ(htmask, 131071);
    EXPECT_EQ(poffb, poffa + 16384);
}

TEST_F(HashCommands, TooLargeSizesShrinkUntilTheyFit) {
    const std::string out = run("hs=19", cmd_hs);
    // Each retry is echoed. The pawn and king exponents drop by one in turn; after 19,12,13 the
    // tree exponent drops to 18 and the other two start again at 18 - 3 = 15. At 19 the tree table
    // alone needs 3 * 524288 = 1572864 words.
    const std::string tried =
        "hs=19,16,16\nhs=19,15,16\nhs=19,15,15\nhs=19,14,15\nhs=19,14,14\nhs=19,13,14\nhs=19,13,13\n"
        "hs=19,12,13\nhs=18,15,15\n";
    EXPECT_EQ(out.substr(0, tried.size()), tried);
    EXPECT_EQ(htsize, 262144);
    EXPECT_EQ(psize, 32768);
    EXPECT_EQ(ksize, 32768);
}

TEST_F(HashCommands, TablesBelowTwoEntriesAreRefused) {
    htable(1) = 7;
    // The omitted sizes become 3 - 3 = 0, a single entry, which is below the minimum of two.
    EXPECT_EQ(run("hs=3", cmd_hs), "hs= 3, 0, 0\n hash table sizes below 2**1 are not allowed.\n");
    // A pawn exponent of 0 counts as left out and becomes 10 - 3 = 7, while the -2 is kept and
    // causes the refusal.
    EXPECT_EQ(run("hs=10,0,-2", cmd_hs), "hs=10, 7,-2\n hash table sizes below 2**1 are not allowed.\n");
    // A refusal must come before anything is installed or cleared: the sizes, the probe word and
    // the log are as they were.
    EXPECT_EQ(htsize, 262144);
    EXPECT_EQ(psize, 65536);
    EXPECT_EQ(htable(1), 7u);
    EXPECT_EQ(log(), lines{});
    htable(1) = 0;
}

TEST_F(HashCommands, ProcessorsUpAndDown) {
    statnodes = 1000;
    usecpu = 1;
    // One processor is the running program itself, so four need three new tasks. The line about
    // the tasks goes to the console only; the log gets just the count.
    EXPECT_EQ(run("mp=4", cmd_mp), " multiprocessing using  4 processors.\n creating  3 new tasks.\n");
    EXPECT_EQ(log(), lines{" multiprocessing using  4 processors."});
    EXPECT_EQ(nproc, 4);
    // The node threshold follows the processor count, 1000 for each: 4000 with four, 2000 after
    // going down to two.
    EXPECT_EQ(statnodes, 4000);
    EXPECT_EQ(usecpu, 0);
    EXPECT_EQ(run("mp=2", cmd_mp), " multiprocessing using  2 processors.\n terminating  2 old tasks.\n");
    // The two ended, and their stop words are free again.
    EXPECT_EQ(ntasks, 2);
    EXPECT_EQ(pidstat(3), 0);
    EXPECT_EQ(pidstat(4), 0);
    EXPECT_EQ(pidstat(2), 0);
    EXPECT_EQ(statnodes, 2000);
    EXPECT_EQ(run("mp", cmd_mp), " multiprocessing using  2 processors.\n");
    // Asking without a number shows the count but adds no log record, so only the two changes are
    // logged.
    EXPECT_EQ(log().size(), 2u);
}

TEST_F(HashCommands, ProcessorCountsOutsideTheWordsAreRefused) {
    // The values sit just below, just above and well below the legal range of 1 to 16.
    for (const char* line : {"mp=0", "mp=17", "mp=-3"}) {
        EXPECT_EQ(run(line, cmd_mp), " legal range is 1-16.\n") << line;
        EXPECT_EQ(nproc, 1);
    }
    EXPECT_EQ(log(), lines{});
}

TEST_F(HashCommands, MinimumSplitPlyNeverBelowTwo) {
    // A value below 2 is raised to 2 and reported as such, without a refusal.
    EXPECT_EQ(run("dp=1", cmd_dp), " parallel division not below ply  2\n");
    EXPECT_EQ(minsplit, 2);
    EXPECT_EQ(run("dp=5", cmd_dp), " parallel division not below ply  5\n");
    EXPECT_EQ(run("dp", cmd_dp), " parallel division not below ply  5\n");
    EXPECT_EQ(minsplit, 5);
}

TEST_F(HashCommands, NodesBetweenSplits) {
    EXPECT_EQ(run("tn=300", cmd_tn), " minimum nodes between splits is   300.\n");
    EXPECT_EQ(splnodes, 300);
    EXPECT_EQ(run("tn", cmd_tn), " minimum nodes between splits is   300.\n");
}

TEST_F(HashCommands, StatisticsToTheLogOnly) {
    EXPECT_EQ(run("dm*", cmd_dm), "");
    // The asterisk form keeps the console empty and writes its five records to the log alone.
    EXPECT_EQ(log().size(), 5u);
}

TEST_F(HashCommands, StatisticsWithPerPlyTitlesAndBars) {
    nproc = 2;
    // Node counts of 1000 and 250 give bars of 50 and 12 dashes, as 250 * 50 / 1000 = 12.5 is cut
    // to 12. Times are in hundredths of a second, so 150 shows as 1.50 and 1234 as 12.34.
    pidnodes(1) = 1000;
    pidnodes(2) = 250;
    idletm(2) = 150;
    ctltime = 1234;
    // The 4 splits at ply 3 and the 2 in nsplits give 6 attempted and 4 done. A per-ply row ends
    // at its last nonzero ply, so this one stops after three columns and the empty rows show only
    // their title.
    plysplt(3) = 4;
    nsplits = 2;
    const lines got = [&] {
        const std::string out = trimmed(run("dmp", cmd_dm));
        lines l;
        // The loop needs a newline at the end of the text: without one, find returns npos and
        // adding 1 wraps to 0.
        for (std::size_t from = 0; from < out.size();) {
            const std::size_t nl = out.find('\n', from);
            l.push_back(out.substr(from, nl - from));
            from = nl + 1;
        }
        return l;
    }();
    const lines want = {
        " cpu    idle      nodes           20%       40%       60%       80%       100%",
        "  1      0.00      1000   " + std::string(50, '-'),
        "  2      1.50       250   " + std::string(12, '-'),
        " control=  12.34s merge=   0.00s split=   0.00s unsplit=   0.00s total=   0.00s",
        " splits attempted=      6 splits done=      4",
        " processors assigned=      0 stopped early=      0 false starts=      0",
        " parallel splits by ply     :      0      0      4",
        " processors assigned  by ply:",
        " processors stopped by ply  :",
        " extra nodes examined by ply:",
        " false starts done by ply   :",
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(log(), want);
}

}  // namespace
}  // namespace dv
