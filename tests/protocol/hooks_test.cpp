// The hooks work on the process's one state; each test starts it from the state of a new process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "protocol/engine_send.h"
#include "protocol/go.h"
#include "protocol/hooks.h"
#include "protocol/output.h"
#include "protocol/reader.h"
#include "protocol/ucistate.h"

namespace dv {
namespace {

class Hooks : public ::testing::Test {
protected:
    Hooks() {
        std::lock_guard lock(ucistate.state_lock);
        while (!ucistate.engine_queue.empty()) ucistate.engine_queue.pop();
        ucistate.poll = {};
        ucistate.limits = {};
        ucistate.console_ponder = own_ponder::end;
    }
};

void queue(std::string_view line) {
    std::lock_guard lock(ucistate.state_lock);
    engine_send(ucistate, line);
}

std::string getline_of(word length) {
    std::string buffer(static_cast<std::size_t>(length), '?');
    word status = 9;
    uci_host.io.engine_getline(buffer.data(), status, length);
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
    ucistate.limits.go_clock = {c.wtime, c.btime, c.winc, c.binc, c.movestogo};
    ucistate.limits.go_movetime = c.movetime;
    ucistate.limits.go_depth = c.depth;
    ucistate.limits.go_infinite = c.infinite;
    ucistate.game.engine_side = c.engine_side;
}

// Close below the 64-bit maximum of about 9.22e18, so that one addition or multiplication could
// already overflow.
constexpr std::int64_t big = 9'000'000'000'000'000'000;

TEST_F(Hooks, TimeTargetAndLimit) {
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
        word target = 5'555, limit = 7'777;
        uci_host.engine_time_target(target);
        uci_host.engine_time_limit(limit);
        EXPECT_EQ(target, c.target < 0 ? 5'555 : c.target) << "wtime " << c.wtime << " movetime " << c.movetime;
        EXPECT_EQ(limit, c.limit < 0 ? 7'777 : c.limit) << "wtime " << c.wtime << " movetime " << c.movetime;
    }
}

TEST_F(Hooks, GoLimitsReachTheTimeHooks) {
    {
        std::lock_guard lock(ucistate.state_lock);
        ucistate.position.gui_fen = start_fen;
        uci_go(ucistate, " wtime 60000 btime 1000", false);  // the console program plays white
    }
    word target = 0, limit = 0;
    uci_host.engine_time_target(target);
    uci_host.engine_time_limit(limit);
    EXPECT_EQ(target, 162);
    EXPECT_EQ(limit, 976);
}

void set_poll_state(adapter state, bool stop, int vitesse) {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.adapter_state = state;
    ucistate.stop_requested = stop;
    ucistate.options.opt_vitesse = vitesse;
}

word poll(word nodes, word pondering, word ponderhit) { return uci_host.engine_poll(nodes, pondering, ponderhit); }

// The GUI ponders: the console program may think on its own prediction.
void let_console_ponder() {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.console_ponder = own_ponder::think;
}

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
    let_console_ponder();
    EXPECT_EQ(poll(512, 1, 0), 0) << "never 2 while pondering on the own prediction";
    EXPECT_TRUE(ucistate.poll.pondering_visible);
    queue("e7e5");
    EXPECT_EQ(poll(1024, 1, 0), 1);
    EXPECT_EQ(poll(1536, 0, 0), 2);
    EXPECT_FALSE(ucistate.poll.pondering_visible);
}

TEST_F(Hooks, PollAnchorsTheSpeedLimit) {
    set_poll_state(adapter::searching, false, 1);
    std::int64_t before = platform::monotonic_us();
    poll(100'000, 0, 0);  // half a second's worth at 200,000 nodes per second
    std::int64_t after = platform::monotonic_us();
    EXPECT_GE(ucistate.poll.node_origin, before - 500'000);
    EXPECT_LE(ucistate.poll.node_origin, after - 500'000);
    EXPECT_EQ(ucistate.poll.reported_nodes, 100'000);

    std::int64_t origin = ucistate.poll.node_origin;
    poll(100'512, 0, 0);
    EXPECT_EQ(ucistate.poll.node_origin, origin) << "the origin holds while the count grows";
    set_poll_state(adapter::searching, false, 0);
    before = platform::monotonic_us();
    poll(512, 0, 0);  // a new search counts from zero again
    EXPECT_GE(ucistate.poll.node_origin, before);
    EXPECT_EQ(ucistate.poll.last_nodes, 512);
}

// A search that ran without a limit owes a new rate nothing: the poll after the change must not
// sleep off the nodes counted before it.
TEST_F(Hooks, ANewVitesseCountsFromTheNextPoll) {
    set_poll_state(adapter::searching, false, 0);
    let_console_ponder();
    poll(512, 1, 0);
    poll(8'000'000, 1, 0);  // forty seconds' worth at x1
    handle_gui_line(ucistate, "setoption name Vitesse value x1");
    const std::int64_t before = platform::monotonic_us();
    poll(8'000'512, 1, 0);
    EXPECT_LT(platform::monotonic_us() - before, 1'000'000);
    handle_gui_line(ucistate, "setoption name Vitesse value x1");
    EXPECT_NE(ucistate.poll.node_origin, 0) << "the same rate keeps its origin";
}

// The console program has announced its move for a go with Ponder on, and the layer has sent the
// bestmove: the console program now thinks on its predicted reply, and polls with the pondering
// flag set and no ponder hit.
class HooksAfterABestmove : public Hooks {
protected:
    HooksAfterABestmove() : gui_fd_(ucistate.gui_fd) {
        ucistate.gui_fd = open("/dev/null", O_WRONLY);  // the replies are not looked at here
        play_a_bestmove();
    }
    ~HooksAfterABestmove() override {
        close(ucistate.gui_fd);
        ucistate.gui_fd = gui_fd_;
    }
    static void play_a_bestmove() {
        {
            std::lock_guard lock(ucistate.state_lock);
            ucistate.adapter_state = adapter::idle;  // no earlier search to wait for
            ucistate.options.opt_vitesse = 1;
        }
        for (const char* line : {"setoption name Ponder value true", "ucinewgame", "position startpos", "go depth 2"})
            handle_gui_line(ucistate, line);
        {
            std::lock_guard lock(ucistate.state_lock);
            while (!ucistate.engine_queue.empty()) ucistate.engine_queue.pop();  // the console program reads them
        }
        handle_engine_line(ucistate, " my move    1. e4");
    }
    static void gui(std::string_view line) { handle_gui_line(ucistate, line); }
    static word pondering_poll() { return poll(512, 1, 0); }

    // The answer of a poll made while the GUI line is handled.
    static word pondering_poll_during(std::string_view line) {
        word answer = -1;
        std::thread search([&] { answer = pondering_poll(); });
        platform::sleep_ms(50);  // the poll is made, and waits
        gui(line);
        search.join();
        return answer;
    }

private:
    int gui_fd_;
};

// UCI allows thinking only while a go is being answered: the search on the predicted reply waits
// for the go ponder that a GUI sends right after the bestmove, and then thinks.
TEST_F(HooksAfterABestmove, ThePonderingSearchWaitsForAGoPonder) {
    std::atomic<bool> returned = false;
    word answer = -1;
    std::thread search([&] {
        answer = pondering_poll();
        returned = true;
    });
    platform::sleep_ms(100);  // the poll is made
    gui("isready");
    gui("position startpos moves e2e4 e7e5");
    EXPECT_FALSE(returned) << "the search thinks while no go asks for it";
    const std::int64_t before = platform::monotonic_us();
    gui("go ponder wtime 1000 btime 1000");
    search.join();
    EXPECT_EQ(answer, 0);
    EXPECT_GE(ucistate.poll.node_origin, before - 2'560) << "512 nodes on the schedule of x1, from the end of the wait";
    EXPECT_EQ(pondering_poll(), 0) << "it goes on while the GUI ponders";
}

// A stop, a new game and Ponder off end the thinking at once, whether the GUI pondered or not.
TEST_F(HooksAfterABestmove, StopUcinewgameAndPonderOffEndThePonderingSearch) {
    for (const char* end : {"stop", "ucinewgame", "setoption name Ponder value false"}) {
        SCOPED_TRACE(end);
        play_a_bestmove();
        EXPECT_EQ(pondering_poll_during(end), 2) << "the waiting search";
        play_a_bestmove();
        gui("position startpos moves e2e4 e7e5");
        gui("go ponder wtime 1000 btime 1000");
        ASSERT_EQ(pondering_poll(), 0);
        gui(end);
        EXPECT_EQ(pondering_poll(), 2) << "the search of the GUI's pondering";
    }
}

// The GUI sent no go ponder and now plays the predicted reply with a go: the move is the start of
// a new search, not a ponder hit of a search that did not think. The move of a ponderhit is read by
// the search it confirms.
TEST_F(HooksAfterABestmove, TheMoveOfAGoIsNotAPonderHit) {
    gui("position startpos moves e2e4 e7e5");
    gui("go depth 2");
    EXPECT_EQ(pondering_poll(), 2);
    play_a_bestmove();
    gui("position startpos moves e2e4 e7e5");
    gui("go ponder wtime 1000 btime 1000");
    gui("ponderhit");
    EXPECT_EQ(pondering_poll(), 1);
}

void set_movetime_go(std::int64_t movetime, std::int64_t started_us_ago) {
    std::lock_guard lock(ucistate.state_lock);
    ucistate.limits.go_movetime = movetime;
    ucistate.limits.go_start_us = platform::monotonic_us() - started_us_ago;
}

TEST_F(Hooks, PollStopsTheSearchAtTheHardLimit) {
    set_poll_state(adapter::searching, false, 0);
    let_console_ponder();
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
    word cs = uci_host.engine_clock();
    EXPECT_GE(cs, 123);
    EXPECT_LT(cs, 123 + 6'000);
}

}  // namespace
}  // namespace dv
