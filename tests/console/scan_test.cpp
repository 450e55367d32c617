/*
 * Checks scan, which reads one number from the command line, and log2up, which turns a size into
 * an exponent. scan starts at the column it is given, counted from 1, returns the value and moves
 * the column to where it stopped, so a caller can go on from there. Bad input is reported on the
 * console rather than through the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/commands/options.h"
#include "console/commands/scan.h"
#include "tests/console_support/console_command.h"
#include "tests/support/capture_stdout.h"

namespace dv {
namespace {

using testsupport::set_cmdline;

struct scan_case {
    const char* line;
    word from;
    word value;
    word stop;  // the column left
};

class Scan : public testsupport::console_command {};

TEST_F(Scan, Numbers) {
    // Colons count in sixties: 1:02:03 is 3600 + 120 + 3 = 3723. A minus may stand before or after
    // the digits, and a plus is passed over, so 1+2 reads as 12. A comma or blank ends the number
    // and the column stays on it, which is why the hs list is read from 4, 7 and 10. A start
    // beyond column 80 gives 0 and leaves the column alone.
    const scan_case cases[] = {
        {"st=90", 4, 90, 6},       {"st=1:30", 4, 90, 8},     {"st=1:02:03", 4, 3723, 11},
        {"sd=-5", 4, -5, 6},       {"sd=5-", 4, -5, 6},       {"sd=", 4, 0, 4},
        {"hs=18,16,15", 4, 18, 6}, {"hs=18,16,15", 7, 16, 9}, {"hs=18,16,15", 10, 15, 12},
        {"x 1+2", 3, 12, 6},       {"12 34", 1, 12, 3},       {"", 81, 0, 81},
        {"", 85, 0, 85},
    };
    for (const scan_case& c : cases) {
        set_cmdline(c.line);
        word col = c.from;
        testsupport::capture_stdout out;
        EXPECT_EQ(scan(col), c.value) << c.line << " from " << c.from;
        EXPECT_EQ(col, c.stop) << c.line << " from " << c.from;
        EXPECT_EQ(out.text(), "") << c.line;
    }
}

TEST_F(Scan, NumberRunningToColumn80) {
    set_cmdline(std::string(77, ' ') + "123");
    // The digits fill columns 78 to 80, so the column ends at 81, one past the line.
    word col = 78;
    EXPECT_EQ(scan(col), 123);
    EXPECT_EQ(col, 81);
}

TEST_F(Scan, BadCharacterIsReportedAndEndsTheNumber) {
    set_cmdline("sd=x");
    word col = 4;
    testsupport::capture_stdout out;
    EXPECT_EQ(scan(col), 0);
    // The column stays on the offending character.
    EXPECT_EQ(col, 4);
    EXPECT_EQ(out.text(), " illegal numeric input - (x) try again\n");
}

TEST_F(Scan, ValueReadBeforeABadCharacterIsKept) {
    set_cmdline("sd=-12a");
    word col = 4;
    testsupport::capture_stdout out;
    EXPECT_EQ(scan(col), -12);
    EXPECT_EQ(col, 7);
    EXPECT_EQ(out.text(), " illegal numeric input - (a) try again\n");
}

TEST_F(Scan, OverlongDigitRunWrapsWithoutFault) {
    set_cmdline("sn=" + std::string(40, '9'));
    word col = 4;
    // Forty nines do not fit a 64-bit word, so the value is ignored; only the column is checked, 4
    // + 40 = 44.
    scan(col);
    EXPECT_EQ(col, 44);
}

// The result is the smallest exponent whose power of two reaches the number, but at least 1:
// 262144 is 2^18 and gives 18, one more gives 19, while 0 and 1 still give 1.
TEST(Log2up, Exponents) {
    const std::pair<word, word> cases[] = {
        {0, 1},
        {1, 1},
        {2, 1},
        {3, 2},
        {262144, 18},
        {262145, 19},
        {65536, 16},
        {32768, 15},
        {word{1} << 30, 30},
        {(word{1} << 30) + 1, 31},
        {word{1} << 31, 31},
    };
    for (auto [n, e] : cases) {
        word v = n;
        EXPECT_EQ(log2up(v), e) << n;
    }
}

}  // namespace
}  // namespace dv
