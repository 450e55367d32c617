// The UCI layer in a real process, around a scripted stand-in for the console program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using lines = std::vector<std::string>;

class Process : public ::testing::Test {
protected:
    Process() {
        std::string pattern = (fs::temp_directory_path() / "dvproc_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        tmp = pattern;
    }
    ~Process() override { fs::remove_all(tmp); }

    // Starts the layer with its temporary directory and journal in the test's directory.
    void start(child_process::environment extra = {}) {
        extra.emplace_back("TMPDIR", tmp.string());
        extra.emplace_back("DVUCI_JOURNAL", journal().string());
        engine = std::make_unique<child_process>(DV_FAKE_CONSOLE_BINARY, extra);
    }
    fs::path journal() const { return tmp / "journal"; }
    fs::path scratch_dir() const { return tmp / ("dornvimbo_" + std::to_string(engine->pid())); }

    lines journal_lines() const {
        lines out;
        std::ifstream in(journal());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    bool journal_has(const std::string& line) const {
        lines j = journal_lines();
        return std::find(j.begin(), j.end(), line) != j.end();
    }
    // Waits until the journal holds the line (the layer writes it from its own threads).
    bool journal_shows(const std::string& line) const {
        for (int i = 0; i < 500 && !journal_has(line); ++i) usleep(10'000);
        return journal_has(line);
    }
    std::optional<std::string> reply(std::string_view prefix, std::chrono::milliseconds timeout = 10s) {
        return engine->read_until([&](const std::string& l) { return l.starts_with(prefix); }, timeout);
    }
    bool scratch_dirs_left() const {
        for (const auto& e : fs::directory_iterator(tmp))
            if (e.path().filename().string().starts_with("dornvimbo_")) return true;
        return false;
    }

    fs::path tmp;
    std::unique_ptr<child_process> engine;
};

TEST_F(Process, StartsUpInItsOwnScratchDirectory) {
    fs::path stale = tmp / "dornvimbo_1";
    fs::create_directory(stale);
    std::ofstream(stale / "book") << "old";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - 48h);

    start();
    engine->send("uci");
    lines seen;
    ASSERT_TRUE(engine->read_until([](const std::string& l) { return l == "uciok"; }, 10s, &seen));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], "id name Dorn Vimbo R-VW Marrowfen QX UCI");

    EXPECT_FALSE(fs::exists(stale));
    struct stat st{};
    ASSERT_EQ(stat(scratch_dir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(journal_shows("<dv  fake console: cwd=" + scratch_dir().string() +
                              " book=2400000 bookw=2400000 bookb=2400000"));
    lines j = journal_lines();
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(lines(j.begin(), j.begin() + 3), (lines{">dv dv", ">dv no", ">dv no"}));
    EXPECT_TRUE(journal_has("<ui uci"));
}

TEST_F(Process, SearchesAnswerIsreadyAndStop) {
    start();
    engine->send("position startpos");
    engine->send("go infinite");
    ASSERT_TRUE(journal_shows(">dv go"));
    EXPECT_TRUE(journal_has(">dv sb"));
    EXPECT_TRUE(journal_has(">dv rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq"));
    engine->send("isready");
    EXPECT_TRUE(reply("readyok"));
    engine->send("stop");
    lines seen;
    auto best = engine->read_until([](const std::string& l) { return l.starts_with("bestmove"); }, 10s, &seen);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, "bestmove e2e4 ponder e7e5");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[seen.size() - 2].starts_with("info depth 1 score cp 25 time ")) << seen[seen.size() - 2];
    EXPECT_TRUE(seen[seen.size() - 2].ends_with(" pv e2e4 e7e5"));
}

TEST_F(Process, QuitEndsTheProcessAndRemovesTheScratchDirectory) {
    start();
    engine->send("isready");
    ASSERT_TRUE(reply("readyok"));
    ASSERT_TRUE(fs::is_directory(scratch_dir()));
    engine->send("quit");
    EXPECT_EQ(engine->wait_exit(5s), 0);
    EXPECT_TRUE(journal_has(">dv end"));
    EXPECT_FALSE(scratch_dirs_left());
}

TEST_F(Process, EndOfInputEndsTheProcessDuringASearch) {
    start();
    engine->send("position startpos");
    engine->send("go infinite");
    ASSERT_TRUE(journal_shows(">dv go"));
    engine->close_input();
    EXPECT_EQ(engine->wait_exit(5s), 0);
    EXPECT_FALSE(engine->read_line(1s)) << "no reply after the end of input";
    EXPECT_FALSE(scratch_dirs_left());
}

TEST_F(Process, AConsoleProgramThatDoesNotEndIsEndedAfterTwoSeconds) {
    start({{"DV_FAKE_CONSOLE_END", "ignore"}});
    engine->send("isready");
    ASSERT_TRUE(reply("readyok"));
    engine->send("quit");
    EXPECT_EQ(engine->wait_exit(8s), 0);
    EXPECT_FALSE(scratch_dirs_left());
}

}  // namespace
}  // namespace dv::test
