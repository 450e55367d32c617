// The UCI layer in a real process, around a scripted stand-in for the console program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/harness/engine_session.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets a session of its own, and nothing runs until start(), so a test can first plant
// files in tmp() or choose environment variables.
class Process : public ::testing::Test {
protected:
    engine_session engine{DV_FAKE_CONSOLE_BINARY};
};

TEST_F(Process, StartsUpInItsOwnScratchDirectory) {
    // Process 1 exists on a running system, so the removal checked below also shows that a number
    // matching a live process does not protect a directory.
    fs::path stale = engine.tmp() / "dornvimbo_1";
    fs::create_directory(stale);
    std::ofstream(stale / "book") << "old";
    // Set after the book is written, since creating the file renews the directory's time.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - 48h);

    engine.start();
    engine.send("uci");
    text_lines seen;
    ASSERT_TRUE(engine.reply("uciok", 10s, &seen));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], "id name Dorn Vimbo R-VW Marrowfen QX UCI");

    EXPECT_FALSE(fs::exists(stale));
    struct stat st {};
    ASSERT_EQ(stat(engine.scratch_dir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(engine.journal_shows("<dv  fake console: cwd=" + engine.scratch_dir().string() +
                                     " book=2400000 bookw=2400000 bookb=2400000"));
    text_lines j = engine.journal_lines();
    // Guards the iterator range below, which would run past the end of a shorter journal.
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(text_lines(j.begin(), j.begin() + 3), (text_lines{">dv dv", ">dv no", ">dv no"}));
    EXPECT_TRUE(engine.journal_has("<ui uci"));
}

TEST_F(Process, SearchesAnswerIsreadyAndStop) {
    engine.start();
    engine.send("position startpos");
    engine.send("go infinite");
    // Once this passes, the search has been handed to the console program, so the isready below is
    // answered while an infinite search is on.
    ASSERT_TRUE(engine.journal_shows(">dv go"));
    EXPECT_TRUE(engine.journal_has(">dv sb"));
    EXPECT_TRUE(engine.journal_has(">dv rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq"));
    engine.send("isready");
    EXPECT_TRUE(engine.reply("readyok", 10s));
    engine.send("stop");
    text_lines seen;
    auto best = engine.reply("bestmove", 10s, &seen);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, "bestmove e2e4 ponder e7e5");
    ASSERT_GE(seen.size(), 2u);
    // The bestmove line itself is the last one in seen, so the info line is the one before it. The
    // size check above keeps the index from wrapping around. The time in the middle varies, so
    // only the start and the end are compared.
    const std::string& info = seen[seen.size() - 2];
    EXPECT_TRUE(info.starts_with("info depth 1 score cp 25 time ")) << info;
    EXPECT_TRUE(info.ends_with(" pv e2e4 e7e5")) << info;
}

TEST_F(Process, QuitEndsTheProcessAndRemovesTheScratchDirectory) {
    engine.start();
    engine.send("isready");
    ASSERT_TRUE(engine.reply("readyok", 10s));
    // Without this, the check after quit would also pass if no directory had ever been made.
    ASSERT_TRUE(fs::is_directory(engine.scratch_dir()));
    engine.send("quit");
    EXPECT_EQ(engine.process().wait_exit(5s), 0);
    EXPECT_TRUE(engine.journal_has(">dv end"));
    EXPECT_FALSE(engine.scratch_dirs_left());
}

TEST_F(Process, EndOfInputEndsTheProcessDuringASearch) {
    engine.start();
    engine.send("position startpos");
    engine.send("go infinite");
    ASSERT_TRUE(engine.journal_shows(">dv go"));
    // Input closes with the search still running and no quit sent; the process must end with
    // status 0 and print no bestmove.
    engine.process().close_input();
    EXPECT_EQ(engine.process().wait_exit(5s), 0);
    EXPECT_FALSE(engine.process().read_line(1s)) << "no reply after the end of input";
    EXPECT_FALSE(engine.scratch_dirs_left());
}

