#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/command.h"
#include "console/scoring_commands.h"
#include "core/ctlcom.h"
#include "core/evalcom.h"
#include "core/position.h"
#include "core/scoreprm.h"
#include "tests/support/console_command.h"

namespace dv {
namespace {

using testsupport::file_records;

class ScoringCommands : public testsupport::console_command {
protected:
    void SetUp() override {
        console_command::SetUp();
        evalreset();
        word flag = 1;
        newbrd(flag);
    }
};

TEST_F(ScoringCommands, ParameterChange) {
    const word old = scoreprm(5);
    EXPECT_EQ(run("scm 5 1100", cmd_sc), " was " + std::string(old < 1000 ? " " : "") + std::to_string(old) + "\n");
    EXPECT_EQ(scoreprm(5), 1100);
    EXPECT_EQ(run("scm 201 5", cmd_sc), " no such scoring parameter.\n");
    EXPECT_EQ(run("scm 0 5", cmd_sc), " no such scoring parameter.\n");
    EXPECT_EQ(run("scm 200 -7", cmd_sc), " was    0\n");
    EXPECT_EQ(scoreprm(200), -7);
}

TEST_F(ScoringCommands, TwoBlanksBetweenTheNumbersReadAnEmptyValue) {
    scoreprm(7) = 25;
    EXPECT_EQ(run("scm 7  40", cmd_sc), " was   25\n");
    EXPECT_EQ(scoreprm(7), 0);
}

TEST_F(ScoringCommands, NothingWithoutANumber) {
    const word before = scoreprm(1);
    EXPECT_EQ(run("scm", cmd_sc), "");
    EXPECT_EQ(scoreprm(1), before);
}

TEST_F(ScoringCommands, WrittenFileHoldsTheListingLines) {
    scoreprm(139) = 17;
    EXPECT_EQ(run("ws params", cmd_ws), "");
    const std::vector<std::string> lines = file_records("params");
    ASSERT_EQ(lines.size(), 145u);
    for (word i = 1; i <= 145; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        ASSERT_EQ(line.size(), 48u) << i;
        EXPECT_EQ(std::stol(line.substr(0, 3)), i);
        EXPECT_EQ(line.substr(3, 1), " ");
        const std::string_view name = scorename(i);
        EXPECT_EQ(line.substr(4, 40), name.empty() ? std::string(40, ' ') : std::string(name)) << i;
        EXPECT_EQ(std::stol(line.substr(44, 4)), scoreprm(i)) << i;
    }
    EXPECT_FALSE(unit_open(cmdunit));
}

TEST_F(ScoringCommands, WriteThenReadRestoresParametersAndLeavesTheRest) {
    for (word i = 1; i <= 200; ++i) scoreprm(i) = 3 * i - 200;
    run("ws params", cmd_ws);
    for (word i = 1; i <= 200; ++i) scoreprm(i) = 9999;
    EXPECT_EQ(run("rs params", cmd_rs), "");
    for (word i = 1; i <= 145; ++i) EXPECT_EQ(scoreprm(i), 3 * i - 200) << i;
    for (word i = 146; i <= 200; ++i) EXPECT_EQ(scoreprm(i), 9999) << i;
    EXPECT_TRUE(unit_open(cmdunit));  // left open for the next user of the unit
}

TEST_F(ScoringCommands, ShortFileReplacesOnlyItsLines) {
    testsupport::write_file("short", std::string(44, ' ') + "  12\n" + std::string(30, 'x') + "\n");
    scoreprm(1) = scoreprm(2) = scoreprm(3) = 5;
    run("rs short", cmd_rs);
    EXPECT_EQ(scoreprm(1), 12);
    EXPECT_EQ(scoreprm(2), 0);  // a line without columns 45-48 reads as 0
    EXPECT_EQ(scoreprm(3), 5);
}

TEST_F(ScoringCommands, ReadingAMissingFileChangesNothing) {
    scoreprm(1) = 77;
    EXPECT_EQ(run("rs nothere", cmd_rs), " file does not exist, check name\n");
    EXPECT_EQ(scoreprm(1), 77);
}

}  // namespace
}  // namespace dv
