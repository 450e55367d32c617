#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/board/make_move.h"
#include "core/game/book.h"
#include "core/game/move_text.h"
#include "io/units.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "lab/think.h"
#include "tests/support/bookfiles.h"
#include "tests/support/printed.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr word keymask = 0xFFFFFFFFFF;
constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A book file image: n records of 50 (key, value) pairs, pair 1 of record 1 holding n.
struct bookimage {
    word n;
    std::vector<word> w;
    explicit bookimage(word records) : n(records), w(static_cast<std::size_t>(records * 100), 0) { w[0] = n; }

    // The next free pair of the position's home record.
    void put(word key, word value, bool whitetomove) {
        const word rec = (key & 0xFFFF) % (n / 2) + ((whitetomove ? 1 : 0) * n) / 2 + 1;
        putat(rec, key, value);
    }
    void putat(word rec, word key, word value) {
        std::size_t i = static_cast<std::size_t>((rec - 1) * 100);
        const std::size_t end = i + 100;
        while (i < end && (w[i] != 0 || w[i + 1] != 0)) i += 2;
        ASSERT_LT(i, end) << "record " << rec << " full";
        w[i] = key;
        w[i + 1] = value;
    }
};

class Book : public testing::Test {
protected:
    testsupport::temp_dir dir;

    void SetUp() override { reset_units(); }
    void TearDown() override { reset_units(); }

    // The program to move in fen; the root list is its legal moves in generation order.
    void position(const char* fen, word colour) {
        lab::think_setup(fen, colour);
        ASSERT_TRUE(lab::rootlist());
        tlimit = 3000;  // above the gate's ten seconds
        mymoves = 1;
        bookleft = 0;
    }

    // Book key of the position after the root move (and the reply, when given).
    static word keyafter(word move, word reply = 0) {
        ply = 1;
        side = 1;
        sign = 1;
        mfrom = extrct(move);
        makemv();
        word key = static_cast<word>(hash & keymask);
        if (reply != 0) {
            ply = 2;
            side = 2;
            sign = -1;
            castrt(4) = castrt(2);
            mfrom = extrct(reply);
            makemv();
            key = static_cast<word>(hash & keymask);
            unmakemv();
        }
        ply = 1;
        side = 1;
        sign = 1;
        mfrom = extrct(move);
        unmakemv();
        return key;
    }
    static word rootkey() { return static_cast<word>(hash & keymask); }

    // The root move from e.g. "e2" to "e4".
    static word move(const char* from, const char* to) {
        const word f = lab::square(from, mycolor);
        const word t = lab::square(to, mycolor);
        for (word k = 1; k <= lend(1); ++k) {
            word mv = mvlist(k);
            mfrom = extrct(mv);
            if (mfrom == f && mto == t) return mv;
        }
        ADD_FAILURE() << "no root move " << from << to;
        return 0;
    }

    // The opponent's reply after the root move, from the position after it.
    static word reply(word root, const char* from, const char* to) {
        ply = 1;
        side = 1;
        sign = 1;
        mfrom = extrct(root);
        makemv();
        ply = 2;
        side = 2;
        sign = -1;
        const auto replies = lab::legal_moves();
        word found = 0;
        for (word mv : replies) {
            mfrom = extrct(mv);
            if (mfrom == lab::square(from, mycolor) && mto == lab::square(to, mycolor)) found = mv;
        }
        ply = 1;
        side = 1;
        sign = 1;
        mfrom = extrct(root);
        unmakemv();
        EXPECT_NE(found, 0) << "no reply " << from << to;
        return found;
    }

    static void open_books(const bookimage& all, const bookimage& white, const bookimage& black) {
        testsupport::open_book_files(all.w, white.w, black.w);
    }
};

TEST_F(Book, NegativeMarginReadsNothing) {
    position(startfen, 1);
    bookmargin = -1;
    inbook = 1;
    book();  // no unit is open: any read would end the process
    EXPECT_EQ(inbook, 0);
}

TEST_F(Book, ChosenMoveWithItsPredictedReply) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    const word e5 = reply(e4, "e7", "e5");
    const word c5 = reply(e4, "c7", "c5");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), 40, false);
    white.put(keyafter(e4, c5), 40, true);  // the same sign as the move's value: no prediction
    white.put(keyafter(e4, e5), -40, true);
    open_books(all, white, black);
    const word before = rootkey();
    book();
    EXPECT_EQ(rootkey(), before);  // the root position again
    EXPECT_EQ(ply, 1);
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), e4);
    EXPECT_EQ(pv(2, 1), e5);
    EXPECT_EQ(pv(pvrow::length_word, 1), 2);
    EXPECT_EQ(pv(pvrow::depth_word, 1), 0);
    EXPECT_EQ(value(1), 40);
    EXPECT_EQ(evscore, 40);
    EXPECT_EQ(eval, 40);
    EXPECT_EQ(depth, 0);
}

TEST_F(Book, MoveIntoAPositionOf131072GetsNoPrediction) {
    position(startfen, 1);
    const word d4 = move("d2", "d4");
    const word d5 = reply(d4, "d7", "d5");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(d4), 131072, false);
    white.put(keyafter(d4, d5), -40, true);  // the book holds no -131072
    open_books(all, white, black);
    book();
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), d4);
    EXPECT_EQ(pv(pvrow::length_word, 1), 1);
}

