/*
 * Feeds typed lines to the option interpreter and checks its verdict (nocommand, cmddone or
 * cmdrefused), the global words a command sets, the printed text and what stays in the game log. A
 * line that is no command leaves nothing in the log, while a command that ran or was refused stays
 * there. The busy argument selects the state in which some commands are refused. Values set by one
 * line carry over to the next within a test, so the order of lines matters, and the expectations
 * start from defaults such as a status level of 9.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/commands/options.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "tests/console_support/console_command.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lines = std::vector<std::string>;

// A move text as the history file holds it: 30 columns, blank-filled.
std::string move_text(std::string text) {
    // Cuts a longer text as well as padding a shorter one, so the result exactly fills the a30
    // field of a history record.
    text.resize(30, ' ');
    return text;
}

class Options : public testsupport::console_command {
protected:
    word result(const std::string& line, word busy = 0, std::string* out = nullptr) {
        return interpret(line, busy, out);
    }
};

TEST_F(Options, MoveLinesReturnAtOnceAndLeaveTheLogAlone) {
    for (const char* line : {"e4", "Nf3", "1. e4", "sl5", "a1b", "9", "b8=Q"}) {
        EXPECT_EQ(result(line), nocommand) << line;
        EXPECT_EQ(log(), lines{}) << line;
    }
}

TEST_F(Options, NonCommandsAreTakenBackFromTheLog) {
    lines logged;
    word k = 0;
    // Matching is case-sensitive, so SL=5 and Tm are no commands, and ex does not stand for exit.
    for (const char* line : {"exd5", "o-o", "0-0", "ex", "SL=5", "Tm", "ai", "eb", "go", "x/5", "hx=3"}) {
        EXPECT_EQ(result(line), nocommand) << line;
        // The next record written replaces the one taken back.
        fwrite(game_log, "(1x,'after',i3)", {++k});
        // The i3 field right-justifies the number: 1 follows two blanks, 10 and 11 follow one. The
        // whole log is compared, so a typed line that was not taken back would show as an extra
        // record.
        logged.push_back(" after" + std::string(k < 10 ? "  " : " ") + std::to_string(k));
        EXPECT_EQ(log(), logged) << line;
    }
}

TEST_F(Options, CommandsAreLoggedAndRun) {
    std::string out;
    EXPECT_EQ(result("sl=5", 0, &out), cmddone);
    EXPECT_EQ(statlvl, 5);
    EXPECT_EQ(out, " status level is 5.\n");
    EXPECT_EQ(result("tr=3"), cmddone);
    EXPECT_EQ(trdepth, 3);
    EXPECT_EQ(log(), (lines{" sl=5", " tr=3"}));
}

TEST_F(Options, ColumnThreeDigitMakesANumber) {
    EXPECT_EQ(result("sl5"), nocommand);
    EXPECT_EQ(statlvl, 9);
    EXPECT_EQ(result("sl 5"), cmddone);  // a blank in column 3: the level is only shown
    EXPECT_EQ(statlvl, 9);
}

TEST_F(Options, RefusedWhileBusyBeforeAnythingChanges) {
    const char* refused[] = {"ac 2",  "ag 2", "bm",         "d",    "do",   "en", "end", "f",    "hs",
                             "hs=17", "in x", "lg",         "mp=2", "pl",   "po", "r 3", "rk 3", "rs x",
                             "sb",    "sc",   "scm 5 1100", "sm",   "sp x", "tm", "tms", "ws x"};
    lines logged;
    for (const char* line : refused) {
        EXPECT_EQ(result(line, 1), cmdrefused) << line;
        logged.push_back(std::string(" ") + line);
    }
    // The refused lines stay in the log; nothing else changed.
    EXPECT_EQ(log(), logged);
    // The lines tm, bm and sm act on timedmode and simulmode, so a refusal that came only after
    // the routine had started would show here.
    EXPECT_EQ(timedmode, 0);
    EXPECT_EQ(simulmode, 0);
    EXPECT_EQ(nproc, 1);
    EXPECT_EQ(inunit, console_in);
}

TEST_F(Options, AllowedWhileBusy) {
    struct allowed {
        const char* line;
        word* field;
        word value;
    };
    // The rows run in order on shared state. The rows for ec, ti and draw expect the level 3 that
    // sl=3 stored earlier; they check that a command with no field of its own leaves that word
    // alone, so sl=3 must stay ahead of them.
    const allowed cases[] = {
        {"db=1", &dbgbits, 1},     {"dp=4", &minsplit, 4},    {"nm=2", &nulldepth, 2},    {"sd=5", &sdepth, 5},
        {"sl=3", &statlvl, 3},     {"sn=50", &statnodes, 50}, {"so=-1", &bookmargin, -1}, {"st=9", &stime, 9},
        {"sv=700", &svbound, 700}, {"tn=40", &splnodes, 40},  {"tr=2", &trdepth, 2},      {"tv", &truevalue, 1},
        {"vt=2", &vtype, 2},       {"bp", &beepch, 0},        {"ec", &statlvl, 3},        {"ti opening", &statlvl, 3},
        {"exit", &inunit, 5},      {"draw", &statlvl, 3},     {"?", &mymoves, 0},
    };
    for (const allowed& c : cases) {
        EXPECT_EQ(result(c.line, 1), cmddone) << c.line;
        EXPECT_EQ(*c.field, c.value) << c.line;
    }
}

// Being busy makes the verdict show which row matched. For example, d is refused when busy, so
// cmddone for dr can only come from a row of its own.
TEST_F(Options, FirstMatchingRowDecides) {
    std::string out;
    EXPECT_EQ(result("hs", 1), cmdrefused);  // "hs", not the listing "h "
    EXPECT_EQ(result("dr", 1), cmddone);     // "dr", not the display "d "
    EXPECT_EQ(result("rs x", 1), cmdrefused);
    EXPECT_EQ(result("endgame", 1), cmdrefused);
    EXPECT_EQ(result("exit", 1), cmddone);
    EXPECT_EQ(result("scd", 1), cmdrefused);
    EXPECT_EQ(result("r", 1), cmdrefused);
    // A one-letter command ends at a blank or at the end of the line: r and r 3 are refused as
    // commands, but rx is none.
    EXPECT_EQ(result("rx", 1), nocommand);
    EXPECT_EQ(result("dx", 1), nocommand);
    EXPECT_EQ(result("fx", 1), nocommand);
}

TEST_F(Options, HelpPagesEndOnANonBlankAnswerWithoutRunningIt) {
    // The queued line would set the level to 1 if it were run; the level staying at 9 shows that
    // it served only as the answer to the page prompt.
    testhooks::queue_line("sl=1");
    std::string out;
    EXPECT_EQ(result("help", 0, &out), cmddone);
    EXPECT_EQ(statlvl, 9);
    EXPECT_NE(out.find(" ?            : repeat the program's last move\n"), std::string::npos);
    EXPECT_NE(out.find(" nm           : enable/disable null move algorithm\n\n ...press return for more\n"),
              std::string::npos);
    EXPECT_EQ(out.find(" pg "), std::string::npos);
}

TEST_F(Options, HelpPagesThroughToTheEnd) {
    // Each blank answer turns one page, so two of them lead from page 1 to page 3.
    testhooks::queue_line("");
    testhooks::queue_line("");
    testhooks::queue_line("sl=1");  // read after page 3 and discarded
    std::string out;
    EXPECT_EQ(result("he", 0, &out), cmddone);
    EXPECT_EQ(statlvl, 9);
    EXPECT_EQ(testhooks::lines_waiting(), 0u);
    std::size_t prompts = 0;
    // The search resumes one character past the last hit, since starting at the hit itself would
    // find it for ever.
    for (std::size_t at = out.find("...press return for more"); at != std::string::npos;
         at = out.find("...press return for more", at + 1))
        ++prompts;
    EXPECT_EQ(prompts, 3u);
    EXPECT_NE(out.find(" sd=n         : set a specific iteration depth\n"), std::string::npos);
    EXPECT_NE(out.find(" 'go' (make move) as the last two programmed commands!\n"), std::string::npos);
}

TEST_F(Options, RepeatTheProgramsLastMove) {
    ASSERT_EQ(open_unit(history_file, "history", fstatus::unknown, faccess::direct, fform::formatted, 80), iostat::ok);
    // White's move n is in record 2n and black's in 2n + 1, after the starting position in record
    // 1. With mymoves at 1 the program's move is therefore read from record 3 here, and from
    // record 2 once mycolor is 1. The string_view refers to a temporary, which lives until this
    // statement ends.
    fwrite_rec(history_file, 3, "(a30,4i6)", {std::string_view(move_text("e5")), 42, 42, 10, 0});
    mymoves = 1;
    std::string out;
    EXPECT_EQ(result("?", 0, &out), cmddone);
    EXPECT_EQ(testsupport::trimmed(out), " my move was e5\n       clock time was  0:42\n");
    mycolor = 1;
    // The clock time is stored in seconds, so 75 is shown as 1:15.
    fwrite_rec(history_file, 2, "(a30,4i6)", {std::string_view(move_text("Nf3")), 75, 75, 0, 0});
    EXPECT_EQ(result("?", 0, &out), cmddone);
    EXPECT_EQ(testsupport::trimmed(out), " my move was Nf3\n       clock time was  1:15\n");
}

// No history file is opened here: with no program move made, the command still counts as done.
TEST_F(Options, RepeatBeforeTheFirstMoveShowsNothing) {
    std::string out;
    EXPECT_EQ(result("?", 0, &out), cmddone);
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace dv
