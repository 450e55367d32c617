/*
 * Plays the host for an engine running inside the test process. Tests set the variables below
 * through the setters, and the engine reaches them through the callbacks in test_host, which
 * run_all_tests installs. Taking a line or polling can advance the clock, so time passes without
 * waiting. A listener calls reset before each test, so no setting carries over.
 */
#include "tests/support/test_hooks.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/hooks.h"

namespace dv::testhooks {
namespace {
std::deque<std::string> queued;
std::atomic<word> clock_cs{0};  // read by every processor
word line_delay = 0;
word poll_delay = 0;
word poll_answer = 0;
word answer_from = 1;
word poll_count = 0;
// A negative value means no override; 0 is a real one.
word target_override = -1;
word limit_override = -1;
std::string scratch;
std::vector<std::string> unwritable;
std::atomic<void (*)()> clock_action{nullptr};  // read by every processor
}  // namespace

void reset() {
    queued.clear();
    clock_cs = 0;
    line_delay = 0;
    poll_delay = 0;
    poll_answer = 0;
    answer_from = 1;
    poll_count = 0;
    target_override = limit_override = -1;
    scratch.clear();
    unwritable.clear();
    clock_action = nullptr;
}
void queue_line(std::string_view line) { queued.emplace_back(line); }
std::size_t lines_waiting() { return queued.size(); }
void set_clock(word centiseconds) { clock_cs = centiseconds; }
void set_line_delay(word centiseconds) { line_delay = centiseconds; }
void set_poll_delay(word centiseconds) { poll_delay = centiseconds; }
// n counts from the last reset, not from this call, because poll_count is left as it is.
void set_poll_answer(word answer, word n) {
    poll_answer = answer;
    answer_from = n;
}
word polls() { return poll_count; }
void set_time_override(word target, word limit) {
    target_override = target;
    limit_override = limit;
}
void set_scratch_dir(std::string dir) { scratch = std::move(dir); }
void on_clock_read(void (*action)()) { clock_action = action; }

std::vector<std::string> unwritable_files() { return unwritable; }

namespace {

void engine_getline(char* buffer, word& status, word length) {
    if (queued.empty()) {
        // A test that runs out of console lines would wait for ever in the product.
        std::fprintf(stderr, "test hooks: console input exhausted\n");
        // Ends the process at once, without exit handlers or destructors.
        std::_Exit(3);
    }
    std::string line = std::move(queued.front());
    queued.pop_front();
    // The buffer is filled to its length with no terminating null: "ab" in 4 columns becomes "ab"
    // and two blanks, and a longer line is cut.
    for (word i = 0; i < length; ++i)
        buffer[i] = i < static_cast<word>(line.size()) ? line[static_cast<std::size_t>(i)] : ' ';
    status = 0;
    clock_cs += line_delay;
}
word engine_clock() {
    // The action runs before the clock is read, so a time it sets shows in this same reading. One
    // load serves both the test and the call, so the pointer cannot change between them.
    if (auto* action = clock_action.load()) action();
    return clock_cs;
}
word engine_poll(word&, word&, word&) {
    // Counted and timed before the answer is chosen, so polls that return 0 also move the clock.
    // With an answer from call 3 on, the first two return 0.
    ++poll_count;
    clock_cs += poll_delay;
    if (poll_count < answer_from) return 0;
    // As in the product, a waiting line is reported only while one is queued.
    if (poll_answer == 1 && queued.empty()) return 0;
    return poll_answer;
}
void engine_time_target(word& t) {
    if (target_override >= 0) t = target_override;
}
void engine_time_limit(word& t) {
    if (limit_override >= 0) t = limit_override;
}
void enter_scratch_dir() {
    // Changes the directory of the whole process, and reset does not change it back.
    if (!scratch.empty()) std::filesystem::current_path(scratch);
}
void engine_write_failed(std::string_view file) { unwritable.emplace_back(file); }

// constinit requires initialisation at compile time, so the table does not depend on the order of
// static initialisers.
constinit const host_calls test_host{
    .io = {.engine_getline = engine_getline, .engine_write_failed = engine_write_failed},
    .engine_clock = engine_clock,
    .engine_poll = engine_poll,
    .engine_time_target = engine_time_target,
    .engine_time_limit = engine_time_limit,
    .enter_scratch_dir = enter_scratch_dir,
};

// Every test starts with the hooks as a fresh process has them, whichever tests ran before it in
// the same process.
class fresh_hooks final : public testing::EmptyTestEventListener {
    // Runs before the fixture is constructed, so settings made in its constructor or SetUp
    // survive.
    void OnTestStart(const testing::TestInfo&) override { reset(); }
};

}  // namespace

int run_all_tests(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Installed before any test runs, as the tests call into the engine.
    install_host(test_host);
    // The listeners take ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new fresh_hooks);
    return RUN_ALL_TESTS();
}

}  // namespace dv::testhooks
