/*
 * Checks the state cominit() leaves in the shared engine area, and the packing of text into words.
 */
#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/areas/pv_row.h"
#include "io/word.h"

namespace dv {
namespace {

TEST(Engcom, InitialImage) {
    // Dirtied first, so the zero below has to come from cominit().
    engcom.posblk.mscore = 77;
    cominit();
    EXPECT_EQ(mscore, 0);
    for (long s = 1; s <= 120; ++s) EXPECT_EQ(board(s), 99);
    EXPECT_EQ(nodeint, 1500);
    EXPECT_EQ(nodechk, 1500);
    for (long c = 1; c <= 10; ++c) {
        EXPECT_EQ(pffirst1(c), 100);
        EXPECT_EQ(pffirst2(c), 100);
        EXPECT_EQ(pflast1(c), 0);
    }
    EXPECT_EQ(ply, 1);
    EXPECT_EQ(pid, 1);
    EXPECT_EQ(value(-1), 0);
    EXPECT_EQ(pv(pvrow::depth_word, 50), 0);
}

TEST(Wordpk, PacksAndPads) {
    EXPECT_EQ(wordpk("abc", 3), wordpk("abc     ", 8));
    EXPECT_EQ(wordstext(&movetext(1), 0), "");
    // A word holds eight characters; the rest are dropped.
    const word w = wordpk("abcdefghijkl", 12);
    EXPECT_EQ(w, wordpk("abcdefgh", 8));
    EXPECT_EQ(wordchar(w), 'a');
    // The first character sits in the lowest byte, with blanks (0x20) above.
    EXPECT_EQ(static_cast<std::uint64_t>(wordpk("ab", 2)), 0x2020202020206261ULL);
}

TEST(Wordpk, TextAndWordsRoundTrip) {
    textwords("e2-e4", movetext.at(1), 8);
    EXPECT_EQ(wordstext(movetext.at(1), 8), "e2-e4   ");
    // One character per word here: five of text, then blanks from word 6.
    EXPECT_EQ(movetext(6), charword(' '));
}

}  // namespace
}  // namespace dv
