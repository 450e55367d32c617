/*
 * Tests the commands that work on the log and the game's files: analysis file, log listing,
 * messages, programmed command slots, saved position and end. Each test puts moves, board squares
 * or queued console lines in place, runs one command through run or interpret, and compares the
 * printed text with the records left on disk. The two entries differ: interpret also records the
 * typed line in the log, with a leading blank, while run leaves the log to the command. The
 * position tests build on the history fixture and start from a new board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/commands/command.h"
#include "console/commands/game_log_commands.h"
#include "console/commands/options.h"
#include "console/game/board_line.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/console_support/console_command.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lines = std::vector<std::string>;
using testsupport::file_records;
using testsupport::trimmed;

std::vector<std::string> trimmed_records(const std::string& name) {
    std::vector<std::string> r = file_records(name);
    // An all-blank record gives npos, and npos + 1 wraps to 0, so the whole string is erased
    // rather than left alone.
    for (std::string& s : r) s.erase(s.find_last_not_of(' ') + 1);
    return r;
}

class GameLogCommands : public testsupport::console_command {
protected:
    // A history file with the moves given, white's first; records 1 and those after the moves
    // as a new game leaves them.
    void history(const std::vector<std::string>& moves) {
        // A fatal assertion inside this helper ends only the helper, not the test that called it.
        ASSERT_EQ(open_unit(history_file, "history", fstatus::unknown, faccess::direct, fform::formatted, 80),
                  iostat::ok);
        // All twenty records get the marker first and the moves then overwrite from record 2. With
        // two moves, records 2 and 3 hold them while 1 and 4 to 20 keep the marker; more than 19
        // moves would leave no marker after the last.
        for (word r = 1; r <= 20; ++r) fwrite_rec(history_file, r, "('...',77x)");
        for (std::size_t k = 0; k < moves.size(); ++k) {
            std::string text = moves[k];
            // The move field is 30 columns wide, so the text is padded to exactly that before the
            // four numbers follow.
            text.resize(30, ' ');
            fwrite_rec(history_file, static_cast<word>(k) + 2, "(a30,4i6)", {std::string_view(text), 3, 10, 12, 0});
        }
    }
};

TEST_F(GameLogCommands, AnalysisFileForTheProgramBlack) {
    history({"e4", "e5", "Nf3", "Nc6"});
    mymoves = oppmoves = 2;
    // A pawn is shifted by hand so that the checks at the end can tell a board that was set up
    // again from one that was never touched.
    board(35) = 0;
    board(55) = 1;
    const std::string out = run("ac 2", cmd_ac);
    EXPECT_EQ(trimmed_records("agame"), (lines{"e4", "f;e5", "Nf3", "f;Nc6"}));
    const std::string closing =
        "\n Set program options, then type \"in agame\"\n pondering is now turned off.  DO NOT do\n"
        " anything that might turn it back on.\n\n";
    // Only the end of the output is compared. The size check guards the subtraction below, which
    // would wrap around if the output were shorter than the closing text.
    ASSERT_GE(out.size(), closing.size());
    EXPECT_EQ(out.substr(out.size() - closing.size()), closing);
    EXPECT_EQ(mymoves, 0);
    EXPECT_EQ(oppmoves, 0);
    // The start position again.
    EXPECT_EQ(board(35), 1);
    EXPECT_EQ(board(55), 0);
}

// With the program white the file opens with "go", which makes the program take the first move;
// its own moves carry the "f;" prefix whichever colour it has.
TEST_F(GameLogCommands, AnalysisFileForTheProgramWhite) {
    mycolor = 1;
    history({"e4", "e5"});
    mymoves = oppmoves = 1;
    run("ac 1", cmd_ac);
    EXPECT_EQ(trimmed_records("agame"), (lines{"go", "f;e4", "e5"}));
}

// Forty moves are asked for but only three half-moves exist, and the marker records behind them
// must not end up in the file.
TEST_F(GameLogCommands, AnalysisStopsAtTheLastMovePlayed) {
    history({"e4", "e5", "Nf3"});
    mymoves = 1;
    oppmoves = 2;
    run("ac 40", cmd_ac);
    EXPECT_EQ(trimmed_records("agame"), (lines{"e4", "f;e5", "Nf3"}));
}

TEST_F(GameLogCommands, AnalysisWithoutANumberChangesNothing) {
    mymoves = oppmoves = 3;
    EXPECT_EQ(run("ac", cmd_ac), " number of moves missing. (ag 'n')\n");
    EXPECT_EQ(mymoves, 3);
    EXPECT_FALSE(std::filesystem::exists("agame"));
}

// The command line is logged before the command runs, so the listing ends with "lg" itself. Each
// record is printed with one more leading blank. The write that follows must land behind the last
// record, which shows that listing does not leave the log positioned elsewhere.
TEST_F(GameLogCommands, LogListingEndsWithItsOwnLineAndLeavesTheLogAtItsEnd) {
    fwrite(game_log, "(1x,'first line')");
    fwrite(game_log, "(80x)");
    std::string out;
    interpret("lg", 0, &out);
    EXPECT_EQ(out, "  first line\n\n  lg\n");  // a blank record lists as an empty line
    fwrite(game_log, "(1x,'after')");
    EXPECT_EQ(log(), (lines{" first line", "", " lg", " after"}));
}

TEST_F(GameLogCommands, EmptyLogListsOnlyTheListingLine) {
    std::string out;
    interpret("lg", 0, &out);
    EXPECT_EQ(out, "  lg\n");
}

// The blank line ends the messages and is not stored, so one of the four queued lines is still
// waiting. Records are filled to 80 columns: 13 + 67 and 6 + 74.
TEST_F(GameLogCommands, MessagesGoToTheLogInFullColumns) {
    testhooks::queue_line("first message");
    testhooks::queue_line("second");
    testhooks::queue_line("");
    testhooks::queue_line("after");
    EXPECT_EQ(run("msg", cmd_ms), " enter message, blank line or <eof> to terminate\n\n");
    const std::vector<std::string> records = file_records("log");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], "first message" + std::string(67, ' '));
    EXPECT_EQ(records[1], "second" + std::string(74, ' '));
    EXPECT_EQ(testhooks::lines_waiting(), 1u);
}

// The end of the command file ends the messages just as a blank line would, and input goes back to
// the console. The message itself is logged without the leading blank that the command line has.
TEST_F(GameLogCommands, MessagesEndWithTheCommandFile) {
    testsupport::write_file("msgs", "one\n");
    interpret("in msgs");
    run("ms", cmd_ms);
    EXPECT_EQ(log(), (lines{" in msgs", "one"}));
    EXPECT_EQ(inunit, console_in);
}

// Slot number and command text are read as separate lines, and a blank line in place of a number
// leaves the editor.
TEST_F(GameLogCommands, ProgrammedCommandEditor) {
    testhooks::queue_line("3");
    testhooks::queue_line("go");
    testhooks::queue_line("10");
    testhooks::queue_line("pl white");
    testhooks::queue_line("");
    const std::string out = run("pr", cmd_pr);
    EXPECT_EQ(wordstext(&progcmd(1, 3), 5), "go   ");
    EXPECT_EQ(wordstext(&progcmd(1, 10), 5), "pl wh");
    EXPECT_EQ(wordstext(&progcmd(1, 1), 5), "     ");
    // The list and the prompt three times, the last with both slots.
    std::string list;
    for (int k = 1; k <= 10; ++k) {
        list += k < 10 ? "  " : " ";
        list += std::to_string(k);
        list += '\n';
    }
    // The expected list starts as bare numbers, right-aligned in three columns. Each stored
    // command replaces one four-character line such as "  3\n", so every later copy also holds the
    // earlier changes.
    const std::string prompt = " enter command number; command[return when done]\n";
    std::string last = list;
    last.replace(last.find("  3\n"), 4, "  3  go\n");
    const std::string after_first = last;
    last.replace(last.find(" 10\n"), 4, " 10  pl wh\n");
    EXPECT_EQ(trimmed(out), list + prompt + after_first + prompt + last + prompt);
}

// Eleven is one past the last slot and minus one lies below the first; all ten real slots must
// stay blank.
TEST_F(GameLogCommands, SlotNumbersOutsideTheTableStoreNothing) {
    testhooks::queue_line("11");
    testhooks::queue_line("go");
    testhooks::queue_line("-1");
    testhooks::queue_line("go");
    testhooks::queue_line("");
    run("pr", cmd_pr);
    for (long k = 1; k <= 10; ++k) EXPECT_EQ(wordstext(&progcmd(1, k), 5), "     ") << k;
}

// The form genfen writes: an empty rank has no digit, so the four empty ranks show as five slashes
// in a row.
constexpr const char* start_black = "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ b kq KQ";

class SavedPosition : public GameLogCommands {
protected:
    void SetUp() override {
        GameLogCommands::SetUp();
        history({});
        statlvl = 0;
        word flag = 1;
        newbrd(flag);
    }
    // The line buffer holds one character per word. Trailing blanks are cut so that the result can
    // be compared with a plain literal.
    static std::string board_line() {
        arr<word, 1, 80> line;
        genfen(line);
        std::string text = wordstext(line.at(1), 80);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
};

TEST_F(SavedPosition, FileHoldsTheSetUpCommandAndTheBoardLine) {
    EXPECT_EQ(run("sp saved", cmd_sp), "");
    EXPECT_EQ(trimmed_records("saved"), (lines{"sb", start_black}));
    EXPECT_EQ(file_records("saved")[1].size(), 80u);
}

// The old contents are checked as well as the message, since a file that was opened for writing
// first could already have lost them.
TEST_F(SavedPosition, AnExistingFileIsLeftAlone) {
    testsupport::write_file("saved", "keep\n");
    EXPECT_EQ(run("sp saved", cmd_sp), "  -- error --  file already exists\n");
    EXPECT_EQ(file_records("saved"), lines{"keep"});
}

TEST_F(SavedPosition, ReadingTheFileBackRestoresThePosition) {
    // The program black with its d-pawn on d5.
    board(35) = 0;
    board(55) = 1;
    locate();
    const std::string saved = board_line();
    // Without this the test would prove nothing: a saved line equal to the start position would
    // match even if reading the file did nothing.
    ASSERT_NE(saved, start_black);
    run("sp saved", cmd_sp);
    word flag = 1;
    newbrd(flag);
    ASSERT_EQ(board_line(), start_black);
    // The lines of the file run as the main loop runs typed lines.
    interpret("in saved");
    word endflag = 0;
    // The first record, "sb", is read as a command line. Interpreting it then takes the second
    // record, the board line, from the same input, so the two steps must run in this order.
    command(endflag);
    EXPECT_EQ(testsupport::cmdline_text(), "sb");
    EXPECT_EQ(interpret("sb"), cmddone);
    EXPECT_EQ(board_line(), saved);
    EXPECT_EQ(board(55), 1);
    EXPECT_EQ(board(35), 0);
}

TEST_F(SavedPosition, EndListsTheGameIntoTheLogAndExitsWithZero) {
    history({"e4", "e5"});
    mymoves = oppmoves = 1;
    nproc = 3;
    // The command exits the process, so it runs in a child. Changes to variables there are lost to
    // the parent, but the log file on disk remains and is what the checks below read.
    EXPECT_EXIT(interpret("end"), testing::ExitedWithCode(0), "");
    const lines logged = log();
    ASSERT_GE(logged.size(), 3u);
    EXPECT_EQ(logged[0], " end");
    EXPECT_EQ(logged[1], "    white               black+");
    EXPECT_EQ(logged[2].substr(0, 6), "   1 e");
}

}  // namespace
}  // namespace dv
