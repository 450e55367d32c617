// The engine binary on a filesystem that fills up during a game.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/harness/engine_session.h"

namespace dv::test {
namespace {

using namespace std::chrono_literals;

// SIGXFSZ ignored while the object lives, here and in every program started meanwhile: a write
// past the file size limit then fails as a write to a full disk does.
class file_size_signal_ignored {
public:
    file_size_signal_ignored() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~file_size_signal_ignored() { std::signal(SIGXFSZ, handler_); }
    file_size_signal_ignored(const file_size_signal_ignored&) = delete;
    file_size_signal_ignored& operator=(const file_size_signal_ignored&) = delete;

private:
    void (*handler_)(int);
};

std::string move_of(const std::string& bestmove) {
    const std::size_t end = bestmove.find(' ', 9);
    return bestmove.substr(9, end == std::string::npos ? std::string::npos : end - 9);
}

// From the second move on no file of the engine can grow, as when its filesystem has filled up.
TEST(UciFullDisk, AGameFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    file_size_signal_ignored inherited;
    engine_session engine{DV_ENGINE_BINARY};
    engine.start();
    std::vector<std::string> played;
    auto play = [&](text_lines* seen) {
        std::string line = "position startpos moves";
        for (const std::string& m : played) line += " " + m;
        engine.send(line);
        engine.send("go depth 1");
        auto best = engine.reply("bestmove", 60s, seen);
        if (best) played.push_back(move_of(*best));
        return best.has_value();
    };
    ASSERT_TRUE(play(nullptr));

    rlimit limit{};
    ASSERT_EQ(prlimit(engine.process().pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = 1;
    ASSERT_EQ(prlimit(engine.process().pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    text_lines seen;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(play(&seen)) << "turn " << turn;
        EXPECT_NE(played.back(), "0000");
    }
    text_lines reports;
    for (const std::string& l : seen)
        if (l.starts_with("info string")) reports.push_back(l);
    std::sort(reports.begin(), reports.end());
    const std::string prefix = "info string impossible d'ecrire dans " + engine.scratch_dir().string() + "/";
    EXPECT_EQ(reports, (text_lines{prefix + "adv", prefix + "bdv", prefix + "dv"}));

    engine.send("quit");
    EXPECT_EQ(engine.process().wait_exit(10s), 0);
}

}  // namespace
}  // namespace dv::test
