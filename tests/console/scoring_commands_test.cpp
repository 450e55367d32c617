/*
 * Types the scoring commands as an operator would and checks both the text shown and the scoreprm
 * table behind it. Parameters are changed singly by number, or in bulk by writing them to a file
 * with ws and reading them back with rs; the display commands show the evaluation, the parameter
 * listing and the piece tables. The table takes numbers 1 to 200, but the listing and the files
 * cover the first 145 only. The display tests compare with scoreprm, scorename and pcsq directly,
 * so most of them follow a change of the values, while a few lines are fixed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/commands/command.h"
#include "console/commands/scoring_commands.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/position.h"
#include "core/eval/scoreprm.h"
#include "tests/console_support/console_command.h"
#include "tests/support/lines.h"
#include "tests/support/test_hooks.h"
#include "tests/support/unit_access.h"

namespace dv {
namespace {

using testsupport::file_records;

// Every test starts from a board newly set up by newbrd, after the base class has prepared the
// console state; the score display test depends on that start position.
class ScoringCommands : public testsupport::console_command {
protected:
    void SetUp() override {
        console_command::SetUp();
        word flag = 1;
        newbrd(flag);
    }
};

TEST_F(ScoringCommands, ParameterChange) {
    const word old = scoreprm(5);
    // The old value is shown right-aligned in four columns. The added blank pads a three-digit
    // value, so this expected text holds for an old value of three or four digits.
    EXPECT_EQ(run("scm 5 1100", cmd_sc), " was " + std::string(old < 1000 ? " " : "") + std::to_string(old) + "\n");
    EXPECT_EQ(scoreprm(5), 1100);
    EXPECT_EQ(run("scm 201 5", cmd_sc), " no such scoring parameter.\n");
    EXPECT_EQ(run("scm 0 5", cmd_sc), " no such scoring parameter.\n");
    // 200 is the last number accepted, and a value may be negative.
    EXPECT_EQ(run("scm 200 -7", cmd_sc), " was    0\n");
    EXPECT_EQ(scoreprm(200), -7);
}

TEST_F(ScoringCommands, TwoBlanksBetweenTheNumbersReadAnEmptyValue) {
    scoreprm(7) = 25;
    // The second blank ends the value before a digit is read, so it counts as 0 and the 40 is not
    // used: parameter 7 goes from 25 to 0.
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
        // Fixed columns: number in 1-3, a blank in 4, name in 5-44, value in 45-48. The reading
        // command depends on the place of the value.
        ASSERT_EQ(line.size(), 48u) << i;
        EXPECT_EQ(std::stol(line.substr(0, 3)), i);
        EXPECT_EQ(line.substr(3, 1), " ");
        const std::string_view name = scorename(i);
        // A parameter without a name gets 40 blanks, which keeps its value in the same columns.
        EXPECT_EQ(line.substr(4, 40), name.empty() ? std::string(40, ' ') : std::string(name)) << i;
        EXPECT_EQ(std::stol(line.substr(44, 4)), scoreprm(i)) << i;
    }
    EXPECT_FALSE(unit_open(cmdunit));
}

TEST_F(ScoringCommands, WriteThenReadRestoresParametersAndLeavesTheRest) {
    // The values rise by 3 from -197 to 400, so no two are equal and a line read into the wrong
    // parameter would show. All fit the four columns of the file.
    for (word i = 1; i <= 200; ++i) scoreprm(i) = 3 * i - 200;
    run("ws params", cmd_ws);
    // Overwrites everything with a value the file does not hold, so parameters 1 to 145 can only
    // get their old values from the file, and 146 to 200 show that they were not touched.
    for (word i = 1; i <= 200; ++i) scoreprm(i) = 9999;
    EXPECT_EQ(run("rs params", cmd_rs), "");
    for (word i = 1; i <= 145; ++i) EXPECT_EQ(scoreprm(i), 3 * i - 200) << i;
    for (word i = 146; i <= 200; ++i) EXPECT_EQ(scoreprm(i), 9999) << i;
    EXPECT_TRUE(unit_open(cmdunit));  // left open for the next user of the unit
}

TEST_F(ScoringCommands, ShortFileReplacesOnlyItsLines) {
    // The first line has blanks where the parameter number would stand, yet it sets parameter 1:
    // the order of the lines decides, not the number written in them.
    testsupport::write_file("short", std::string(44, ' ') + "  12\n" + std::string(30, 'x') + "\n");
    scoreprm(1) = scoreprm(2) = scoreprm(3) = 5;
    run("rs short", cmd_rs);
    EXPECT_EQ(scoreprm(1), 12);
    EXPECT_EQ(scoreprm(2), 0);  // a line without columns 45-48 reads as 0
    // The file has two lines, so the third parameter keeps its value.
    EXPECT_EQ(scoreprm(3), 5);
}

TEST_F(ScoringCommands, ReadingAMissingFileChangesNothing) {
    scoreprm(1) = 77;
    EXPECT_EQ(run("rs nothere", cmd_rs), " file does not exist, check name\n");
    EXPECT_EQ(scoreprm(1), 77);
}

TEST_F(ScoringCommands, ScoreDisplayOfTheStartPosition) {
    statlvl = 0;
    const std::vector<std::string> out = testsupport::lines_of(run("sc", cmd_sc));
    ASSERT_EQ(out.size(), 7u);
    const char* labels[] = {" pawn score.....................", " opponent king safety score.....",
                            " program king safety score......", " development score..............",
                            " material score................."};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(out[static_cast<std::size_t>(k)].substr(0, 32), labels[k]);
        EXPECT_EQ(out[static_cast<std::size_t>(k)].find('*'), std::string::npos);
        EXPECT_EQ(out[static_cast<std::size_t>(k)].size(), 39u);
    }
    // Both sides have the same material at the start, hence exactly zero.
    EXPECT_EQ(out[4], " material score.................  0.000");
    EXPECT_EQ(out[5].substr(0, 31), " total score...................");
    // The total and the last line agree with the scores the evaluation left.
    char total[64];
    // Scores are kept in thousandths: a sum of 250 is shown as 0.250, right-aligned in eight
    // columns.
    std::snprintf(total, sizeof total, "%8.3f", static_cast<double>(mscore + pscore) / 1000.0);
    EXPECT_EQ(out[5].substr(31), total);
    char words[64];
    std::snprintf(words, sizeof words, " pscore=%8lld  mscore=%8lld", static_cast<long long>(pscore),
                  static_cast<long long>(mscore));
    EXPECT_EQ(out[6], words);
    EXPECT_EQ(ply, 0);
}

TEST_F(ScoringCommands, ParameterListingInNinePages) {
    // One reply for each of the nine prompts. The fourth is an x instead of a blank line, and the
    // listing still goes on to the end.
    for (int k = 0; k < 9; ++k) testhooks::queue_line(k == 3 ? "x" : "");
    const std::vector<std::string> out = testsupport::lines_of(run("scd", cmd_sc));
    EXPECT_EQ(testhooks::lines_waiting(), 0u);
    ASSERT_EQ(out.size(), 145u + 9u);
    std::size_t at = 0;
    for (int page = 1; page <= 9; ++page) {
        // Pages hold 16 parameters, but the ninth runs from 129 to 145 and so takes 17, which
        // saves a tenth page for a single line.
        const word last = page == 9 ? 145 : 16 * page;
        for (word i = 16 * (page - 1) + 1; i <= last; ++i, ++at) {
            const std::string& line = out[at];
            EXPECT_EQ(std::stol(line.substr(0, 3)), i);
            const std::string_view name = scorename(i);
            std::string expected(1, ' ');
            expected.append(name.empty() ? std::string(40, ' ') : std::string(name));
            EXPECT_EQ(line.substr(3, 41), expected) << i;
            EXPECT_EQ(std::stol(line.substr(44)), scoreprm(i)) << i;
        }
        EXPECT_EQ(out[at++], " press return for more....");
    }
    EXPECT_EQ(out[0], "  1 bonus for two bishops................... 250");
}

TEST_F(ScoringCommands, PawnTablesWithTheWeakPawnValues) {
    const std::vector<std::string> out = testsupport::lines_of(testsupport::trimmed(run("scdp", cmd_sc)));
    ASSERT_GE(out.size(), 16u);
    EXPECT_EQ(out[0], "         program pawn board                     opponent pawn board");
    EXPECT_EQ(out[1], "");
    // Row 6 (rank label 5) shows square 65 fifth, from column 9 down: p65 x p45 = -3 x 8.
    const std::string& row6 = out[2 + 3];
    // A title and a blank line come first, then rank 8 at index 2, so rank 5 is at index 5.
    EXPECT_EQ(row6.substr(0, 3), " 5 ");
    // Values are four columns wide after a three-column label. Column 9 comes first, so index 4 is
    // column 5, that is square 65.
    EXPECT_EQ(std::stol(row6.substr(3 + 4 * 4, 4)), -24);
    EXPECT_EQ(std::stol(row6.substr(3 + 4 * 4, 4)), pcsq(65, 12));
    // Row 5 holds 50 on squares 56 and 55 while development is incomplete.
    const std::string& row5 = out[2 + 4];
    EXPECT_EQ(row5.substr(0, 3), " 4 ");
    EXPECT_EQ(std::stol(row5.substr(3 + 4 * 3, 4)), 50);
    EXPECT_EQ(std::stol(row5.substr(3 + 4 * 4, 4)), 50);
    // The opponent's table of the same row on the right.
    EXPECT_EQ(row5.substr(39, 3), " 4 ");
    // The right-hand table has its label at offset 39 and its first value at 42, which is column 9
    // of row 5: square 59.
    EXPECT_EQ(std::stol(row5.substr(42, 4)), pcsq(59, 6));
    EXPECT_EQ(out[10], "");
    EXPECT_EQ(out[11],
              "   "
              "   a   b   c   d   e   f   g   h"
              "       "
              "   a   b   c   d   e   f   g   h");
    EXPECT_EQ(out[13], "                weak pawns                             weak pawns");
    // One line of weak-pawn values: 2x, 1x, eight values, 7x, eight values.
    EXPECT_EQ(out[14].size(), 2u + 1u + 32u + 7u + 32u);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[15], "");
}

// Each board shows the program's table of its piece on the left and the opponent's on the
// right, row 9 first and column 9 first.
TEST_F(ScoringCommands, EachPieceBoardShowsBothSidesTablesOfItsPiece) {
    const std::pair<std::string, word> boards[] = {{"scdp", piece::pawn},   {"scdn", piece::knight},
                                                   {"scdb", piece::bishop}, {"scdr", piece::rook},
                                                   {"scdq", piece::queen},  {"scdk", piece::king}};
    for (const auto& [line, type] : boards) {
        const std::vector<std::string> out = testsupport::lines_of(run(line, cmd_sc));
        ASSERT_GE(out.size(), 10u) << line;
        for (long r = last_row; r >= first_row; --r) {
            // Row 9 is at index 2 and each lower row one line further down; row 6, for example, is
            // at index 5.
            const std::string& row = out[static_cast<std::size_t>(2 + last_row - r)];
            for (long c = last_column; c >= first_column; --c) {
                const std::size_t k = static_cast<std::size_t>(last_column - c);
                // The sign of the piece selects the side: positive for the program's table,
                // negative for the opponent's.
                EXPECT_EQ(std::stol(row.substr(3 + 4 * k, 4)), pcsq(10 * r + c, pcsq_table(type))) << line;
                EXPECT_EQ(std::stol(row.substr(42 + 4 * k, 4)), pcsq(10 * r + c, pcsq_table(-type))) << line;
            }
        }
    }
}

TEST_F(ScoringCommands, PieceLetterThenANumberPairChangesAParameter) {
    scoreprm(7) = 25;
    // One line does two things: q shows the queen board, then 7 and 40 change parameter 7.
    const std::string out = run("scdq7 40", cmd_sc);
    EXPECT_EQ(out.substr(0, 50), "        program queen board                    opp");
    EXPECT_NE(out.find(" was   25\n"), std::string::npos);
    EXPECT_EQ(scoreprm(7), 40);
    scoreprm(9) = 300;
    // The letter x shows no board, but the number pair after it is still carried out.
    EXPECT_EQ(run("scdx9 1", cmd_sc), " was  300\n");
    EXPECT_EQ(scoreprm(9), 1);
}

}  // namespace
}  // namespace dv
