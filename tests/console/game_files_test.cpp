/*
 * Runs setio, saveset and loadset on real files in a temporary directory and checks both the files
 * and the engine areas they fill. For an opponent "dv" the files are "adv" (history), "bdv"
 * (settings) and "dv" (log). The usual path is to set the areas to their start values, name the
 * opponent, let setio create or reopen the files, change a setting in memory or in "bdv", and load
 * it back. The areas are globals shared by all the tests, so the fixture sets them again before
 * each one, and loadset needs a start position in history record 1 to replay from.
 */
#include "console/game/game_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/game/board_line.h"
#include "console/game/settings_file.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "core/engreset.h"
#include "core/tables/htable.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/console_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

// The name field has a fixed width padded with blanks, so the old name must be blanked first or
// its tail would remain; a longer name is cut to the field. "dv" leaves 18 blanks after it.
void name_opponent(std::string_view name) {
    oppname.fill(' ');
    name.copy(oppname.data(), std::min(name.size(), oppname.size));
}

// A file that cannot be opened gives no lines, and a newline at the end of the file adds no empty
// one.
std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last line loadset shows on the console (the replay may show position messages before it).
std::string load() {
    std::string shown;
    {
        testsupport::capture_stdout out;
        loadset();
        shown = out.text();
    }
    // The search starts before the final newline, so it finds the one that ends the previous line:
    // "a\nb\n" gives "b\n". With a single line there is none, and the whole text is returned.
    const std::size_t start = shown.rfind('\n', shown.size() - 2);
    return start == std::string::npos ? shown : shown.substr(start + 1);
}

// The engine's areas at process start, with the start-up's hash geometry; the game files stay
// open for the settings to be read back.
void initial_areas() {
    // The sizes set here are 2^18, 2^16 and 2^15 entries; the memory requests expected below are
    // differences from them.
    engreset();
    htgeom(htdefault, pdefault, kdefault);
}

// The directory is a member, so it exists before SetUp and outlives TearDown: the units are reset
// while their files are still there.
class GameFiles : public testing::Test {
protected:
    void SetUp() override {
        reset_units();
        testhooks::reset();
        initial_areas();
        name_opponent("dv");
    }
    void TearDown() override { reset_units(); }

    static void new_game() {
        word no = charword('n');
        setio(no);
    }
    // The same with the start position in history record 1, as the start-up leaves the files:
    // loadset replays the game from there.
    static void new_game_from_start() {
        new_game();
        initkey();
        word start = 1;
        newbrd(start);
        genfen(movetext);
        // Writes the 80 characters that genfen left in movetext, one per word, over the first
        // history record.
        fwrite_rec(history_file, 1, "(80a1)", {words{movetext.at(1), 80}});
    }

    testsupport::temp_dir dir_;
};

TEST_F(GameFiles, ANewGameStartsItsThreeFiles) {
    // A value other than files_opened, so that the check below proves setio set the flag itself.
    retflag = 5;
    new_game();
    EXPECT_EQ(retflag, files_opened);
    const auto history = lines_of("adv");
    ASSERT_EQ(history.size(), 400u);
    // The loop starts at the second record; the first is left out because it has a role of its
    // own, the start position.
    for (std::size_t r = 1; r < 400; ++r) EXPECT_EQ(history[r], "..." + std::string(77, ' ')) << r + 1;
    EXPECT_TRUE(std::filesystem::exists("dv"));
    EXPECT_EQ(std::filesystem::file_size("dv"), 0u);

    // A setting is a 29-column label followed by its value, ten columns wide for numbers, which is
    // why the checks cut at 29. The 46 lines are 33 settings, an empty line, a heading, ten
    // programmed commands of five characters and a last empty line.
    const auto settings = lines_of("bdv");
    ASSERT_EQ(settings.size(), 46u);
    EXPECT_EQ(settings[0], " automatic stats" + std::string(13, ' ') + "         9");
    EXPECT_EQ(settings[3].substr(0, 14), " program color");
    EXPECT_EQ(settings[3].substr(29), "         2");
    EXPECT_EQ(settings[11], " opponents name" + std::string(14, ' ') + "dv" + std::string(18, ' '));
    EXPECT_EQ(settings[13].substr(29), "      2500");
    EXPECT_EQ(settings[15].substr(29), "        30");
    EXPECT_EQ(settings[19].substr(29), "         5");
    EXPECT_EQ(settings[22].substr(29), "         1");
    EXPECT_EQ(settings[27].substr(29), "         1");
    EXPECT_EQ(settings[28], " hash table size" + std::string(13, ' ') + "        18");
    EXPECT_EQ(settings[29].substr(29), "        16");
    EXPECT_EQ(settings[30], " king safety hash table size         15");
    EXPECT_EQ(settings[31].substr(29), "         2");
    EXPECT_EQ(settings[33], "");
    EXPECT_EQ(settings[34], " programmed commands follow");
    for (int i = 35; i < 45; ++i) EXPECT_EQ(settings[static_cast<std::size_t>(i)], "     ") << i;
    EXPECT_EQ(settings[45], "");
}

