#include "tests/support/console_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/hooks.h"
#include "io/format.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using testsupport::console_run;

// A small console program: echoes each line with the clock, keeps a log in its working
// directory, and ends with exit code 0 on "quit".
void echo_program() {
    open_unit(game_log, "log");
    for (;;) {
        char buf[console_line];
        word status = 1;
        io_hooks.engine_getline(buf, status, console_line);
        const std::string_view line(buf, sizeof buf);
        if (line.starts_with("quit")) std::exit(0);
        if (line.starts_with("spin"))
            for (;;) pause();
        fwrite(console_out, "(1x,i5,1x,a20)", {hooks.host.engine_clock(), line});
        fwrite(game_log, "(a20)", {line});
    }
}

TEST(ConsoleRun, LinesInPrintedLinesOutUntilTheQueueRunsOut) {
    console_run run(echo_program);
    const auto t = run.run({"e2e4", "go"});
    EXPECT_EQ(t.status, 3);
    ASSERT_EQ(t.lines().size(), 2u);
    EXPECT_EQ(t.lines()[0], "     0 e2e4");
    EXPECT_EQ(t.lines()[1], "     0 go");
    EXPECT_NE(t.err.find("console input exhausted"), std::string::npos);
    // The program's files are in the scratch directory, next to the book files.
    EXPECT_EQ(run.records("log"), (std::vector<std::string>{"e2e4", "go"}));
    EXPECT_TRUE(run.exists("book") && run.exists("bookw") && run.exists("bookb"));
    EXPECT_EQ(run.file("book").size(), 1600u);
    EXPECT_EQ(run.file("book")[0], '\2');
}

TEST(ConsoleRun, ExitCodeSetupAndASecondRunInTheSameDirectory) {
    console_run run(echo_program);
    EXPECT_EQ(run.run({"one", "quit"}).status, 0);
    const auto t = run.run({"two", "quit"}, [] { testhooks::set_clock(4200); });
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.out, "  4200 two" + std::string(17, ' ') + "\n");
    // The second run found the first one's log and wrote it again from its first line.
    EXPECT_EQ(run.records("log"), std::vector<std::string>{"two"});
    EXPECT_FALSE(run.exists("missing"));
    EXPECT_EQ(run.file("missing"), "");
}

TEST(ConsoleRun, EachLineTakesTheLineDelay) {
    console_run run(echo_program);
    const auto t = run.run({"one", "two"}, [] {
        testhooks::set_clock(100);
        testhooks::set_line_delay(250);
    });
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"   350 one", "   600 two"}));
}

TEST(ConsoleRun, ARunThatHangsIsKilled) {
    console_run run(echo_program);
    EXPECT_EQ(run.run({"spin"}, {}, 1).status, 128 + SIGALRM);
}

TEST(ConsoleRun, AnOpenPromptIsTheLastLine) {
    console_run run([] {
        fwrite(console_out, "(1x,'name?',$)");
        std::exit(0);
    });
    const auto t = run.run({});
    EXPECT_EQ(t.lines(), std::vector<std::string>{" name?"});
}

}  // namespace
}  // namespace dv
