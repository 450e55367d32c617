/*
 * Checks numbered file units from the outside: a test lays down the bytes of a file or starts with
 * none, opens a unit on it, runs format-driven reads and writes, and then compares the returned
 * status and the exact bytes on disk. The open units and the test hooks outlive a single test, so
 * the fixture resets them around each one. The position in a sequential unit carries over from
 * call to call, which makes the order of reads, writes, rewinds and backspaces part of what is
 * tested. Calls given a branch argument report an end or error as a status; the tests that leave
 * it out expect the process to exit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"
#include "tests/support/unit_access.h"

namespace dv {
namespace {

// Takes the raw bytes, line ends included. Most callers use it while the unit is still open, so a
// record has to reach the file when its write statement finishes, not at close. A file that cannot
// be opened gives an empty string.
std::string file_text(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is destroyed at the end of the statement, so the text is in the file before
// a unit opens it.
void make_file(const char* name, std::string_view text) { std::ofstream(name, std::ios::binary) << text; }

// Each test runs in a fresh directory with every unit closed.
class Units : public testing::Test {
protected:
    // dir_ is constructed before SetUp and destroyed after TearDown, so the units are closed while
    // their directory still exists.
    void SetUp() override {
        reset_units();
        testhooks::reset();
    }
    void TearDown() override { reset_units(); }

    // The next record of a sequential unit as text (80 columns, trailing blanks dropped).
    static std::string next_line(word unit, iostat* st = nullptr) {
        // The end branch turns an end of file into a returned status; without it the read would
        // end the process.
        std::vector<word> w(80, 0);
        const iostat got = fread(unit, "(80a1)", {words_in{w.data(), w.size()}}, end_branch);
        if (st) *st = got;
        std::string s = wordstext(w.data(), w.size());
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is the empty string.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

    testsupport::temp_dir dir_;
};

TEST_F(Units, SequentialWriteRewindReadAndEnd) {
    ASSERT_EQ(open_unit(game_log, "log   "), iostat::ok);  // trailing blanks are no part of the name
    fwrite(game_log, "(1x,'first')");
    fwrite(game_log, "('second',i3/'third')", {42});
    // The blank from 1x stays in the file as an ordinary column. i3 sets 42 as " 42", and the
    // slash ends one record and starts the next within a single statement.
    EXPECT_EQ(file_text("log"), " first\nsecond 42\nthird\n");
    rewind_unit(game_log);
    // The reads name the unit by number where the writes use game_log; these literals have to
    // follow the constant if it changes.
    EXPECT_EQ(next_line(3), " first");
    EXPECT_EQ(next_line(3), "second 42");
    EXPECT_EQ(next_line(3), "third");
    iostat st = iostat::ok;
    next_line(3, &st);
    EXPECT_EQ(st, iostat::end);
    // Reading again at the end gives the end status once more, not an error.
    next_line(3, &st);
    EXPECT_EQ(st, iostat::end);
}

TEST_F(Units, BackspaceAndWritingInTheMiddle) {
    make_file("log", "l1\nl2\nl3\n");
    ASSERT_EQ(open_unit(game_log, "log", fstatus::old_file), iostat::ok);
    EXPECT_EQ(next_line(3), "l1");
    EXPECT_EQ(next_line(3), "l2");
    // Two records have been read, so going back one makes l2 the next record again.
    backspace_unit(game_log);
    EXPECT_EQ(next_line(3), "l2");
    // A write after reading ends the file there.
    fwrite(game_log, "('new')");
    EXPECT_EQ(file_text("log"), "l1\nl2\nnew\n");
    // Taking back the record just written: the next write replaces it.
    backspace_unit(game_log);
    // The replacement is longer than the record it replaces, so nothing of "new" may remain and l2
    // must stay whole.
    fwrite(game_log, "('newer')");
    EXPECT_EQ(file_text("log"), "l1\nl2\nnewer\n");
    rewind_unit(game_log);
    backspace_unit(game_log);  // at the start it stays there
    EXPECT_EQ(next_line(3), "l1");
}

TEST_F(Units, BackspaceAfterTheEndOfTheFile) {
    make_file("log", "l1\nl2\n");
    // Reading until the status changes leaves the unit beyond the last record, a different place
    // from just after l2: it takes one backspace more to get back over l2.
    open_unit(game_log, "log", fstatus::old_file);
    iostat st = iostat::ok;
    while (st == iostat::ok) next_line(3, &st);
    // The first backspace goes back over the end only: the log continues after its last line.
    backspace_unit(game_log);
    fwrite(game_log, "('l3')");
    EXPECT_EQ(file_text("log"), "l1\nl2\nl3\n");
    while (st == iostat::ok) next_line(3, &st);
    // After its write the unit stands behind l3, so this read meets the end again and the two
    // backspaces below start from there.
    next_line(3, &st);
    backspace_unit(game_log);
    backspace_unit(game_log);  // the second one goes before the last line, which the next write replaces
    fwrite(game_log, "('l3*')");
    EXPECT_EQ(file_text("log"), "l1\nl2\nl3*\n");
}

TEST_F(Units, ExistingFileIsWrittenFromItsStart) {
    make_file("bdv", "old line 1\nold line 2\nold line 3\n");
    open_unit(settings_file, "bdv");
    // Opening alone puts the unit at the start; this first write cuts off all three old lines, not
    // just the one it covers.
    fwrite(settings_file, "('fresh')");
    EXPECT_EQ(file_text("bdv"), "fresh\n");
}

TEST_F(Units, LastLineWithoutItsNewlineIsARecord) {
    make_file("cmd", "sd=5\ngo");
    open_unit(cmdunit, "cmd", fstatus::old_file, faccess::sequential, fform::formatted, 0, err_branch);
    EXPECT_EQ(next_line(11), "sd=5");
    EXPECT_EQ(next_line(11), "go");
    iostat st = iostat::ok;
    next_line(11, &st);
    EXPECT_EQ(st, iostat::end);
    // The first backspace undoes the meeting with the end and the second goes over "go", which
    // counts as a full record although no newline closes it.
    backspace_unit(cmdunit);
    backspace_unit(cmdunit);
    EXPECT_EQ(next_line(11), "go");
}

TEST_F(Units, ReadingFewerLinesThanItems) {
    make_file("default.scores", std::string(44, ' ') + "  11\n" + std::string(44, ' ') + "  22\n");
    open_unit(cmdunit, "default.scores", fstatus::old_file);
    std::vector<word> prm(200, -1);
    // The format holds one number, so it starts over on a new line for each item: t45 skips 44
    // columns and i4 reads "  11", then "  22". The third item finds no line. The status is end,
    // but items already read keep their values and the rest are not touched, hence the -1 in
    // prm[2].
    EXPECT_EQ(fread(cmdunit, "(t45,i4)", {words_in{prm.data(), prm.size()}}, end_branch), iostat::end);
    EXPECT_EQ(prm[0], 11);
    EXPECT_EQ(prm[1], 22);
    EXPECT_EQ(prm[2], -1);
}

TEST_F(Units, SettingsGroupsWrittenAndReadBack) {
    open_unit(settings_file, "bdv");
    // Every value starts in column 30 whatever the length of its label, so the reading formats can
    // skip the labels with t30. The order is eleven numbers, a 20-character name and three more
    // numbers.
    constexpr fmt_text group1 =
        "(1x,'automatic stats',t30,i10/1x,'first move out of book',t30,i10/1x,'book scoring margin',t30,i10/1x,"
        "'program color',t30,i10/1x,'draw score',t30,i10/1x,'absolute search depth',t30,i10/1x,'absolute search "
        "time',t30,i10/1x,'nodes before stat display',t30,i10/1x,'tournament mode flag',t30,i10/1x,'program moves "
        "made',t30,i10/1x,'opponent moves made',t30,i10/1x,'opponents name',t30,a20/1x,'predicted move',t30,i10/1x,"
        "'programs rating',t30,i10/1x,'opponents rating',t30,i10)";
    constexpr fmt_text slots = "(1x,'programmed commands follow'/10(5a1/))";
    std::vector<word> cmds(50, charword(' '));
    cmds[0] = charword('g');
    cmds[1] = charword('o');
    fwrite(settings_file, group1, {9, 0, 100, 2, 0, 0, 0, 0, 0, 3, 4, "dv                  ", 0, 2500, 2000});
    // The slash at the end of this format adds an empty line after the value, which the reading
    // side has to pass as well.
    fwrite(settings_file, "(1x,'clock surplus',t30,i10/)", {600});
    // Writes the heading, ten rows of five characters, and one more empty line from the slash
    // after the tenth row.
    fwrite(settings_file, slots, {words{cmds.data(), cmds.size()}});
    rewind_unit(settings_file);
    std::vector<word> v(11, 0), tail(3, 0);
    char name[20];
    word surplus = 0;
    std::vector<word> back(50, 0);
    // The slash stands after each of the first eleven numbers but before each of the last three.
    // The statement thus stops on the last rating line, and the next read begins at the clock
    // surplus.
    EXPECT_EQ(fread(settings_file, "(11(t30,i10/),t30,a20,3(/t30,i10))",
                    {words_in{v.data(), v.size()}, in_item(name, sizeof name), words_in{tail.data(), tail.size()}}),
              iostat::ok);
    EXPECT_EQ(fread(settings_file, "(30(t30,i10/))", {surplus}), iostat::ok);  // passes the empty line after it
    // The leading slash passes the heading line; the slash after the tenth row takes up the empty
    // line at the end, which lets the last read of the test find nothing.
    EXPECT_EQ(fread(settings_file, "(/10(5a1/))", {words_in{back.data(), back.size()}}), iostat::ok);
    EXPECT_EQ(v, (std::vector<word>{9, 0, 100, 2, 0, 0, 0, 0, 0, 3, 4}));
    EXPECT_EQ(std::string(name, sizeof name), "dv                  ");
    EXPECT_EQ(tail, (std::vector<word>{0, 2500, 2000}));
    EXPECT_EQ(surplus, 600);
    EXPECT_EQ(back, cmds);
    EXPECT_EQ(fread(settings_file, "(80a1)", {}, end_branch), iostat::end);  // every line was used
}

TEST_F(Units, DirectFormattedRecords) {
    ASSERT_EQ(open_unit(history_file, "adv", fstatus::unknown, faccess::direct, fform::formatted, 80), iostat::ok);
    for (word r = 1; r <= 3; ++r) fwrite_rec(history_file, r, "('...',77x)");
    std::vector<word> move(30);
    textwords("Nf3", move.data(), move.size());
    fwrite_rec(history_file, 2, "(30a1,4i6)", {words{move.data(), move.size()}, 12, 40, 35, 0});
    // Record 5 is written while the file ends after record 3, so the file has to grow by two
    // records and record 4 must be filled in.
    fwrite_rec(history_file, 5, "(30a1,4i6)", {words{move.data(), move.size()}, 1, 2, 3, 4});  // beyond the end
    const std::string text = file_text("adv");
    // A record of 80 columns takes 81 bytes with its newline, so record r starts at byte (r - 1) *
    // 81.
    ASSERT_EQ(text.size(), 5u * 81u);
    EXPECT_EQ(text.substr(0, 81), "..." + std::string(77, ' ') + "\n");
    // 30a1 and 4i6 fill 30 + 24 = 54 columns; the remaining 26 are padded with blanks up to the
    // record length.
    EXPECT_EQ(text.substr(81, 81),
              "Nf3" + std::string(27, ' ') + "    12    40    35     0" + std::string(26, ' ') + "\n");
    EXPECT_EQ(text.substr(3 * 81, 81), std::string(80, ' ') + "\n");  // the record in between is blank
    std::vector<word> back(30, 0), nums(4, 0);
    EXPECT_EQ(fread_rec(history_file, 5, "(30a1,4i6)", {words_in{back.data(), back.size()}, words_in{nums.data(), 4}}),
              iostat::ok);
    EXPECT_EQ(wordstext(back.data(), 3), "Nf3");
    EXPECT_EQ(nums, (std::vector<word>{1, 2, 3, 4}));
    EXPECT_EQ(fread_rec(history_file, 6, "(80a1)", {}, err_branch), iostat::error);
    // The three lists give 30 + 30 + 21 = 81 characters, one more than the record holds; the write
    // is refused.
    EXPECT_EQ(fwrite_rec(history_file, 1, "(81a1)",
                         {words{back.data(), 30}, words{back.data(), 30}, words{back.data(), 21}}, err_branch),
              iostat::error);
    // Records survive closing and reopening.
    close_unit(history_file);
    open_unit(history_file, "adv", fstatus::old_file, faccess::direct, fform::formatted, 80);
    EXPECT_EQ(fread_rec(history_file, 2, "(30a1,i6)", {words_in{back.data(), back.size()}, nums[0]}), iostat::ok);
    EXPECT_EQ(nums[0], 12);
}

TEST_F(Units, DirectRawRecords) {
    // A record of 800 bytes holds 100 words of 8 bytes. Raw records have no newline between them.
    ASSERT_EQ(open_unit(book_main, "book", fstatus::new_file, faccess::direct, fform::unformatted, 800), iostat::ok);
    std::vector<word> rec(100);
    for (int i = 0; i < 100; ++i) rec[i] = 1000 + i;
    // Eight different bytes make the byte order visible, and the -2 in the last word shows how a
    // negative number is stored.
    rec[0] = 0x0102030405060708;
    rec[99] = -2;
    EXPECT_EQ(write_raw(book_main, 3, rec.data(), rec.size()), iostat::ok);
    const std::string bytes = file_text("book");
    // Writing record 3 first gives a file of 3 * 800 bytes. The record starts at byte 1600 and its
    // last word at 1600 + 99 * 8 = 2392.
    ASSERT_EQ(bytes.size(), 2400u);
    EXPECT_EQ(bytes.substr(1600, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));  // little-endian
    EXPECT_EQ(bytes.substr(2392, 8), std::string("\xfe\xff\xff\xff\xff\xff\xff\xff", 8));
    std::vector<word> back(100, 0);
    EXPECT_EQ(read_raw(book_main, 3, back.data(), back.size()), iostat::ok);
    EXPECT_EQ(back, rec);
    word n = 0;
    // One word is fewer than a record holds, which is allowed; the record lies inside the file, so
    // the size stays.
    EXPECT_EQ(write_raw(book_main, 1, &n, 1), iostat::ok);
    EXPECT_EQ(file_text("book").size(), 2400u);
    EXPECT_EQ(read_raw(book_main, 4, back.data(), back.size(), err_branch), iostat::error);
    EXPECT_EQ(read_raw(book_main, 1, back.data(), 101, err_branch), iostat::error);  // more than a record holds
}

TEST_F(Units, OpenStatuses) {
    EXPECT_EQ(open_unit(cmdunit, "missing", fstatus::old_file, faccess::sequential, fform::formatted, 0, err_branch),
              iostat::error);
    EXPECT_FALSE(unit_open(cmdunit));
    // A failed open with status old must not leave a new empty file behind.
    EXPECT_FALSE(std::filesystem::exists("missing"));
    make_file("there", "x\n");
    EXPECT_EQ(open_unit(board_file, "there", fstatus::new_file, faccess::sequential, fform::formatted, 0, err_branch),
              iostat::error);
    EXPECT_EQ(open_unit(board_file, "fresh", fstatus::new_file, faccess::sequential, fform::formatted, 0, err_branch),
              iostat::ok);
    EXPECT_TRUE(unit_open(board_file));
    EXPECT_TRUE(std::filesystem::exists("fresh"));
    // Direct access needs a record length, so 0 is refused and the unit stays closed for the write
    // that follows.
    EXPECT_EQ(open_unit(history_file, "adv", fstatus::unknown, faccess::direct, fform::formatted, 0, err_branch),
              iostat::error);
    EXPECT_EQ(fwrite(history_file, "('x')", {}, err_branch), iostat::error);  // not open
    reset_units();
    EXPECT_FALSE(unit_open(board_file));
    // The reset closes the units on files but leaves the two console units open.
    EXPECT_TRUE(unit_open(console_in));
    EXPECT_TRUE(unit_open(console_out));
}

TEST_F(Units, MissingOldFileWithoutABranchEndsTheProcess) {
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test run;
    // the text is a pattern matched against the child's standard error.
    EXPECT_EXIT(open_unit(book_white, "bookw", fstatus::old_file, faccess::direct, fform::unformatted, 800),
                testing::ExitedWithCode(2), "unit 8: cannot open \"bookw\" with status old");
}

TEST_F(Units, EndOfFileWithoutABranchEndsTheProcess) {
    make_file("bdv", "");
    // An empty file opens without complaint; only the read finds the end.
    open_unit(settings_file, "bdv", fstatus::old_file);
    word v = 0;
    EXPECT_EXIT(fread(settings_file, "(t30,i10)", {v}), testing::ExitedWithCode(2),
                "unit 2 \\(\"bdv\"\\): end of file");
}

// Files cannot grow past `bytes` while the object lives, as on a full disk: a write past that
// fails (instead of raising SIGXFSZ).
class file_size_limit {
public:
    // The signal is ignored before the limit goes down, so no write can meet the lower limit while
    // the signal could still end the process. Only the soft limit changes, which lets the
    // destructor raise it again without privileges.
    explicit file_size_limit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~file_size_limit() {
        // The limit goes back up first, for the same reason in reverse: the old handler returns
        // only when the low limit is gone.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    // A second object with the same saved values would restore the limit too early.
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    void (*handler_)(int);
    rlimit saved_{};
};

TEST_F(Units, AToleratedWriteFailureIsToldOnceForItsFileAndSkipped) {
    ASSERT_EQ(open_unit(game_log, "log"), iostat::ok);
    ASSERT_EQ(open_unit(history_file, "adv", fstatus::unknown, faccess::direct, fform::formatted, 80), iostat::ok);
    tolerate_write_failures(game_log);
    tolerate_write_failures(history_file);
    fwrite(game_log, "('one')");
    // This record already takes the direct file past 4 bytes, so it has to be written before the
    // limit applies.
    fwrite_rec(history_file, 1, "('...')");
    {
        file_size_limit full(4);  // "one" and its line end
        // No branch is given here: on a tolerated unit the failure comes back as a status instead
        // of ending the process.
        EXPECT_EQ(fwrite(game_log, "('two')"), iostat::error);
        EXPECT_EQ(fwrite(game_log, "('three')"), iostat::error);
        EXPECT_EQ(fwrite_rec(history_file, 2, "('e4')"), iostat::error);
        EXPECT_EQ(backspace_unit(game_log), iostat::ok);  // over a record that is not there: stays
    }
    // Lands directly after "one": neither failed line left a part behind, and the backspace did
    // not go over "one".
    fwrite(game_log, "('four')");
    EXPECT_EQ(file_text("log"), "one\nfour\n");
    // The log failed twice but is listed once, and the files appear in the order of their first
    // failure.
    EXPECT_EQ(testhooks::unwritable_files(), (std::vector<std::string>{"log", "adv"}));
}

TEST_F(Units, PromptOnAFileContinuesTheLine) {
    open_unit(game_log, "log");
    // The $ keeps the record open, so the next write goes on in the same line; a write without it
    // ends the line.
    fwrite(game_log, "(1x,'move? ',$)");
    fwrite(game_log, "('e4')");
    fwrite(game_log, "('open ',$)");
    close_unit(game_log);  // the open record is finished
    EXPECT_EQ(file_text("log"), " move? e4\nopen \n");
}

TEST_F(Units, ConsoleInputComesThroughTheHook) {
    testhooks::queue_line("hello world");
    testhooks::queue_line(std::string(100, 'x'));
    EXPECT_EQ(next_line(5), "hello world");
    std::vector<word> w(90, 0);
    // Asks for more columns than a console line has: of the 100 characters queued, the first 80
    // arrive and the last ten items read as blanks.
    fread(console_in, "(90a1)", {words_in{w.data(), w.size()}});
    EXPECT_EQ(wordstext(w.data(), w.size()), std::string(80, 'x') + std::string(10, ' '));  // one 80-column line
    EXPECT_EQ(testhooks::lines_waiting(), 0u);
}

}  // namespace
}  // namespace dv