TEST_F(GameFiles, AnExistingGameOfTheSameNameIsStartedAfresh) {
    // The old settings are longer than the new ones and hold a line of 4000 characters, so any
    // remainder of them would show in the line count.
    std::ofstream("bdv") << std::string(100, 'x') << "\n" << std::string(4000, 'y') << "\n";
    std::ofstream("dv") << "old log\n";
    new_game();
    EXPECT_EQ(lines_of("bdv").size(), 46u);
    // The log is written again from its first line.
    fwrite(game_log, "(1x,'new')");
    EXPECT_EQ(lines_of("dv"), std::vector<std::string>{" new"});
}

TEST_F(GameFiles, NamesKeepInnerBlanksAndDropTrailingOnes) {
    name_opponent("jo ann");
    new_game();
    for (const char* name : {"ajo ann", "bjo ann", "jo ann"}) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

TEST_F(GameFiles, SettingsComeBackAsSaved) {
    new_game_from_start();
    // The values from here on differ from those a new game writes, so a setting that was not saved
    // or not loaded shows up as a mismatch.
    statlvl = 3;
    bookleft = 4;
    bookmargin = -1;
    drawscore = -1500;
    sdepth = 7;
    stime = 12;
    statnodes = 5000;
    timedmode = 1;
    predpk = 123456;
    myrate = 2400;
    opprate = 2200;
    const word tp[5] = {40, 7200, 20, 3600, 0};
    for (long i = 1; i <= 5; ++i) timeparm(i) = tp[i - 1];
    surplus = 600;
    ctlreach = 2;
    usecpu = 0;
    clkqry = 1;
    begtime = 240;
    nproc = 3;
    minsplit = 4;
    vtype = 2;
    // The first and the last of the ten command slots are filled, to cover both ends of the table.
    textwords("go", &progcmd(1, 1), 5);
    textwords("sd=5", &progcmd(1, 10), 5);
    saveset();
    EXPECT_EQ(lines_of("bdv").size(), 46u);

    // Copies of the areas as saved, taken before initial_areas overwrites them; the loaded values
    // are compared with these.
    const gamcom_t game = gamcom;
    const ctlcom_t control = ctlcom;
    initial_areas();
    // The settings file is still open from setio, so this name does not choose the file; it only
    // shows that loadset brings back the saved one.
    name_opponent("someone else");
    retflag = 5;
    // The saved exponents give the sizes already installed, so no memory is added or given back.
    EXPECT_EQ(load(), " memory request for        0 words.\n");
    EXPECT_EQ(retflag, settings_loaded);
    EXPECT_EQ(oppname_text(), "dv                  ");
    for (const auto& [now, then] : {std::pair{statlvl, control.statlvl},
                                    {bookmargin, control.bookmargin},
                                    {mycolor, control.mycolor},
                                    {drawscore, control.drawscore},
                                    {sdepth, control.sdepth},
                                    {stime, control.stime},
                                    {statnodes, control.statnodes},
                                    {ctlreach, control.ctlreach},
                                    {usecpu, control.usecpu},
                                    {clkqry, control.clkqry},
                                    {begtime, control.begtime},
                                    {vtype, control.vtype},
                                    {bookleft, game.bookleft},
                                    {timedmode, game.timedmode},
                                    {predpk, game.predpk},
                                    {myrate, game.myrate},
                                    {opprate, game.opprate},
                                    {surplus, game.surplus}})
        EXPECT_EQ(now, then);
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(timeparm(i), tp[i - 1]);
    EXPECT_EQ(nproc, 3);
    EXPECT_EQ(minsplit, 4);
    for (long c = 1; c <= 5; ++c)
        for (long s = 1; s <= 10; ++s) EXPECT_EQ(progcmd(c, s), game.progcmd(c, s)) << c << "," << s;
    EXPECT_EQ(htsize, 262144);
    EXPECT_EQ(psize, 65536);
    EXPECT_EQ(ksize, 32768);
}

TEST_F(GameFiles, HashSizesComeBackAsExponents) {
    new_game_from_start();
    // Half of the default size for each of the three tables; the file stores the exponents 17, 15
    // and 14.
    htgeom(word{1} << 17, word{1} << 15, word{1} << 14);
    saveset();
    EXPECT_EQ(lines_of("bdv")[28].substr(29), "        17");
    // Back to the default sizes, so that loading has a change to make. The three terms below come
    // to -393216, -49152 and -32768 words.
    initial_areas();
    // 3 (2^17 - 2^18) + 1.5 (2^15 - 2^16) + 2 (2^14 - 2^15) words.
    EXPECT_EQ(load(), " memory request for  -475136 words.\n");
    EXPECT_EQ(htsize, 131072);
    // The size is a power of two, so size minus one masks an index into the table.
    EXPECT_EQ(htmask, 131071);
    EXPECT_EQ(psize, 32768);
    EXPECT_EQ(ksize, 16384);
    EXPECT_EQ(koff1, 3 * 131072 + 21505);
    EXPECT_EQ(poffb, 3 * 131072 + 21505 + 2 * 16384 + 1 + 32768);
}

// Puts `value` into the i10 field of line `line` (1-based) of the settings file.
void edit_setting(std::size_t line, word value) {
    // Only the text after column 29 is replaced, so the label stays as saved. The stream closes at
    // the end of the function, which puts the edited text in the file before loadset reads it.
    auto lines = lines_of("bdv");
    char field[16];
    std::snprintf(field, sizeof field, "%10lld", static_cast<long long>(value));
    lines[line - 1] = lines[line - 1].substr(0, 29) + field;
    std::ofstream rewritten("bdv");
    for (const auto& l : lines) rewritten << l << "\n";
}

// Everything loadset shows on the console.
std::string load_all() {
    testsupport::capture_stdout out;
    loadset();
    return out.text();
}

TEST_F(GameFiles, SizesThatDoNotFitTheHashArrayShrinkAsForTheHashCommand) {
    new_game_from_start();
    // A settings file of another build: a tree table of 2^20 entries.
    edit_setting(29, 20);
    const std::string shown = load_all();
    EXPECT_NE(shown.find("hs=20,16,15\nhs=20,15,15\n"), std::string::npos) << shown;
    // The first candidate that fits is installed: 1.5 (2^15 - 2^16) words less.
    EXPECT_NE(shown.find("hs=18,15,15\n memory request for   -49152 words.\n"), std::string::npos) << shown;
    // The tree and king tables keep their default sizes; only the pawn table is halved, from 65536
    // to 32768.
    EXPECT_EQ(htsize, 262144);
    EXPECT_EQ(psize, 32768);
    EXPECT_EQ(ksize, 32768);
}

TEST_F(GameFiles, HashExponentsBelowOneAreRefusedAsForTheHashCommand) {
    for (word e : {word{0}, word{-3}}) {
        new_game_from_start();
        edit_setting(31, e);
        const std::string shown = load_all();
        EXPECT_NE(shown.find(" hash table sizes below 2**1 are not allowed.\n memory request for        0 words."),
                  std::string::npos)
            << shown;
        EXPECT_EQ(ksize, 32768);
        // The offset for the default sizes, by the sum used in the test above: 3 * 262144 + 21505
        // + 2 * 32768 + 1 + 65536 = 939010.
        EXPECT_EQ(poffb, 939010);
    }
}

// Each setting that a command range-checks: an edited file value out of its range gets the
// command's message and the value the command would leave.
TEST_F(GameFiles, OutOfRangeSettingsAreRefusedWithTheCommandsMessage) {
    struct setting_case {
        std::size_t line;
        word value;
        const char* message;  // nullptr: refused silently
        // A reference to the live setting, so the table can be built before the loads and still
        // show the value each one leaves.
        const word& setting;
        word expected;
    };
    // Accepted edge values stand beside the refused ones: 16 processors, a zero time limit and
    // terminal type 0 load without a message. Terminal type 9 becomes 3, also without a message.
    const setting_case cases[] = {
        {28, 99, " legal range is 1-16.", nproc, 1},
        {28, 0, " legal range is 1-16.", nproc, 1},
        {28, 16, nullptr, nproc, 16},
        {6, -5, " legal range is 0-45.", sdepth, 0},
        {7, -1, " time limit may not be zero/negative.", stime, 0},
        {7, 0, nullptr, stime, 0},
        {32, 1, " parallel division not below ply  2", minsplit, 2},
        {33, 9, nullptr, vtype, 3},
        {33, 0, nullptr, vtype, 0},
        {25, -60, " beginning time cannot be negative.", begtime, 0},
        {21, -1, " time surplus cannot be negative.", surplus, 0},
    };
    new_game_from_start();
    // What an untouched file shows on loading; the cases without a message must show exactly this,
    // which proves that nothing was said about the value.
    const std::string unedited = load_all();
    for (const setting_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " value " << c.value);
        initial_areas();
        name_opponent("dv");
        // Writes a fresh settings file from the start values, so the edit of the previous case is
        // gone and each case changes one line only.
        new_game_from_start();
        edit_setting(c.line, c.value);
        const std::string shown = load_all();
        if (c.message) EXPECT_NE(shown.find(std::string(c.message) + "\n"), std::string::npos) << shown;
        else EXPECT_EQ(shown, unedited);
        EXPECT_EQ(c.setting, c.expected);
    }
}

