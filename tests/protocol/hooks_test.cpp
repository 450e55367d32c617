// The hooks work on the process's one state; each test starts it from the state of a new process.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

#include "core/hooks.h"
#include "platform/platform.h"
#include "protocol/engine_send.h"
#include "protocol/go.h"
#include "protocol/reader.h"
#include "protocol/ucistate.h"

namespace dv {
namespace {

class Hooks : public ::testing::Test {
protected:
    Hooks() {
        // The adapter state, the stop flag and the speed option are not reset here, so a test that
        // polls first sets them with set_poll_state.
        std::lock_guard lock(ucistate.state_lock);
        while (!ucistate.engine_queue.empty()) ucistate.engine_queue.pop();
        ucistate.node_origin = 0;
        ucistate.last_nodes = 0;
        ucistate.reported_nodes = 0;
        ucistate.pondering_visible = false;
        ucistate.go_clock = {};
        ucistate.go_movetime = 0;
        ucistate.go_depth = 0;
        ucistate.go_infinite = false;
    }
};

void queue(std::string_view line) {
    std::lock_guard lock(ucistate.state_lock);
    engine_send(ucistate, line);
}

std::string getline_of(word length) {
    // The question marks and the 9 are values the hook must overwrite: one left in the buffer, or
    // a status other than 0, shows a part it did not write.
    std::string buffer(static_cast<std::size_t>(length), '?');
    word status = 9;
    engine_getline(buffer.data(), status, length);
    EXPECT_EQ(status, 0);
    return buffer;
}

TEST_F(Hooks, GetlineCutsAndBlankFills) {
    queue(std::string(100, 'a'));
    queue("abc");
    EXPECT_EQ(getline_of(80), std::string(80, 'a'));
    EXPECT_EQ(getline_of(80), "abc" + std::string(77, ' '));
}

TEST_F(Hooks, GetlineWaitsForALine) {
    std::thread sender([] {
        // The delay gives the main thread time to enter engine_getline first, so that it has to
        // wait on an empty queue.
        platform::sleep_ms(50);
        queue("late");
    });
    EXPECT_EQ(getline_of(6), "late  ");
    sender.join();
}

// One go and the hook results it should give: times go in as milliseconds and come out as
// centiseconds. The rows below fill the fields by position, so their order matters.
struct time_case {
    std::int64_t wtime, btime, winc, binc, movestogo, movetime, depth;
    bool infinite;
    int engine_side;
    word target, limit;  // -1: the engine's own value stays
};

void set_go(const time_case& c) {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.go_clock = {c.wtime, c.btime, c.winc, c.binc, c.movestogo};
    ucistate.go_movetime = c.movetime;
    ucistate.go_depth = c.depth;
    ucistate.go_infinite = c.infinite;
    ucistate.engine_side = c.engine_side;
}

// Close below the 64-bit maximum of about 9.22e18, so that one addition or multiplication could
// already overflow.
constexpr std::int64_t big = 9'000'000'000'000'000'000;

TEST_F(Hooks, TimeTargetAndLimit) {
    // The figures fit this reckoning: 60,000 ms less a reserve of a twentieth, 3,000 at most,
    // leaves 57,000. Over 35 moves that is 1,628 ms, so the target is 162 and the limit, six times
    // as much, 976. With one move to go both are two fifths of 57,000, 2,280. An increment of
    // 2,000 is added 34 times, and 125,000 over 35 is 3,571 ms, hence 357 and 2,142. A movetime
    // loses 10 ms: 1,000 becomes 99.
    const time_case cases[] = {
        {60'000, 0, 0, 0, 0, 0, 0, false, 0, 162, 976},
        {1'000, 0, 0, 0, 0, 0, 0, false, 0, 2, 16},
        {60'000, 0, 0, 0, 1, 0, 0, false, 0, 2'280, 2'280},
        {0, 60'000, 0, 0, 0, 0, 0, false, 1, 162, 976},        // black uses btime
        {0, 60'000, 0, 0, 0, 0, 0, false, 0, -1, -1},          // no clock for white
        {59'999, 0, 0, 0, 1, 0, 0, false, 0, 2'280, 2'280},    // reserve 2,999
        {100'000, 0, 0, 0, 1, 0, 0, false, 0, 3'880, 3'880},   // reserve 3,000
        {60'000, 0, 2'000, 0, 0, 0, 0, false, 0, 357, 2'142},  // increment
        {1, 0, 0, 0, 0, 0, 0, false, 0, 1, 1},                 // never below 10 ms
        {0, 0, 0, 0, 0, 19, 0, false, 0, 1, 1},
        {0, 0, 0, 0, 0, 20, 0, false, 0, 1, 1},
        {0, 0, 0, 0, 0, 1'000, 0, false, 0, 99, 99},
        {60'000, 0, 0, 0, 0, 1'000, 0, false, 0, 99, 99},  // movetime before the clock
        {60'000, 0, 0, 0, 0, 1'000, 0, true, 0, 100'000'000, 100'000'000},
        {60'000, 0, 0, 0, 0, 0, 3, false, 0, 100'000'000, 100'000'000},
        // The GUI's numbers at the ends of the range: no wrap-around, no more than an infinite go.
        {big, big, 0, 0, 0, 0, 0, false, 0, 100'000'000, 100'000'000},
        {60'000, 0, big, 0, 0, 0, 0, false, 0, 2'280, 2'280},
        {60'000, 0, big, 0, big, 0, 0, false, 0, 1, 6},
        {60'000, 0, -big, 0, 0, 0, 0, false, 0, 1, 6},
        {60'000, 0, 0, 0, -big, 0, 0, false, 0, 162, 976},
        {0, 0, 0, 0, 0, big, 0, false, 0, 100'000'000, 100'000'000},
    };
    for (const time_case& c : cases) {
        set_go(c);
        // Marker values: a hook that has no clock to work with must leave them as they are, which
        // the rows with -1 check.
        word target = 5'555, limit = 7'777;
        engine_time_target(target);
        engine_time_limit(limit);
        EXPECT_EQ(target, c.target < 0 ? 5'555 : c.target) << "wtime " << c.wtime << " movetime " << c.movetime;
        EXPECT_EQ(limit, c.limit < 0 ? 7'777 : c.limit) << "wtime " << c.wtime << " movetime " << c.movetime;
    }
}

TEST_F(Hooks, GoLimitsReachTheTimeHooks) {
    {
        std::lock_guard lock(ucistate.state_lock);
        ucistate.gui_fen = start_fen;
        // Only White's 60,000 gives 162 and 976; Black's 1,000 would give 2 and 16, so the results
        // also show whose clock was read.
        uci_go(ucistate, " wtime 60000 btime 1000", false);  // the console program plays white
    }
    word target = 0, limit = 0;
    engine_time_target(target);
    engine_time_limit(limit);
    EXPECT_EQ(target, 162);
    EXPECT_EQ(limit, 976);
}

// A vitesse of 0 means no speed limit; 1 is the x1 rate of 200,000 nodes per second.
void set_poll_state(adapter state, bool stop, int vitesse) {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.adapter_state = state;
    ucistate.stop_requested = stop;
    ucistate.opt_vitesse = vitesse;
}

word poll(word nodes, word pondering, word ponderhit) { return engine_poll(nodes, pondering, ponderhit); }

// The answers of a poll are 2 to stop, 1 for a line waiting while pondering and 0 to go on.
TEST_F(Hooks, PollAnswersStopOnlyWhileSearching) {
    set_poll_state(adapter::searching, true, 0);
    EXPECT_EQ(poll(512, 0, 0), 2);
    EXPECT_EQ(poll(1024, 1, 1), 2) << "a confirmed prediction is searched like any move";
    for (adapter state : {adapter::idle, adapter::gui_pondering}) {
        set_poll_state(state, true, 0);
        EXPECT_EQ(poll(512, 0, 0), 0);
    }
    set_poll_state(adapter::searching, false, 0);
    EXPECT_EQ(poll(512, 0, 0), 0);
}

TEST_F(Hooks, PollWhilePonderingReportsWaitingLines) {
    set_poll_state(adapter::searching, true, 0);
    EXPECT_EQ(poll(512, 1, 0), 0) << "never 2 while pondering on the own prediction";
    EXPECT_TRUE(ucistate.pondering_visible);
    queue("e7e5");
    EXPECT_EQ(poll(1024, 1, 0), 1);
    // The stop was requested all along and takes effect at the first poll that no longer ponders.
    EXPECT_EQ(poll(1536, 0, 0), 2);
    EXPECT_FALSE(ucistate.pondering_visible);
}

TEST_F(Hooks, PollAnchorsTheSpeedLimit) {
    set_poll_state(adapter::searching, false, 1);
    std::int64_t before = platform::monotonic_us();
    poll(100'000, 0, 0);  // half a second's worth at 200,000 nodes per second
    std::int64_t after = platform::monotonic_us();
    // The origin is the moment of the poll less the time the nodes should have taken, 100,000 /
    // 200,000 s = 500,000 us; the two clock readings around the poll bound it.
    EXPECT_GE(ucistate.node_origin, before - 500'000);
    EXPECT_LE(ucistate.node_origin, after - 500'000);
    EXPECT_EQ(ucistate.reported_nodes, 100'000);

    std::int64_t origin = ucistate.node_origin;
    poll(100'512, 0, 0);
    EXPECT_EQ(ucistate.node_origin, origin) << "the origin holds while the count grows";
    set_poll_state(adapter::searching, false, 0);
    before = platform::monotonic_us();
    poll(512, 0, 0);  // a new search counts from zero again
    EXPECT_GE(ucistate.node_origin, before);
    EXPECT_EQ(ucistate.last_nodes, 512);
}

// A search that ran without a limit owes a new rate nothing: the poll after the change must not
// sleep off the nodes counted before it.
TEST_F(Hooks, ANewVitesseCountsFromTheNextPoll) {
    set_poll_state(adapter::searching, false, 0);
    poll(512, 1, 0);
    poll(8'000'000, 1, 0);  // forty seconds' worth at x1
    handle_gui_line(ucistate, "setoption name Vitesse value x1");
    const std::int64_t before = platform::monotonic_us();
    // Measured from the old origin, the 8,000,000 nodes would call for about 40 seconds of sleep;
    // the new rate has to start with this poll instead.
    poll(8'000'512, 1, 0);
    EXPECT_LT(platform::monotonic_us() - before, 1'000'000);
    handle_gui_line(ucistate, "setoption name Vitesse value x1");
    EXPECT_NE(ucistate.node_origin, 0) << "the same rate keeps its origin";
}

void set_movetime_go(std::int64_t movetime, std::int64_t started_us_ago) {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.go_movetime = movetime;
    // Moving the start into the past lets a limit be over without waiting for it.
    ucistate.go_start_us = platform::monotonic_us() - started_us_ago;
}

TEST_F(Hooks, PollStopsTheSearchAtTheHardLimit) {
    set_poll_state(adapter::searching, false, 0);
    set_movetime_go(1'000, 0);
    EXPECT_EQ(poll(512, 0, 0), 0);
    set_movetime_go(1'000, 2'000'000);
    EXPECT_EQ(poll(1024, 0, 0), 2);
    EXPECT_EQ(poll(1536, 1, 0), 0) << "no limit while pondering on the own prediction";
    set_poll_state(adapter::gui_pondering, false, 0);
    EXPECT_EQ(poll(2048, 0, 0), 0) << "the GUI's clock does not run while it lets us ponder";
}

TEST_F(Hooks, SpeedLimitSleepsNoLongerThanTheHardLimit) {
    set_poll_state(adapter::searching, false, 1);
    set_movetime_go(300, 0);  // a hard limit of 290 ms
    poll(512, 0, 0);
    const std::int64_t before = platform::monotonic_us();
    // The 1,000,000 nodes since the last poll are due after 5 seconds, but the sleep ends at the
    // hard limit; this poll still answers 0 and the next one stops the search.
    EXPECT_EQ(poll(1'000'512, 0, 0), 0);  // five seconds ahead of the x1 schedule
    EXPECT_LT(platform::monotonic_us() - before, 1'500'000);
    EXPECT_EQ(poll(1'001'024, 0, 0), 2);
}

TEST_F(Hooks, ClockCountsCentisecondsSinceTheStart) {
    ucistate.start_time_us = platform::monotonic_us() - 1'234'567;
    // 1,234,567 us are 123.4 cs and the fraction is dropped; the upper bound allows a minute for a
    // slow run.
    word cs = engine_clock();
    EXPECT_GE(cs, 123);
    EXPECT_LT(cs, 123 + 6'000);
}

}  // namespace
}  // namespace dv
