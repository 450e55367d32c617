/*
 * Checks the ring that holds lines on their way to the console program, first alone, then through
 * engine_send, which journals an accepted line with > and a refused one with !. Lines leave in the
 * order they came, and a full ring refuses a new one instead of waiting or overwriting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "protocol/engine_send.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using lines = std::vector<std::string>;

TEST(LineQueue, OldestFirstAndCutTo159) {
    line_queue q;
    EXPECT_TRUE(q.empty());
    EXPECT_TRUE(q.push("first"));
    EXPECT_TRUE(q.push(std::string(200, 'z')));
    EXPECT_FALSE(q.empty());
    EXPECT_EQ(q.pop(), "first");
    EXPECT_EQ(q.pop(), std::string(159, 'z'));
    EXPECT_TRUE(q.empty());
}

TEST(LineQueue, HoldsAtMost255LinesAcrossTheWrap) {
    line_queue q;
    for (int round = 0; round < 2; ++round) {  // the second round runs across the end of the ring
        for (int i = 0; i < 255; ++i) ASSERT_TRUE(q.push(std::to_string(i)));
        EXPECT_TRUE(q.full());
        // The refused line must leave no trace: the pops below still give exactly 0 to 254.
        EXPECT_FALSE(q.push("one too many"));
        for (int i = 0; i < 200; ++i) ASSERT_EQ(q.pop(), std::to_string(i));
        for (int i = 200; i < 255; ++i) ASSERT_EQ(q.pop(), std::to_string(i));
        EXPECT_TRUE(q.empty());
        q.push("x");
        q.pop();
    }
}

class EngineSend : public uci_fixture {};

TEST_F(EngineSend, JournalsQueuedAndRefusedLines) {
    for (int i = 0; i < 255; ++i) engine_send(st, "go");
    engine_send(st, "tm");
    lines journal = journal_lines();
    ASSERT_EQ(journal.size(), 256u);
    EXPECT_EQ(journal.front(), ">dv go");
    EXPECT_EQ(journal.back(), "!dv tm");
    EXPECT_EQ(console_lines().size(), 255u);
}

TEST_F(EngineSend, AFullQueueNeverHoldsUpTheGui) {
    for (int i = 0; i < 255; ++i) engine_send(st, "go");
    // No room is left for the set-up's first line, sb, so it is refused and journalled, and
    // isready still gets its answer.
    go("position startpos");
    gui("isready");
    EXPECT_EQ(gui_lines(), lines{"readyok"});
    lines journal = journal_lines();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "!dv sb"), journal.end());
}

}  // namespace
}  // namespace dv::test