TEST_F(GameFiles, AContinuedGameWritesOnAfterTheLastLogLine) {
    new_game();
    fwrite(game_log, "(1x,'first')");
    fwrite(game_log, "(1x,'last')");
    reset_units();
    // Either case of the answer continues the game. Each pass reopens the files and must add its
    // line at the end, so two passes leave two " more" lines.
    for (char answer : {'y', 'Y'}) {
        word yes = charword(answer);
        setio(yes);
        EXPECT_EQ(retflag, files_opened);
        fwrite(game_log, "(1x,'more')");
        reset_units();
    }
    EXPECT_EQ(lines_of("dv"), (std::vector<std::string>{" first", " last", " more", " more"}));
    // loadset's backspace: the next line takes the place of the last one.
    word yes = charword('y');
    setio(yes);
    // Steps back over the last log line, so the write replaces the second " more" and leaves the
    // first.
    backspace_unit(game_log);
    fwrite(game_log, "(1x,'instead')");
    EXPECT_EQ(lines_of("dv"), (std::vector<std::string>{" first", " last", " more", " instead"}));
}

// setio for a continued game of a name that was never played, in a process of its own.
void continue_unknown_game() {
    name_opponent("nobody");
    word yes = charword('y');
    setio(yes);
    // Reached only if setio returns. The test expects status 0, so a 9 would mean that setio did
    // not end the process.
    std::_Exit(9);
}

TEST(GameFilesMissing, ContinuingAGameThatDoesNotExistStops) {
    testsupport::console_run run(continue_unknown_game);
    const auto t = run.run({});
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.out, "\n\n\n  error:  no file with that name exists.\n  please retry.\n\n\n");
    // A refused name must leave nothing behind, or the next attempt to continue it would find
    // files.
    for (const char* name : {"anobody", "bnobody", "nobody"}) EXPECT_FALSE(run.exists(name)) << name;
}

}  // namespace
}  // namespace dv