// Lines past the reader's limit of 1 MiB are dropped whole, and a line is one line however long:
// no tail is taken for a command. The next command is answered.
TEST_F(Process, TheTailOfAnOverlongLineNeverRuns) {
    engine.start();
    // 16,387 characters, well under the limit: one unknown line, although a reader of
    // 16,383-character pieces would find quit as a piece of its own.
    engine.send(std::string(16'383, 'x') + "quit");
    // "debug " and 16,377 letters make 16,383 characters, so "go infinite" would start the second
    // piece.
    engine.send("debug " + std::string(16'377, 'y') + "go infinite");
    // Beyond the limit; a reader of 16,383-character pieces would answer the tail.
    engine.send(std::string(16'383 * 100, ' ') + "isready");
    // 1,638,300 characters before the quit, against a limit of 1,048,576.
    engine.send(std::string(16'383 * 100, 'x') + "quit");
    // Sent last, so that any reply to the earlier lines would come before its answer and raise the
    // count of six.
    engine.send("uci");
    text_lines seen;
    ASSERT_TRUE(engine.reply("uciok", 10s, &seen));
    EXPECT_EQ(seen.size(), 6u) << "nothing before the answer to uci";
    EXPECT_FALSE(engine.process().wait_exit(0ms)) << "still running";
    EXPECT_FALSE(engine.journal_has(">dv go")) << "no search started";
}

TEST_F(Process, AConsoleProgramThatDoesNotEndIsEndedAfterTwoSeconds) {
    engine.start({{"DV_FAKE_CONSOLE_END", "ignore"}});
    engine.send("isready");
    ASSERT_TRUE(engine.reply("readyok", 10s));
    engine.send("quit");
    // The limit leaves room for the two-second wait before the console program is ended; the
    // status must still be 0.
    EXPECT_EQ(engine.process().wait_exit(8s), 0);
    EXPECT_FALSE(engine.scratch_dirs_left());
}

// An engine that has run for days (an analysis server) keeps its directory when another starts.
TEST(ProcessPair, AStartLeavesALiveEnginesOldDirectoryAlone) {
    engine_session first{DV_FAKE_CONSOLE_BINARY};
    first.start();
    first.send("isready");
    ASSERT_TRUE(first.reply("readyok", 10s));
    const fs::path dir = first.scratch_dir();
    fs::last_write_time(dir, fs::file_time_type::clock::now() - 72h);

    engine_session second{DV_FAKE_CONSOLE_BINARY};
    // Sharing the first engine's temporary directory makes the second one's start-up sweep meet
    // the first one's directory, aged to three days.
    second.start({{"TMPDIR", first.tmp().string()}});
    second.send("isready");
    ASSERT_TRUE(second.reply("readyok", 10s));
    EXPECT_TRUE(fs::exists(dir / "book"));
    EXPECT_TRUE(fs::exists(first.tmp() / ("dornvimbo_" + std::to_string(second.process().pid()))));

    first.send("position startpos");
    first.send("go infinite");
    first.send("stop");
    EXPECT_TRUE(first.reply("bestmove", 10s)) << "the first engine plays on";
    // Both engines must have ended before the last check, as both scratch directories lie in the
    // first one's temporary directory.
    for (engine_session* engine : {&first, &second}) {
        engine->send("quit");
        EXPECT_EQ(engine->process().wait_exit(5s), 0);
    }
    EXPECT_FALSE(first.scratch_dirs_left());
}

// Nothing runs at a kill -9: the next start removes what the killed engine left.
TEST(ProcessPair, AKilledEnginesDirectoryIsRemovedByTheNextStart) {
    engine_session killed{DV_FAKE_CONSOLE_BINARY};
    killed.start();
    killed.send("isready");
    ASSERT_TRUE(killed.reply("readyok", 10s));
    ASSERT_EQ(kill(killed.process().pid(), SIGKILL), 0);
    // Status 137, as SIGKILL is 9. Waiting here also makes sure that the killed process is gone
    // before the next one sweeps.
    ASSERT_EQ(killed.process().wait_exit(5s), 128 + SIGKILL);
    const fs::path left = killed.scratch_dir();
    // Shows that the kill left the files behind, so their absence later is the work of the next
    // start.
    ASSERT_TRUE(fs::exists(left / "book"));

    engine_session next{DV_FAKE_CONSOLE_BINARY};
    next.start({{"TMPDIR", killed.tmp().string()}});
    next.send("isready");
    ASSERT_TRUE(next.reply("readyok", 10s));
    EXPECT_FALSE(fs::exists(left));
    next.send("quit");
    EXPECT_EQ(next.process().wait_exit(5s), 0);
    EXPECT_FALSE(killed.scratch_dirs_left());
}

}  // namespace
}  // namespace dv::test
