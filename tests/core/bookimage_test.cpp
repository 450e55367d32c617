/*
 * Checks the built-in opening book at two levels. The first two tests read the raw words through
 * pairword() and hold them to the record format; the parameterised test writes the same words out
 * as book files and lets book() choose from them. The set-up there has a fixed order: position,
 * book files, root list, then one clock reading before each call. Results come back through engine
 * globals such as inbook, eval and pv.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/game/book.h"
#include "core/game/move_text.h"
#include "data/book_image.h"
#include "io/units.h"
#include "lab/named_move.h"
#include "lab/search_root.h"
#include "lab/think.h"
#include "tests/support/bookfiles.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr word records = 3000;
// Largest magnitude of an ordinary value; 131072 is the one value exempt from it and is counted
// apart.
constexpr word valuecap = 11964;

// The words are converted on the first call and kept, so the many pairword() calls share one
// vector.
const std::vector<word>& image() {
    static const std::vector<word> w = testsupport::book_words(builtin_book_image());
    return w;
}

// Record and pair numbers count from 1, and which is 0 for the key, 1 for the value. A record is
// 50 pairs, or 100 words: pair 33 of record 2317 has its key at index 231600 + 64 = 231664.
word pairword(word rec, word j, int which) {
    return image()[static_cast<std::size_t>((rec - 1) * 100 + 2 * (j - 1) + which)];
}

TEST(BookImage, EveryRecordKeepsTheFormatRulesAndTheImageItsFigures) {
    ASSERT_EQ(builtin_book_image().size(), static_cast<std::size_t>(records * 800));
    // Pair 1 of record 1 is a header holding the record count and 0, so the scan below starts that
    // record at pair 2.
    ASSERT_EQ(pairword(1, 1, 0), records);
    ASSERT_EQ(pairword(1, 1, 1), 0);
    word pairs = 1, preferred = 0, fewest = 50, most = 0;
    std::set<std::pair<word, word>> seen;
    for (word rec = 1; rec <= records; ++rec) {
        // Records 1 to 1500 hold positions with black to move, 1501 to 3000 those with white to
        // move.
        const word white = rec > records / 2 ? 1 : 0;
        word used = rec == 1 ? 1 : 0;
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
            // The low 16 bits of the key choose the record within its side's half, and the + 1
            // makes it count from 1.
            ASSERT_EQ((key & 0xFFFF) % (records / 2) + white * (records / 2) + 1, rec)
                << "a key outside its home record";
            // The side is part of the entry because the same key may occur once in each half.
            ASSERT_TRUE(seen.insert({white, key}).second) << "record " << rec << ": a key twice for one side to move";
            if (value == 131072) ++preferred;
            else ASSERT_LE(value < 0 ? -value : value, valuecap) << "record " << rec;
            ++used;
        }
        // The header is already in the initial 1 of pairs, so it is taken off here; fewest and
        // most do count it as a used pair of record 1.
        pairs += used - (rec == 1 ? 1 : 0);
        fewest = std::min(fewest, used);
        most = std::max(most, used);
    }
    EXPECT_EQ(pairs, 80887);
    EXPECT_EQ(fewest, 10);
    EXPECT_EQ(most, 47);
    EXPECT_EQ(preferred, 3027);
}

TEST(BookImage, TheStartPositionIsPair33OfItsHomeRecordValuedMinus50) {
    // Key 0xF10279090C, white to move: record (0x090C mod 1500) + 1500 + 1.
    const word rec = (0x090C % 1500) + 1500 + 1;
    // 0x090C is 2316, which leaves 816 modulo 1500; 816 + 1501 gives 2317.
    ASSERT_EQ(rec, 2317);
    EXPECT_EQ(pairword(rec, 33, 0), 0xF10279090C);
    EXPECT_EQ(pairword(rec, 33, 1), -50);
}

struct varietycase {
    const char* fen;
    word colour;                     // the program's: the side to move
    std::vector<const char*> moves;  // each among the book's candidates within the margin
};

class BuiltinBook : public testing::TestWithParam<varietycase> {
protected:
    testsupport::temp_dir dir;  // the book files are written here
    // Runs before the dir member is destroyed, so the units are reset while the directory still
    // exists.
    void TearDown() override {
        testhooks::set_clock(0);
        reset_units();
    }
};

// Every clock reading picks one of the s candidates left within the margin ((t mod s) + 1-th), so
// the readings 0..49 meet them all; a main move of theory is followed by its predicted reply.
TEST_P(BuiltinBook, KeepsTheMainMovesWithinTheMarginAndPredictsTheirReplies) {
    const auto& c = GetParam();
    lab::think_setup(c.fen, c.colour);
    // The set-up's reset closes every unit: the book files are opened after it.
    testsupport::open_book_files(image(), image(), image());
    ASSERT_TRUE(lab::rootlist());
    tlimit = 3000;
    std::set<word> chosen;
    // With 7 candidates, reading 9 picks number (9 mod 7) + 1 = 3. Fifty readings reach every
    // candidate as long as there are at most 50.
    for (word t = 0; t < 50; ++t) {
        testhooks::set_clock(t);
        book();
        ASSERT_EQ(inbook, 1);
        ASSERT_EQ(bookmargin, 100);
        EXPECT_GE(value(1), eval - bookmargin);
        EXPECT_EQ(pv(pvrow::length_word, 1), 2) << "no reply predicted at clock " << t;
        chosen.insert(pv(1, 1));
    }
    // Only the listed moves are required; the book may choose others as well.
    for (const char* text : c.moves) {
        const word mv = lab::named_move(text);
        ASSERT_NE(mv, 0) << text;
        EXPECT_EQ(chosen.count(mv), 1u) << text << " is not a book move within the margin";
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainLines, BuiltinBook,
    testing::Values(varietycase{startfen, 1, {"e4", "d4", "c4", "Nf3"}},
                    varietycase{
                        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 2, {"e5", "c5", "e6", "c6"}},
                    varietycase{"rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1", 2, {"d5", "Nf6"}},
                    varietycase{"rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 2", 1, {"c4"}},
                    varietycase{"rnbqkb1r/pppppppp/5n2/8/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 1 2", 1, {"c4"}},
                    varietycase{"rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq - 0 1", 2, {"e5", "c5", "Nf6"}}));

}  // namespace
}  // namespace dv