TEST_F(Book, MarginKeepsTheCandidatesNearTheBest) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    const word d4 = move("d2", "d4");
    const word c4 = move("c2", "c4");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), 50, false);
    white.put(keyafter(d4), 40, false);
    white.put(keyafter(c4), -60, false);
    open_books(all, white, black);
    // The clock picks the ((t mod s) + 1)-th survivor in list order.
    struct {
        word margin, clock, chosen;
    } cases[] = {
        {0, 0, e4}, {0, 1, e4}, {0, 7, e4}, {100, 0, 0}, {100, 1, 0}, {200, 2, 0},
    };
    for (auto& c : cases) {
        testhooks::set_clock(c.clock);
        bookmargin = c.margin;
        book();
        ASSERT_EQ(inbook, 1);
        EXPECT_EQ(eval, 50);
        if (c.chosen != 0) {
            EXPECT_EQ(pv(1, 1), c.chosen) << "margin " << c.margin << " clock " << c.clock;
            continue;
        }
        // The survivors in root-list order.
        std::vector<word> kept;
        for (word k = 1; k <= lend(1); ++k) {
            const word mv = mvlist(k);
            if (mv == e4 || mv == d4 || (c.margin >= 110 && mv == c4)) kept.push_back(mv);
        }
        EXPECT_EQ(pv(1, 1), kept[static_cast<std::size_t>(c.clock % static_cast<word>(kept.size()))])
            << "margin " << c.margin << " clock " << c.clock;
    }
}

TEST_F(Book, EqualCandidatesAlternateWithTheClock) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    const word d4 = move("d2", "d4");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), 30, false);
    white.put(keyafter(d4), 30, false);
    open_books(all, white, black);
    bookmargin = 0;
    // An even clock takes the first of the two in list order, an odd one the second.
    word first = 0;
    for (word k = 1; k <= lend(1) && first == 0; ++k)
        if (mvlist(k) == e4 || mvlist(k) == d4) first = mvlist(k);
    testhooks::set_clock(100);
    book();
    EXPECT_EQ(pv(1, 1), first);
    testhooks::set_clock(101);
    book();
    EXPECT_EQ(pv(1, 1), first == e4 ? d4 : e4);
}

TEST_F(Book, WideMarginConsultsOnlyTheMainFile) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    const word d4 = move("d2", "d4");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), 10, false);
    all.put(keyafter(d4), 10, false);
    open_books(all, white, black);
    bookmargin = 500;
    book();
    EXPECT_EQ(pv(1, 1), e4);  // the colour file first
    bookmargin = 600;
    book();
    EXPECT_EQ(pv(1, 1), d4);  // only "book"
}

TEST_F(Book, TheColourFilesFollowTheProgramsColourAndFallBackOnTheMainFile) {
    // The program plays black after 1. e4: black's file, then "book".
    position("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 2);
    const word e5 = move("e7", "e5");
    const word c5 = move("c7", "c5");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e5), 10, true);
    black.put(keyafter(c5), 10, true);
    open_books(all, white, black);
    book();
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), c5);
    reset_units();
    bookimage emptyblack(20);
    all.put(keyafter(e5), 10, true);
    open_books(all, white, emptyblack);
    book();
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), e5);
}

TEST_F(Book, AfterANonBookMoveAShortThinkNeedsThePositionItself) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), 10, false);
    open_books(all, white, black);
    struct {
        word tlimit, bookleft;
        word found;
    } cases[] = {
        {1000, 0, 0},  // gated: the start position is not in the file
        {1001, 0, 1},  // more than ten seconds: no gate
        {1000, 1, 1},  // the previous move came from the book: no gate
    };
    for (auto& c : cases) {
        tlimit = c.tlimit;
        bookleft = c.bookleft;
        inbook = 1 - c.found;
        book();
        EXPECT_EQ(inbook, c.found) << "tlimit " << c.tlimit << " bookleft " << c.bookleft;
    }
    reset_units();
    white.put(rootkey(), 0, true);
    open_books(all, white, black);
    tlimit = 1000;
    bookleft = 0;
    book();
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), e4);
}

TEST_F(Book, TheStartPositionLivesInRecord2317OfAThreeThousandRecordFile) {
    position(startfen, 1);
    ASSERT_EQ(rootkey(), 0xF10279090C);
    const word e4 = move("e2", "e4");
    bookimage all(3000), white(3000), black(3000);
    all.put(keyafter(e4), 10, false);
    for (word j = 1; j <= 32; ++j) all.putat(2317, j, 0);  // 32 other positions first
    all.putat(2317, rootkey(), -50);                       // pair 33
    open_books(all, white, black);
    bookmargin = 600;
    tlimit = 1000;  // gated: the start position must be found
    book();
    EXPECT_EQ(inbook, 1);
    EXPECT_EQ(pv(1, 1), e4);
}

TEST_F(Book, NoLegalRootMoveNoBookMove) {
    position("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", 2);  // the program is mated
    ASSERT_EQ(lend(1), 0);
    bookmargin = 100;
    inbook = 1;
    book();  // no unit is open
    EXPECT_EQ(inbook, 0);
}

TEST_F(Book, TraceListsTheCandidates) {
    position(startfen, 1);
    const word e4 = move("e2", "e4");
    bookimage all(20), white(20), black(20);
    white.put(keyafter(e4), -12, false);
    open_books(all, white, black);
    trdepth = 1;
    const std::string out = testsupport::printed(book);
    EXPECT_EQ(out.substr(0, 12), "      -12  P");
}

}  // namespace
}  // namespace dv
