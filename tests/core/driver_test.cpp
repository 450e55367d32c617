/*
 * Runs driver() on set-up positions and checks both what it prints and what it leaves in the
 * engine globals. ready() sets the position and turns the book off, a test then sets its own
 * controls such as statlvl and sdepth, and think() runs the search and returns the printed text.
 * The controls are set after ready(), and set again when a test calls it a second time. The book
 * test at the end sets itself up without ready(), with small book files of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/root_record.h"
#include "core/board/make_move.h"
#include "core/game/driver.h"
#include "core/game/move_text.h"
#include "core/search/setply.h"
#include "io/units.h"
#include "lab/fen.h"
#include "lab/think.h"
#include "tests/support/bookfiles.h"
#include "tests/support/lines.h"
#include "tests/support/printed.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr const char* italian = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

// Plays the root line move by move, each one checked against the legal moves of its position,
// then takes it back. Returns the number of legal moves met in a row.
word playable_line() {
    // p ends one past the last move played: with three legal moves it stops at 4 and the result is
    // 3, while an illegal second move gives 1. A result equal to pv_length(1) therefore means the
    // whole line is playable.
    const word len = pv_length(1);
    word p = 1;
    for (; p <= len; ++p) {
        setply(p);
        const auto legal = lab::legal_moves();
        if (std::find(legal.begin(), legal.end(), pv(p, 1)) == legal.end()) break;
        // extrct returns the from square and leaves the target and type in mto and mtype, so it
        // has to run before the three are stored for this ply and the move is made.
        mfrom = extrct(pv(p, 1));
        pfrom(p) = mfrom;
        pto(p) = mto;
        ptype(p) = mtype;
        makemv();
    }
    // Moves come back in reverse order. The move globals still hold the last move extracted, so
    // each one is unpacked again before unmakemv().
    for (word q = p - 1; q >= 1; --q) {
        setply(q);
        mfrom = extrct(pv(q, 1));
        unmakemv();
    }
    setply(1);
    return p - 1;
}

// The position with the book off.
void ready(const char* fen, word colour) {
    lab::think_setup(fen, colour);
    // The negative margin is what keeps the book out, even for positions it might know.
    bookmargin = -1;
}

std::string think() { return testsupport::printed(driver); }

TEST(Driver, FixedDepthGivesALegalLineAndItsReport) {
    ready(italian, 1);
    statlvl = 3;  // every line of the search, none of the position messages
    sdepth = 3;
    // The hash is kept to show that the search took back every move it made.
    const std::uint64_t root = hash;
    const auto out = testsupport::lines_of(think());
    EXPECT_EQ(hash, root);
    const word len = pv_length(1);
    ASSERT_GE(len, 1);
    EXPECT_EQ(playable_line(), len);
    EXPECT_EQ(eval, value(1));
    EXPECT_EQ(depth, 3);
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0], std::string(17, ' ') + "time limit 0:30.");
    EXPECT_EQ(out[1], std::string(17, ' ') + "depth   time     eval  variation");
    // Progress lines: depth in columns 18-20, time in 25-29, score in 30-38, moves from 41;
    // continuation lines start in column 41 with no digit.
    std::vector<std::string> finished;
    // Skips the two heading lines and the closing statistics line, which is checked separately
    // below.
    for (std::size_t i = 2; i + 1 < out.size(); ++i) {
        const std::string& l = out[i];
        // The fixed-column reads below go up to index 40, so a shorter line has to end the test
        // here.
        ASSERT_GE(l.size(), 41u) << l;
        if (l[17] == ' ' && l[18] == ' ' && l[19] == ' ') {
            EXPECT_EQ(l.substr(0, 40), std::string(40, ' ')) << l;
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(l[40]))) << l;
            continue;
        }
        EXPECT_EQ(l.substr(0, 17), std::string(17, ' ')) << l;
        EXPECT_EQ(l.substr(24, 5), " 0:00") << l;
        EXPECT_NO_THROW(std::stod(l.substr(29, 9))) << l;
        // Columns count from 1 and indexes from 0, so the arrow stands in columns 21 and 22. Lines
        // carrying it are collected, and there must be exactly one for each depth up to sdepth, in
        // order.
        if (l.substr(20, 2) == "->") finished.push_back(l.substr(17, 3));
    }
    EXPECT_EQ(finished, (std::vector<std::string>{"  1", "  2", "  3"}));
    // The statistics line.
    const std::string& st = out.back();
    ASSERT_EQ(st.size(), 78u) << st;
    EXPECT_EQ(st.substr(0, 21), std::string(16, ' ') + "time:");
    EXPECT_EQ(st.substr(21, 5), " 0:00");
    EXPECT_EQ(st.substr(26, 5), " 0:00");
    EXPECT_EQ(std::stod(st.substr(32, 4)), 0.0);  // no clock time passed
    EXPECT_EQ(st.substr(36, 1), "p");
    EXPECT_EQ(st.substr(38, 6), "nodes:");
    EXPECT_EQ(std::stol(st.substr(44, 9)), nodestot);
    EXPECT_EQ(st.substr(54, 1), "h");
    EXPECT_EQ(st[58], '%');
    EXPECT_EQ(st[62], '%');
    EXPECT_EQ(st[66], '%');
    EXPECT_EQ(st.substr(74), " nps");
    EXPECT_GT(nodestot, 0);
}

TEST(Driver, OneLegalMoveIsPlayed) {
    // The rook on the b-file and the king on c7 cover b7 and b8.
    ready("K7/2k5/8/8/8/8/8/1r6 w - - 0 1", 1);  // only Ka7
    sdepth = 2;
    think();
    mfrom = extrct(pv(1, 1));
    EXPECT_EQ(mfrom, lab::square("a8", 1));
    EXPECT_EQ(mto, lab::square("a7", 1));
    EXPECT_GE(pv_length(1), 1);
}

TEST(Driver, NoLegalMoveLeavesAnEmptyLine) {
    for (const char* fen : {"k7/8/1Q6/8/8/8/8/7K b - - 0 1", "k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"}) {
        ready(fen, 2);  // stalemate, then mate
        sdepth = 2;
        think();
        // Both endings give length 0, so the length alone does not tell stalemate from mate.
        EXPECT_EQ(pv_length(1), 0) << fen;
    }
}

TEST(Driver, StatusLevelOneShowsOnlyTheProgressLines) {
    ready(italian, 1);
    statlvl = 1;
    sdepth = 2;
    const auto out = testsupport::lines_of(think());
    // Without this an empty output would pass the loop unchecked.
    ASSERT_FALSE(out.empty());
    for (const auto& l : out) {
        EXPECT_EQ(l.find("time limit"), std::string::npos);
        EXPECT_EQ(l.find("variation"), std::string::npos);
        EXPECT_EQ(l.find("nodes:"), std::string::npos);
    }
}

TEST(Driver, SimultaneousModeShowsNoTimeLimit) {
    ready(italian, 1);
    statlvl = 2;
    simulmode = 1;
    sdepth = 2;
    const auto out = testsupport::lines_of(think());
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], std::string(17, ' ') + "depth   time     eval  variation");
    EXPECT_NE(out.back().find("nodes:"), std::string::npos);
}

TEST(Driver, EasyMoveShowsInTheTimeLimitLine) {
    const char* fen = "3q2k1/5pp1/7p/8/8/8/5PPP/3R2K1 w - - 0 1";  // Rxd8+ wins the queen
    ready(fen, 1);
    statlvl = 2;
    sdepth = 1;
    auto out = testsupport::lines_of(think());
    EXPECT_EQ(easy, 0);  // far from the previous move's value
    EXPECT_EQ(out[0], std::string(17, ' ') + "time limit 0:30.");
    // Taken before ready() sets the position up again. Given back as prevval, it makes the
    // previous value equal to the score this position gets, which is the case the easy move needs.
    const word best = rootrec(root::dynamic_score, 1);
    ready(fen, 1);
    statlvl = 2;
    sdepth = 1;
    prevval = best;
    out = testsupport::lines_of(think());
    EXPECT_EQ(easy, 1);
    EXPECT_EQ(out[0], std::string(17, ' ') + "time limit 0:30 (easy move).");
}

TEST(Driver, TheGuiTargetReplacesTheMoveTarget) {
    ready(italian, 1);
    // The target is in hundredths of a second: 4500 is printed as 0:45.
    testhooks::set_time_override(4500, -1);
    statlvl = 2;
    sdepth = 1;
    const auto out = testsupport::lines_of(think());
    EXPECT_EQ(tlimit, 4500);
    EXPECT_EQ(out[0], std::string(17, ' ') + "time limit 0:45.");
}

TEST(Driver, AStoppedPonderingSearchShowsNoStatistics) {
    // The two passes differ only in ponmatch: at 0 the stopped search prints no statistics line,
    // at 1 it does.
    for (word match : {word{0}, word{1}}) {
        ready(italian, 1);
        statlvl = 2;
        pondering = 1;
        ponmatch = match;
        testhooks::set_poll_answer(2);
        const auto out = testsupport::lines_of(think());
        EXPECT_EQ(abortflg, 1);
        ASSERT_NE(pv(pvrow::depth_word, 1), 0);
        const bool stats = !out.empty() && out.back().find("nodes:") != std::string::npos;
        EXPECT_EQ(stats, match != 0) << "ponmatch " << match;
    }
}

// Stopped before any root move came back (the first one's captures alone take thousands of
// nodes here), the search still leaves a legal move to play.
TEST(Driver, ASearchStoppedAtOnceStillPlaysALegalMove) {
    // The last two rows repeat the two positions with the other colour, so the program's colour
    // there is not the side to move in the FEN.
    const struct {
        const char* fen;
        word colour;
    } cases[] = {{"8/PP3PP1/1b1q4/8/1kqn4/3BK3/2pp1pp1/nnn4B b - - 0 1", 2},
                 {"1NQ5/1rQ5/7n/1r1p1pP1/1p3Rn1/3K2k1/8/3R3R w - - 0 1", 1},
                 {"8/PP3PP1/1b1q4/8/1kqn4/3BK3/2pp1pp1/nnn4B b - - 0 1", 1},
                 {"1NQ5/1rQ5/7n/1r1p1pP1/1p3Rn1/3K2k1/8/3R3R w - - 0 1", 2}};
    for (const auto& c : cases) {
        ready(c.fen, c.colour);
        // Clears the root line so that a move left by an earlier search cannot pass for this
        // one's.
        for (long i = 1; i <= pvrow::words; ++i) pv(i, 1) = 0;
        testhooks::set_poll_answer(2);
        think();
        EXPECT_EQ(abortflg, 1);
        ASSERT_GE(pv_length(1), 1) << c.fen;
        const auto legal = lab::legal_moves();
        EXPECT_NE(std::find(legal.begin(), legal.end(), pv(1, 1)), legal.end()) << c.fen;
    }
}

// Units are reset on both sides of each test, so no book file stays open from one test to another,
// and the reset comes before dir is destroyed.
class DriverBook : public testing::Test {
protected:
    testsupport::temp_dir dir;
    void SetUp() override { reset_units(); }
    void TearDown() override { reset_units(); }
};

TEST_F(DriverBook, ABookMovePrintsTheBookLineAndNoStatistics) {
    lab::think_setup("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    // Book files of 2 records: the position after 1. e4 (black to move) in record 1.
    ply = 1;
    side = 1;
    sign = 1;
    word e4 = 0;
    // The packed move word is found by comparing squares, since the test needs exactly the word
    // that pv(1, 1) will hold.
    for (word mv : lab::legal_moves()) {
        mfrom = extrct(mv);
        if (mfrom == lab::square("e2", 1) && mto == lab::square("e4", 1)) e4 = mv;
    }
    ASSERT_NE(e4, 0);
    // The loop left the move globals on the last legal move, so e4 is unpacked again before it is
    // made.
    mfrom = extrct(e4);
    makemv();
    // Book keys are the low 40 bits of the hash, taken here with e4 on the board.
    const word key = static_cast<word>(hash & 0xFFFFFFFFFF);
    unmakemv();
    // Two records of 100 words leave one for each side to move. Any key modulo 1 is 0, so a
    // black-to-move position falls in record 1. Words 0 and 1 are the header, words 2 and 3 the
    // first real pair.
    std::vector<word> image(200, 0);
    image[0] = 2;
    image[2] = key;
    image[3] = 25;
    testsupport::open_book_files(image, image, image);
    statlvl = 9;
    mymoves = 0;
    bookleft = 0;
    const auto out = testsupport::lines_of(think());
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), e4);
    EXPECT_EQ(bookleft, 1);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], std::string(17, ' ') + "time limit 0:30.");
    EXPECT_EQ(out[1], std::string(17, ' ') + "depth   time     eval  variation");
    EXPECT_EQ(out[2].substr(0, 29), std::string(17, ' ') + "book    0:00");
    EXPECT_EQ(std::stod(out[2].substr(29, 9)), 0.025);  // below the draw band's 100: as it is
    EXPECT_EQ(out[2].substr(40, 2), "e4");
    // Six moves out of the book, it is not consulted (no file would be read).
    reset_units();
    mymoves = 7;
    bookleft = 1;
    sdepth = 1;
    statlvl = 0;
    think();
    EXPECT_EQ(inbook, 1);  // as it was
    // The depth matches sdepth, so this line came from a search and not from the book.
    EXPECT_EQ(pv(pvrow::depth_word, 1), 1);
}

}  // namespace
}  // namespace dv
