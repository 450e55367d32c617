/*
 * Compares the progress lines printed during a search, and the score shown in them, with exact
 * expected values. The fixture resets the shared engine areas and sets a depth, a clock and a move
 * text; a test then changes the globals its line reads and captures the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/engreset.h"
#include "core/game/inform.h"
#include "core/game/progress_lines.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/support/printed.h"

namespace dv {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// s must be no longer than n, since the unsigned difference would wrap to a huge count.
std::string padded(std::string s, std::size_t n) { return s + blanks(n - s.size()); }

class ProgressLines : public ::testing::Test {
protected:
    void SetUp() override {
        engreset();
        reset_io();
        depth = 5;
        mvstart = 1000;
        // Times are in hundredths of a second and the fraction is dropped, so 1234 shows as 0:12.
        clocknow = 1000 + 1234;  // 12 seconds into the move
        textwords("Nf3", movetext.at(1), 80);
    }
};

TEST_F(ProgressLines, ScoresShownWithoutTheDrawOffset) {
    // From 100 to 900000 the offset of 100 comes off before dividing by 1000; 99 and 900001 lie
    // just outside and keep their value.
    EXPECT_FLOAT_EQ(shownscore(100), 0.0f);
    EXPECT_FLOAT_EQ(shownscore(99), 0.099f);
    EXPECT_FLOAT_EQ(shownscore(-250), -0.25f);
    EXPECT_FLOAT_EQ(shownscore(1100), 1.0f);
    EXPECT_FLOAT_EQ(shownscore(900000), 899.9f);
    EXPECT_FLOAT_EQ(shownscore(900001), 900.001f);
    EXPECT_FLOAT_EQ(shownscore(999998), 999.998f);
}

TEST_F(ProgressLines, FailHighLine) {
    const struct {
        word step;
        const char* digit;
    } cases[] = {{0, "0"}, {1000, "1"}, {9000, "9"}, {1999999, "*"}};
    // The thousands of the step give the digit, and a step too large for one digit shows a star.
    for (const auto& c : cases) {
        raised = c.step;
        EXPECT_EQ(testsupport::printed(failhigh_line),
                  blanks(17) + "  5a    0:12     ++" + c.digit + blanks(3) + padded("Nf3", 30) + "\n");
    }
}

TEST_F(ProgressLines, FailLowLineShowsTheLimit) {
    lowered = 1000;
    textwords("Qxf7+", movetext.at(1), 80);
    EXPECT_EQ(testsupport::printed([] { faillow_line(9000); }),  // 90 seconds
              blanks(17) + "  5a    0:12     --1" + blanks(3) + "Qxf7+  " + " 1:30 limit\n");
}

TEST_F(ProgressLines, IterationTimeLimitAndHeader) {
    const std::string text = testsupport::printed([] {
        iteration_line();
        tlimit = 3000;
        timelimit_line();
        easy = 1;
        timelimit_line();
        header_line();
    });
    EXPECT_EQ(text, blanks(17) + "  5->   0:12\n" + blanks(17) + "time limit 0:30.\n" + blanks(17) +
                        "time limit 0:30 (easy move).\n" + blanks(17) + "depth   time     eval  variation\n");
}

TEST_F(ProgressLines, StatisticsLine) {
    // 75 seconds print as minutes and seconds, 18125 as hours and minutes: 5:02.
    const statline s{75, 240 * 60 + 3725, 1.0f, 123456, 12, 95, 100, 41152};
    EXPECT_EQ(testsupport::printed([&] { statistics_line(s); }),
              blanks(16) + "time: 1:15 5:02  1.0p nodes:   123456 h 12% 95%100%  41152 nps\n");
}

}  // namespace
}  // namespace dv
