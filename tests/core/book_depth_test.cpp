#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/game/book.h"
#include "data/book_image.h"
#include "io/units.h"
#include "lab/book_position.h"
#include "lab/search_root.h"
#include "tests/support/bookfiles.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

constexpr int longest = 80;  // plies; a walk this long never leaves the book

class BookDepth : public testing::Test {
protected:
    testsupport::temp_dir dir;  // the book files are written here
    void SetUp() override {
        const auto w = testsupport::book_words(builtin_book_image());
        testsupport::open_book_files(w, w, w);
    }
    void TearDown() override {
        testhooks::set_clock(0);
        reset_units();
    }

    // The side to move in fen as the program, its previous move from the book (no gate).
    static void ready(const std::string& fen) {
        lab::mover_setup(fen);
        testsupport::open_book_units();  // the set-up's reset closed them
        ASSERT_TRUE(lab::rootlist());
        tlimit = 3000;
        mymoves = bookleft = 5;
    }

    // Plies from the start when `book` first finds no move in a game that follows the book: the
    // program (of the colour) takes the clock's choice among the candidates within the margin; the
    // opponent answers with the predicted reply when `predicted` and one was predicted, otherwise
    // with the book's choice for its own side at the same clock.
    static int leaves(word colour, word clock, bool predicted) {
        std::string fen = lab::startfen;
        word expected = 0;  // book key after the predicted reply
        for (int plies = 0; plies < longest; ++plies) {
            const bool program = lab::whitetomove(fen) == (colour == 1 ? 1 : 0);
            ready(fen);
            word mv = 0;
            if (!program && expected != 0) {
                for (word k = 1; k <= lend(1) && mv == 0; ++k)
                    if (lab::key_after(mvlist(k)) == expected) mv = mvlist(k);
                EXPECT_NE(mv, 0) << "the predicted reply is not legal at ply " << plies;
            } else {
                testhooks::set_clock(clock);
                book();
                if (inbook == 0) return plies;
                mv = pv(1, 1);
                expected = program && predicted && pv(pvrow::length_word, 1) == 2 ? lab::key_after(mv, pv(2, 1)) : 0;
            }
            if (mv == 0) return -1;
            fen = lab::fen_after(mv);
        }
        return longest;
    }
};

// Walks for both colours, every clock reading 0..49 (which meets every choice among up to 50
// candidates) and both kinds of opponent. Most lines leave the book in the middle game's first
// moves and none later; a quarter still leave earlier (after moves into positions that transpose).
TEST_F(BookDepth, MostLinesLeaveTheBookTwelveToTwentyFourPliesDeep) {
    std::vector<int> depths;
    std::map<int, int> spread;
    for (word colour = 1; colour <= 2; ++colour)
        for (bool predicted : {true, false})
            for (word clock = 0; clock < 50; ++clock) {
                const int d = leaves(colour, clock, predicted);
                depths.push_back(d);
                ++spread[d];
            }
    for (const auto& [d, n] : spread) std::printf("left the book at ply %2d: %3d walks\n", d, n);
    std::sort(depths.begin(), depths.end());
    const int median = depths[depths.size() / 2];
    std::printf("median %d of %zu walks\n", median, depths.size());
    EXPECT_GE(median, 12);
    EXPECT_LE(depths.back(), 24);
    const auto deep = std::count_if(depths.begin(), depths.end(), [](int d) { return d >= 12; });
    EXPECT_GE(4 * deep, 3 * static_cast<long>(depths.size()))
        << deep << " walks of " << depths.size() << " reach ply 12";
}

}  // namespace
}  // namespace dv
