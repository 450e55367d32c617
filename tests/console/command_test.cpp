/*
 * Exercises the reading of command lines, from the console queue or from a command file opened
 * with "in". The variable inunit says where the next line comes from: "in" points it at cmdunit,
 * and "exit", the end of the file or a reopening of cmdunit points it back at console_in. Tests
 * issue these commands through run, then pull lines through command and look at cmdline and the
 * end flag. The last two tests cover the interrupt handler and the asynchronous reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/commands/asyncio.h"
#include "console/commands/command.h"
#include "console/commands/intrpt.h"
#include "core/areas/ctlcom.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "tests/console_support/console_command.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using testsupport::cmdline_text;
using testsupport::trimmed;
using testsupport::write_file;

class Command : public testsupport::console_command {
protected:
    // One line through command: its text and the end flag.
    std::string next(word* endflag = nullptr) {
        // Neither 0 nor 1, so a flag that command left unset would show.
        word flag = -7;
        command(flag);
        if (endflag) *endflag = flag;
        return cmdline_text();
    }
};

TEST_F(Command, ConsoleLineIsSpreadOverEightyColumns) {
    testhooks::queue_line("ten chars!");
    word flag = -1;
    EXPECT_EQ(next(&flag), "ten chars!");
    EXPECT_EQ(flag, 0);
    // The text takes 10 columns, so 11 to 80 must hold blanks.
    for (long k = 11; k <= console_line; ++k) EXPECT_EQ(cmdline(k), charword(' ')) << k;
}

TEST_F(Command, LongLineIsCutAtEighty) {
    const std::string line = std::string(79, 'a') + "bcdef";
    testhooks::queue_line(line);
    testhooks::queue_line("next");
    EXPECT_EQ(next(), line.substr(0, 80));
    EXPECT_EQ(next(), "next");  // the rest of the long line is no further line
}

TEST_F(Command, EarlierLineLeavesNothingBehind) {
    testhooks::queue_line("a long first line");
    testhooks::queue_line("x");
    next();
    EXPECT_EQ(next(), "x");
}

TEST_F(Command, InWithoutNameIsAMissingFile) {
    const std::string out = run("in", cmd_in);
    EXPECT_EQ(out, " file does not exist, check name\n");
    EXPECT_EQ(inunit, console_in);
}

TEST_F(Command, InOnMissingFileKeepsTheConsole) {
    EXPECT_EQ(run("in nothere", cmd_in), " file does not exist, check name\n");
    EXPECT_EQ(inunit, console_in);
    testhooks::queue_line("from console");
    EXPECT_EQ(next(), "from console");
}

TEST_F(Command, FileLinesRunInOrderThenConsoleWithEndFlagOnce) {
    write_file("cmds", "sl=5\nsd=3\n" + std::string(85, 'z') + "\n");
    EXPECT_EQ(run("in cmds", cmd_in), "");
    EXPECT_EQ(inunit, cmdunit);
    word flag = -1;
    EXPECT_EQ(next(&flag), "sl=5");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(next(&flag), "sd=3");
    EXPECT_EQ(next(&flag), std::string(80, 'z'));
    EXPECT_EQ(flag, 0);
    // The read that meets the end of the file returns an empty line with flag 1 and switches
    // inunit back, so a caller sees the end before the first console line.
    EXPECT_EQ(next(&flag), "");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(inunit, console_in);
    testhooks::queue_line("console again");
    EXPECT_EQ(next(&flag), "console again");
    EXPECT_EQ(flag, 0);
}

TEST_F(Command, TitleSearchStartsAfterTheTitleRecord) {
    write_file("book.cmd",
               "sl=1\n"
               "title   middlegame tests\n"
               "sl=2\n"
               "title\n"
               "title opening tests, with a record longer than seventy-two characters to be cut\n"
               "sl=3\n");
    const std::string out = run("in book.cmd   opening", cmd_in);
    // The first 72 columns of the record.
    EXPECT_EQ(out, " title opening tests, with a record longer than seventy-two characters to\n");
    EXPECT_EQ(next(), "sl=3");
}

TEST_F(Command, TitleComparisonCoversOnlyTheTitleGiven) {
    write_file("t", "title opening\nfirst\ntitle opening tests\nsecond\n");
    // The title given is compared as a prefix. "opening tests" is longer than the first title and
    // passes it by, while "open" already matches it; the second "in" starts again at the top of
    // the file.
    EXPECT_EQ(trimmed(run("in t opening tests", cmd_in)), " title opening tests\n");
    EXPECT_EQ(next(), "second");
    EXPECT_EQ(trimmed(run("in t open", cmd_in)), " title opening\n");
    EXPECT_EQ(next(), "first");
}

TEST_F(Command, TitleComparisonIsExactCase) {
    write_file("t", "title Opening\nsl=1\n");
    EXPECT_EQ(run("in t opening", cmd_in), " couldn't find a record with that title\n");
    // The failed search leaves the file selected, so the switch to the console comes with the next
    // read, which finds the end.
    EXPECT_EQ(inunit, cmdunit);
    word flag = 0;
    EXPECT_EQ(next(&flag), "");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(inunit, console_in);
}

TEST_F(Command, NameOfThirtyCharactersLeavesTheTitleInColumn34) {
    const std::string name(30, 'n');
    write_file(name, "title x\nafter\n");
    // "in" and its blank fill columns 1 to 3 and the name 4 to 33, so the x in column 34 is taken
    // as the title without a blank between.
    EXPECT_EQ(trimmed(run("in " + name + "x", cmd_in)), " title x\n");
    EXPECT_EQ(next(), "after");
}

TEST_F(Command, ExitAtTheConsoleChangesNothing) {
    EXPECT_EQ(run("exit", cmd_exit), "");
    EXPECT_EQ(inunit, console_in);
}

TEST_F(Command, ExitLeavesTheFileForTheConsole) {
    write_file("f", "one\ntwo\n");
    run("in f", cmd_in);
    EXPECT_EQ(next(), "one");
    run("exit", cmd_exit);
    testhooks::queue_line("typed");
    EXPECT_EQ(next(), "typed");
}

TEST_F(Command, InFromACommandFileSwitchesForGood) {
    write_file("outer", "in inner\nouter line\n");
    write_file("inner", "inner line\n");
    run("in outer", cmd_in);
    EXPECT_EQ(next(), "in inner");
    // The inner file takes the outer one's place. At its end input returns to the console, and
    // "outer line" is not read.
    run("in inner", cmd_in);
    EXPECT_EQ(next(), "inner line");
    word flag = 0;
    next(&flag);
    EXPECT_EQ(flag, 1);
    testhooks::queue_line("console");
    EXPECT_EQ(next(), "console");
}

TEST_F(Command, ReopeningUnit11EndsTheCommandFile) {
    write_file("f", "one\ntwo\n");
    write_file("other", "x\n");
    run("in f", cmd_in);
    ASSERT_EQ(reopen_cmdunit("other", fstatus::old_file, err_branch), iostat::ok);
    EXPECT_EQ(inunit, console_in);
}

TEST_F(Command, InterruptHandlerSetsTheFlag) {
    testsupport::capture_stdout out;
    intrpt();
    EXPECT_EQ(out.text(), " signal fired\n");
    EXPECT_EQ(intflg, -1);
}

TEST_F(Command, AsynchronousReaderTakesOneLineAndStops) {
    testhooks::queue_line("waiting line");
    // asyncio ends the process, so it runs in the child that the death test starts, and the line
    // has to be queued beforehand.
    EXPECT_EXIT(asyncio(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace dv
