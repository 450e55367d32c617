#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "io/units.h"
#include "core/game/book.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/game/move_text.h"
#include "data/book_image.h"
#include "tests/support/bookfiles.h"
#include "tests/support/named_move.h"
#include "tests/support/search_root.h"
#include "tests/support/temp_dir.h"
#include "tests/support/think.h"

namespace dv {
namespace {

constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr word records = 3000;
constexpr word valuecap = 11964;

const std::vector<word>& image() {
    static const std::vector<word> w = testsupport::book_words(builtin_book_image());
    return w;
}

word pairword(word rec, word j, int which) { return image()[static_cast<std::size_t>((rec - 1) * 100 + 2 * (j - 1) + which)]; }

TEST(BookImage, EveryRecordKeepsTheFormatRules) {
    ASSERT_EQ(builtin_book_image().size(), static_cast<std::size_t>(records * 800));
    ASSERT_EQ(pairword(1, 1, 0), records);
    ASSERT_EQ(pairword(1, 1, 1), 0);
    word pairs = 0;
    std::set<std::pair<word, word>> seen;
    for (word rec = 1; rec <= records; ++rec) {
        const word white = rec > records / 2 ? 1 : 0;
        bool empty_met = false;
        for (word j = rec == 1 ? 2 : 1; j <= 50; ++j) {
            const word key = pairword(rec, j, 0);
            const word value = pairword(rec, j, 1);
            if (key == 0 && value == 0) {
                empty_met = true;
                continue;
            }
            ASSERT_FALSE(empty_met) << "record " << rec << ": a used pair after an unused one";
            ASSERT_GE(key, 0);
            ASSERT_LE(key, 0xFFFFFFFFFF);
            ASSERT_EQ((key & 0xFFFF) % (records / 2) + white * (records / 2) + 1, rec) << "a key outside its home record";
            ASSERT_TRUE(seen.insert({white, key}).second) << "record " << rec << ": a key twice for one side to move";
            ASSERT_LE(value < 0 ? -value : value, valuecap) << "record " << rec;
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 1000);  // the lines' positions, not a near-empty file
}

TEST(BookImage, TheStartPositionIsInItsHomeRecordValuedMinus50) {
    // Key 0xF10279090C, white to move: record (0x090C mod 1500) + 1500 + 1.
    const word rec = (0x090C % 1500) + 1500 + 1;
    ASSERT_EQ(rec, 2317);
    word found = 0;
    for (word j = 1; j <= 50; ++j)
        if (pairword(rec, j, 0) == 0xF10279090C) {
            ++found;
            EXPECT_EQ(pairword(rec, j, 1), -50);
        }
    EXPECT_EQ(found, 1);
}

// The moves the opening lines make first, or, after `first`, the replies of the lines that open
// with it, as texts.
std::set<std::string> line_moves(const std::string& first) {
    std::ifstream in(DV_OPENINGS_TXT);
    EXPECT_TRUE(in) << DV_OPENINGS_TXT;
    std::set<std::string> out;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream moves(text.substr(text.find(']') + 1));
        std::string m1, m2;
        moves >> m1 >> m2;
        if (first.empty()) out.insert(m1);
        else if (m1 == first && !m2.empty()) out.insert(m2);
    }
    return out;
}

struct linecase {
    const char* fen;
    word colour;
    const char* after;  // the line move that led here ("" at the start)
};

class BuiltinBook : public testing::TestWithParam<linecase> {
protected:
    testsupport::temp_dir dir;  // the book files are written here
    void TearDown() override { reset_units(); }
};

TEST_P(BuiltinBook, ChoosesAMoveOfTheOpeningLines) {
    const auto& c = GetParam();
    testsupport::think_setup(c.fen, c.colour);
    testsupport::open_book_files(image(), image(), image());
    std::set<word> allowed;
    for (const auto& text : line_moves(c.after)) {
        const word mv = testsupport::named_move(text);
        ASSERT_NE(mv, 0) << text;
        allowed.insert(mv);
    }
    ASSERT_FALSE(allowed.empty());
    ASSERT_TRUE(testsupport::rootlist());
    tlimit = 3000;
    book();
    ASSERT_EQ(inbook, 1);
    EXPECT_EQ(allowed.count(pv(1, 1)), 1u);
    EXPECT_LE(value(1) < 0 ? -value(1) : value(1), valuecap);
    EXPECT_GE(value(1), eval - bookmargin);  // within the margin of the best candidate
}

INSTANTIATE_TEST_SUITE_P(
    StartAndAfterE4, BuiltinBook,
    testing::Values(linecase{startfen, 1, ""},
                    linecase{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 2, "e4"}));

}  // namespace
}  // namespace dv
