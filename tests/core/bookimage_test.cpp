#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "console/units.h"
#include "core/book.h"
#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/gamcom.h"
#include "core/makemove.h"
#include "core/movetext.h"
#include "data/book_image.h"
#include "tests/support/bookfiles.h"
#include "tests/support/search_root.h"
#include "tests/support/temp_dir.h"
#include "tests/support/think.h"

namespace dv {
namespace {

constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

const std::vector<word>& image() {
    static const std::vector<word> w = testsupport::book_words(builtin_book_image());
    return w;
}

word pairword(word rec, word j, int which) { return image()[static_cast<std::size_t>((rec - 1) * 100 + 2 * (j - 1) + which)]; }

TEST(BookImage, FormatAndFigures) {
    ASSERT_EQ(builtin_book_image().size(), 2400000u);
    ASSERT_EQ(pairword(1, 1, 0), 3000);
    ASSERT_EQ(pairword(1, 1, 1), 0);
    word pairs = 0, fewest = 50, most = 0, preferred = 0;
    std::set<std::pair<word, word>> seen;
    for (word rec = 1; rec <= 3000; ++rec) {
        const word white = rec > 1500 ? 1 : 0;
        word n = 0;
        bool empty_met = false;
        for (word j = rec == 1 ? 2 : 1; j <= 50; ++j) {
            const word key = pairword(rec, j, 0);
            const word value = pairword(rec, j, 1);
            if (key == 0 && value == 0) {
                empty_met = true;
                continue;
            }
            ASSERT_FALSE(empty_met) << "record " << rec << ": used pairs follow an unused one";
            ASSERT_GE(key, 0);
            ASSERT_LE(key, 0xFFFFFFFFFF);
            ASSERT_EQ((key & 0xFFFF) % 1500 + white * 1500 + 1, rec) << "a key outside its home record";
            ASSERT_TRUE(seen.insert({white, key}).second) << "a position twice";
            if (value == 131072) ++preferred;
            else ASSERT_LE(value < 0 ? -value : value, 11964) << "record " << rec;
            ++n;
        }
        pairs += n;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_EQ(pairs, 80887);
    EXPECT_EQ(fewest, 10);
    EXPECT_EQ(most, 47);
    EXPECT_EQ(preferred, 3027);
    // The start position, white to move: record (2316 mod 1500) + 1500 + 1, pair 33.
    EXPECT_EQ(pairword(2317, 33, 0), 0xF10279090C);
    EXPECT_EQ(pairword(2317, 33, 1), -50);
}

class BuiltinBook : public testing::Test {
protected:
    testsupport::temp_dir dir;
    void SetUp() override {
        reset_units();
        testsupport::open_book_files(image(), image(), image());
    }
    void TearDown() override { reset_units(); }

    static void root(const char* fen, word colour) {
        testsupport::think_setup(fen, colour);
        ASSERT_TRUE(testsupport::rootlist());
        tlimit = 3000;
    }
};

TEST_F(BuiltinBook, PlaysALineMoveFromTheStartWithEitherColour) {
    root(startfen, 1);
    book();
    ASSERT_EQ(inbook, 1);
    EXPECT_EQ(value(1), 131072);
    EXPECT_EQ(pv(51, 1), 1);  // no reply is predicted after a line move
    // Black answers 1. e4 from the book too.
    root("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 2);
    book();
    ASSERT_EQ(inbook, 1);
    EXPECT_EQ(value(1), 131072);
}

TEST_F(BuiltinBook, EveryMoveFromTheStartIsScored) {
    root(startfen, 1);
    word found = 0;
    for (word k = 1; k <= lend(1); ++k) {
        mfrom = extrct(mvlist(k));
        ply = side = sign = 1;
        makemv();
        const word key = static_cast<word>(hash & 0xFFFFFFFFFF);
        unmakemv();
        const word rec = (key & 0xFFFF) % 1500 + 1;  // black to move
        for (word j = 1; j <= 50; ++j)
            if (pairword(rec, j, 0) == key) ++found;
    }
    EXPECT_EQ(found, lend(1));  // all twenty, scored
}

}  // namespace
}  // namespace dv
