// The engine binary on a filesystem that is full at the start or fills up during a game.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/engine_session.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A tmpfs of `size` mounted on `dir` while the object lives. Only root may mount one: elsewhere
// mounted() is false.
class small_filesystem {
public:
    small_filesystem(fs::path dir, const std::string& size) : dir_(std::move(dir)) {
        fs::create_directory(dir_);
        mounted_ = geteuid() == 0 && mount("tmpfs", dir_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~small_filesystem() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    small_filesystem(const small_filesystem&) = delete;
    small_filesystem& operator=(const small_filesystem&) = delete;

    bool mounted() const { return mounted_; }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
    bool mounted_ = false;
};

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

// The book (2.4 MB) does not fit into a TMPDIR of 1 MB: the engine works in /tmp instead.
TEST(UciFullDisk, ATemporaryDirectoryTooSmallForTheBookGivesWayToTmp) {
    engine_session engine{DV_ENGINE_BINARY};
    small_filesystem small(engine.tmp() / "small", "1m");
    if (!small.mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    engine.start({{"TMPDIR", small.dir().string()}});
    const std::string name = "dornvimbo_" + std::to_string(engine.process().pid());
    engine.send("uci");
    text_lines seen;
    ASSERT_TRUE(engine.reply("uciok", 30s, &seen)) << "the engine runs";
    EXPECT_EQ(seen.front(), "info string impossible d'ecrire le livre dans " + (small.dir() / name).string());
    EXPECT_TRUE(fs::is_empty(small.dir()));
    EXPECT_TRUE(fs::exists(fs::path("/tmp") / name / "book"));

    engine.send("position startpos moves e2e4");
    engine.send("go depth 2");
    auto best = engine.reply("bestmove", 60s);
    ASSERT_TRUE(best);
    EXPECT_NE(move_of(*best), "0000");
    engine.send("quit");
    EXPECT_EQ(engine.process().wait_exit(10s), 0);
    EXPECT_FALSE(fs::exists(fs::path("/tmp") / name));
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
