/*
 * Checks how a ply is classed from the bounds of its path, which ply split picks and how an idle
 * processor is attached to it, and what is copied between a processor's tree and a split block.
 * The tests work on global search areas, so each starts from a fresh search, by path or directly,
 * and lays its own values over that state. The copy tests save, overwrite the processor's areas
 * and load again, so a word that was not carried over shows by its value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/search/blockcopy.h"
#include "core/search/nodetyp.h"
#include "core/search/split.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace dv {
namespace {

constexpr word low = -100, high = 100;

// A path down to ply p whose bounds are all still the root window's.
void path(word p, word limit) {
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    lab::fresh_search();
    // A failed ASSERT returns from path alone, so the calling test would go on with bounds that
    // were not set.
    ASSERT_TRUE(lab::rootlist());
    window(1) = low;
    window(2) = high;
    // Odd plies take the low end and even plies the high end. The comparison is != 0 because -1 %
    // 2 is -1 in C++, so comparing with 1 would give ply -1 the wrong bound.
    for (word k = -1; k <= p; ++k) value(k) = k % 2 != 0 ? low : high;
    ply = p;
    plylim = limit;
}

struct typecase {
    word ply, k, v1, v2, v3, type;
};

TEST(Nodetyp, BoundsAgainstTheWindow) {
    const typecase cases[] = {
        {3, 3, low, high, low, 1},                            // every bound still the window's
        {1, 1, 50, high, low, 3},                             // the root's bound improved
        {3, 2, 50, high, low, 2},                             // the program's improved, the opponent's not
        {3, 2, low, 20, low, 3},                              // the opponent's improved
        {3, 3, low, 20, low, 2},   {3, 5, low, high, 30, 3},  // beyond the path: the deepest bounds count
        {1, 2, low, 20, low, 1},                              // one ply: the opponent's bound is the window's
    };
    for (const auto& c : cases) {
        path(c.ply, 6);
        value(1) = c.v1;
        value(2) = c.v2;
        value(3) = c.v3;
        EXPECT_EQ(nodetyp(c.k), c.type) << "ply " << c.ply << " k " << c.k;
    }
}

struct choicecase {
    const char* what;
    word ply, plylim, v1, v2, split_ply;  // 0: no ply qualifies
};

// Processor 2 idle (not started: split only reads its words).
TEST(SplitChoice, PlyAndAttachment) {
    const choicecase cases[] = {
        {"a first-type node at the limit", 4, 4, low, high, 4},
        {"the shallowest third-type ply", 4, 6, low, 50, 2},
        {"first-type nodes all the way down give no ply", 3, 6, low, high, 0},
        {"never the root: the type passes down the alternation", 3, 6, 50, high, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        path(c.ply, c.plylim);
        value(1) = c.v1;
        value(2) = c.v2;
        nproc = ntasks = 2;
        pidbusy(1) = 1;  // the processor that splits
        idlecnt = 1;
        helpreq(1) = 1;
        const auto board_before = board.ref();
        split();
        EXPECT_EQ(helpreq(1), 0);
        if (c.split_ply == 0) {
            EXPECT_EQ(helpreq(2), 1);  // passed on
            // nsplits stands at 1 although no block is in use: it does not count blocks handed
            // out.
            EXPECT_EQ(nsplits, 1);
            EXPECT_EQ(blkuse(1), 0);
            EXPECT_EQ(pidbusy(2), 0);
            continue;
        }
        const word s = c.split_ply;
        EXPECT_EQ(blkuse(1), 1);
        EXPECT_EQ(blkspl(1), s);
        EXPECT_EQ(blkproc(1), 2);
        EXPECT_EQ(blkstate(1), block_filled);
        EXPECT_EQ(plyblk(s, 1), 1);
        EXPECT_EQ(plyblk(s, 2), 1);
        EXPECT_EQ(splitply(1), s);
        EXPECT_EQ(splitply(2), s);
        EXPECT_EQ(pidblk(2), 1);
        EXPECT_EQ(pidbusy(2), 2);
        EXPECT_EQ(idlecnt, 0);
        EXPECT_EQ(plysplt(s), 1);
        EXPECT_EQ(plyasgn(s), 1);
        // The block holds the position at the end of the path, not at the split ply: in the second
        // case ply is 4 while blkspl is 2.
        EXPECT_EQ(splitblk(1).posblk.ply, c.ply);
        EXPECT_EQ(std::memcmp(&splitblk(1).posblk.board, &board_before, sizeof board_before), 0);
    }
}

// Every word of a tree numbered, so a word copied from the wrong place shows.
engcom_t numbered(word base) {
    engcom_t e;
    word w[sizeof(engcom_t) / sizeof(word)];
    // Word i holds base + i, so trees numbered from 1 and from 1000000 share no value as long as a
    // tree has fewer than 999999 words.
    for (std::size_t i = 0; i < std::size(w); ++i) w[i] = base + static_cast<word>(i);
    std::memcpy(&e, w, sizeof w);
    return e;
}

TEST(BlockCopy, TheTreeUpToItsPlyAndNothingOfTheProcessor) {
    lab::fresh_search();
    engcom_t tree = numbered(1);
    tree.posblk.ply = 5;
    tree.posblk.hlen = 3;
    // Ply 4's list ends beyond ply 5's, so a copy that stopped at lend of the current ply would
    // lose moves 251 to 300.
    tree.plystack.lend(4) = 300;
    tree.plystack.lend(5) = 250;
    engcom = tree;
    copyto(3);
    const engcom_t other = numbered(1000000);
    engcom = other;
    copyfr(3);
    EXPECT_EQ(std::memcmp(&engcom.posblk, &tree.posblk, sizeof tree.posblk), 0);
    EXPECT_EQ(std::memcmp(&engcom.treevars, &other.treevars, sizeof other.treevars), 0);
    const auto& ps = engcom.plystack;
    const auto& p2 = engcom.plystack2;
    for (word k = 1; k <= 6; ++k) {
        const bool copied = k <= 5;
        const engcom_t& from = copied ? tree : other;
        EXPECT_EQ(ps.legal(k), from.plystack.legal(k)) << k;
        EXPECT_EQ(ps.pfsave(k, 6), from.plystack.pfsave(k, 6)) << k;
        EXPECT_EQ(ps.keysave(k), from.plystack.keysave(k)) << k;
        EXPECT_EQ(ps.lpsave(k), from.plystack.lpsave(k)) << k;
        EXPECT_EQ(p2.hexact(k), from.plystack2.hexact(k)) << k;
        EXPECT_EQ(engcom.pvtab.pv(pvrow::depth_word, k), from.pvtab.pv(pvrow::depth_word, k)) << k;
    }
    EXPECT_EQ(p2.value(-1), tree.plystack2.value(-1));
    EXPECT_EQ(p2.value(0), tree.plystack2.value(0));
    // castrt is copied two entries past the ply, 5 + 2 = 7, and replist as far as hlen + ply, 3 +
    // 5 = 8; the entry after each must stay the processor's own.
    EXPECT_EQ(ps.castrt(7), tree.plystack.castrt(7));
    EXPECT_EQ(ps.castrt(8), other.plystack.castrt(8));
    EXPECT_EQ(engcom.replist.replist(8), tree.replist.replist(8));
    EXPECT_EQ(engcom.replist.replist(9), other.replist.replist(9));
    EXPECT_EQ(engcom.mvarea.mvlist(300), tree.mvarea.mvlist(300));
    EXPECT_EQ(engcom.mvarea.mvlist(301), other.mvarea.mvlist(301));
    // engcom is global and still holds numbered words, which must not reach the next test.
    lab::fresh_search();
    cominit();
}

TEST(BlockCopy, SharedSelectionOfTheSplitPly) {
    path(3, 6);
    pidblk(1) = 2;
    lstart(3) = 40;
    lend(3) = 45;
    for (word i = 40; i <= 45; ++i) mvlist(i) = i;
    phase(3) = 4;
    listix(3) = 41;
    selsave();
    mvlist(42) = 0;  // tried
    listix(3) = 43;
    // This save must replace the first one: the load has to give listix 43, not 41, and the zero
    // at 42.
    selsave();
    mvlist.fill(7);
    listix(3) = 0;
    selload();
    EXPECT_EQ(listix(3), 43);
    EXPECT_EQ(phase(3), 4);
    EXPECT_EQ(mvlist(42), 0);
    EXPECT_EQ(mvlist(45), 45);
    EXPECT_EQ(mvlist(46), 7);  // the ply's stretch only
    // A ply whose moves are not generated yet has no list to share.
    ply = 4;
    // With both ends zero selsave must leave the block alone; its thrash of 9 differs from the
    // processor's 5, so a value carried over would show.
    lstart(4) = lend(4) = 0;
    thrash = 5;
    splitblk(2).mvarea.thrash = 9;
    selsave();
    EXPECT_EQ(splitblk(2).mvarea.thrash, 9);
}

}  // namespace
}  // namespace dv
