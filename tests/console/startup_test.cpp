// The console program's start-up, run whole in a child process.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "console/game/main_program.h"
#include "console/game/startup.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/console_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/transcript.h"

namespace dv {
namespace {

using namespace testsupport;

// The answers are the name, whether to continue a game, and the choice of colour. The name also
// forms the file names: dv is the log, adv the history and bdv the settings.
TEST(StartUp, NewGameUnderTheProtocolLayersAnswers) {
    console_run run(runmain);
    const console_transcript t = run.run({"dv", "no", "no"});
    EXPECT_EQ(t.status, 3);  // waiting for the opponent's move when the lines ran out
    lines_t expected = startup_lines;
    expected.push_back(" your move, dv");
    EXPECT_EQ(t.lines(), expected);

    const lines_t history = run.records("adv");
    ASSERT_EQ(history.size(), 400u);
    // Empty ranks are left blank between the slashes. The castling rights of the side named by the
    // letter come first, so the order changes with the colour.
    EXPECT_EQ(history[0], "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ b kq KQ");
    // The other 399 records are filled with a placeholder from the start.
    for (std::size_t r = 1; r < 400; ++r) ASSERT_EQ(history[r], "...") << "record " << r + 1;
    // Offset 80 is the 81st byte, just after the first record.
    EXPECT_EQ(run.file("adv").substr(80, 1), "\n");  // records of 80 characters

    // The log header; "ai" is taken back from the log: the next line written replaces it.
    const lines_t log = run.records("dv");
    ASSERT_GE(log.size(), 5u);
    // Only the header is compared, since the log may continue after it.
    EXPECT_EQ(lines_t(log.begin(), log.begin() + 5),
              (lines_t{" running on a dorn rvw", "", " Ostra Vimbo version 49h", "", " dv"}));
    const lines_t settings = run.records("bdv");
    ASSERT_EQ(settings.size(), 46u);
    EXPECT_EQ(settings[3], " program color                        2");
    EXPECT_EQ(settings[11], " opponents name              dv");
}

TEST(StartUp, PlayingWhiteAndTheDefaultScores) {
    console_run run(runmain);
    // One parameter per line, the value in columns 45-48.
    const console_transcript t = run.run({"dv", "no", "yes"}, [] {
        // Written by the function handed to run; the line " using default.scores" shows that the
        // program found the file.
        std::FILE* f = std::fopen("default.scores", "w");
        std::fprintf(f, "%44s%4d\n%44s%4d\n", "", 1234, "", -7);
        std::fclose(f);
    });
    lines_t expected = startup_lines;
    expected.push_back(" using default.scores");
    expected.push_back(" your move, dv");
    EXPECT_EQ(t.lines(), expected);
    // The last answer is now yes: the letter turns from b to w, and the program's colour in the
    // settings from 2 to 1.
    EXPECT_EQ(run.records("adv")[0], "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ w KQ kq");
    EXPECT_EQ(run.records("bdv")[3], " program color                        1");
}

TEST(StartUp, ContinuingAGameThatWasNeverPlayed) {
    console_run run(runmain);
    const console_transcript t = run.run({"dv", "yes", "no"});
    // The program ends by itself here, unlike the status 3 of a run that is still waiting for
    // input.
    EXPECT_EQ(t.status, 0);
    lines_t expected = startup_lines;
    for (const char* line : {"", "", "", "  error:  no file with that name exists.", "  please retry.", "", ""})
        expected.push_back(line);
    EXPECT_EQ(t.lines(), expected);
    // A failed continuation must not leave a new history file behind.
    EXPECT_FALSE(run.exists("adv"));
}

TEST(Machine, BannerByMachineCode) {
    EXPECT_EQ(machine(), 8);
    struct row {
        word code, unit;
        const char* text;
    };
    // On unit 6, code 90 gives the same banner as code 1, and code 0 prints nothing.
    for (const row& r : {row{1, 6, " running on a dorn-1\n\n"}, row{3, 6, " running on a dorn rvk 3\n\n"},
                         row{6, 6, " running on a dorn rvk-ea \n\n"}, row{8, 6, " running on a dorn rvw \n\n"},
                         row{90, 6, " running on a dorn-1\n\n"}, row{0, 6, ""}}) {
        std::string shown;
        {
            // The inner block ends the capture before the comparison, so a failure message is not
            // caught with the banner.
            capture_stdout out;
            word code = r.code, unit = r.unit;
            banner(code, unit);
            shown = out.text();
        }
        EXPECT_EQ(shown, r.text) << r.code;
    }
}

TEST(Machine, TheLogShowsCode90AsTheRvw) {
    temp_dir dir;
    open_unit(game_log, "log");
    word code = 90, unit = game_log;
    // The unit matters as well as the code: 90 reads dorn-1 on unit 6 but rvw in the log.
    banner(code, unit);
    // Closed first, so that the whole text is in the file when it is read back.
    close_unit(game_log);
    std::ifstream in("log");
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), " running on a dorn rvw \n\n");
}

TEST(Machine, MemoryRequest) {
    std::string shown;
    {
        capture_stdout out;
        word code = 0, n = 2359296;
        memreq(code, n);
        shown = out.text();
    }
    // The count is right-aligned in a field wider than its seven digits, hence the two blanks.
    EXPECT_EQ(shown, " memory request for  2359296 words.\n");
}

}  // namespace
}  // namespace dv
