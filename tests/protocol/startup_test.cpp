/*
 * Checks both outcomes of starting a protocol thread: a refusal returns false and is reported to
 * the GUI, a success runs the task silently.
 */
#include "protocol/startup.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

using Startup = uci_fixture;

TEST_F(Startup, AThreadThatCannotBeStartedIsReported) {
    bool ran = false;
    // Returns false without calling the task, as a failed start would.
    const thread_starter refused = [](std::function<void()>) { return false; };
    EXPECT_FALSE(start_layer_thread(st, refused, [&ran] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(gui_lines(), std::vector<std::string>{"info string impossible de demarrer un thread du protocole"});
}

TEST_F(Startup, AStartedThreadRunsAndNothingIsSaid) {
    std::atomic<bool> ran = false;
    EXPECT_TRUE(start_layer_thread(st, platform::start_detached_thread, [&ran] { ran = true; }));
    // Polls for at most 1000 * 10 ms, about ten seconds, because a detached thread cannot be
    // joined.
    for (int i = 0; i < 1000 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(gui_lines().empty());
}

}  // namespace
}  // namespace dv::test
