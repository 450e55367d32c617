/*
 * Checks how htgeom lays out tree, king and pawn areas one after another in the single htable
 * array, and which words htclear and htage touch. The sizes, masks and offsets are globals, so
 * each test sets a geometry before it reads them. Tree offsets are added to an index that starts
 * at 1.
 */
#include <gtest/gtest.h>

#include "core/tables/htable.h"

namespace dv {
namespace {

class Geometry : public ::testing::Test {
protected:
    void SetUp() override {
        ctlreset();
        gamreset();
    }
};

TEST_F(Geometry, DefaultsGiveTheDocumentedOffsets) {
    ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
    EXPECT_EQ(htsize, 262144);
    EXPECT_EQ(htmask, 262143);
    // A tree area is 7168 words longer than htsize: 262144 + 7168 = 269312, and the side-2 A area
    // lies twice that far in, at 538624.
    EXPECT_EQ(htoffb, 269312);
    EXPECT_EQ(htoff2, 538624);
    EXPECT_EQ(ksize, 32768);
    EXPECT_EQ(kmask, 32767);
    EXPECT_EQ(koff1, 807937);
    EXPECT_EQ(koff2, 840705);
    EXPECT_EQ(psize, 65536);
    EXPECT_EQ(pmask, 65535);
    EXPECT_EQ(poffa, 873474);
    EXPECT_EQ(poffb, 939010);
    EXPECT_EQ(htextent(htsize, psize, ksize), 971777);
}

TEST_F(Geometry, AreasFollowEachOtherForOtherSizes) {
    struct Case {
        word e, f, g;
    };
    for (const Case c : {Case{1 << 17, 1 << 14, 1 << 13}, Case{1 << 18, 1 << 15, 1 << 15}, Case{2, 2, 2},
                         Case{1 << 10, 1 << 18, 1 << 16}}) {
        ASSERT_TRUE(htgeom(c.e, c.f, c.g)) << c.e << "," << c.f << "," << c.g;
        EXPECT_EQ(htmask, c.e - 1);
        EXPECT_EQ(pmask, c.f - 1);
        EXPECT_EQ(kmask, c.g - 1);
        EXPECT_EQ(htoffb, c.e + 7168);          // the B area follows the side-1 A area
        EXPECT_EQ(htoff2, 2 * htoffb);          // the side-2 A area follows the B area
        EXPECT_EQ(koff1, htoff2 + htoffb + 1);  // the king areas follow the side-2 A area
        EXPECT_EQ(koff2, koff1 + c.g);
        EXPECT_EQ(poffa, koff2 + c.g + 1);  // one word between king and pawn areas
        EXPECT_EQ(poffb, poffa + c.f);
        EXPECT_EQ(htextent(c.e, c.f, c.g), poffb + c.f / 2 - 1);
    }
}

TEST_F(Geometry, SizesThatCannotWorkAreRefusedAndChangeNothing) {
    ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
    struct Case {
        word e, f, g;
    };
    // By the extent formula above, the second case would end at word 1823745. A size of 1 is
    // refused although 2 is accepted, and 3 is no power of two. The checks below rely on the
    // defaults set just before.
    for (const Case c :
         {Case{1 << 20, pdefault, kdefault}, Case{1 << 19, 1 << 16, 1 << 16}, Case{htdefault, 1, kdefault},
          Case{0, pdefault, kdefault}, Case{htdefault, pdefault, 3}, Case{-4, pdefault, kdefault}}) {
        EXPECT_FALSE(htgeom(c.e, c.f, c.g)) << c.e << "," << c.f << "," << c.g;
        EXPECT_EQ(htsize, htdefault);
        EXPECT_EQ(psize, pdefault);
        EXPECT_EQ(ksize, kdefault);
        EXPECT_EQ(poffb, 939010);
    }
}

TEST_F(Geometry, ClearZeroesExactlyTheWordsInUse) {
    // The smaller geometry comes second, so its guard word at last + 1 lies inside the area the
    // first pass cleared. A clear that still used the old extent would wipe it.
    for (word e : {word{1} << 18, word{1} << 16}) {
        ASSERT_TRUE(htgeom(e, e >> 2, e >> 3));
        const word last = poffb + psize / 2 - 1;
        for (word i = 1; i <= last + 1; ++i) htable(i) = 0x5555;
        htclear();
        EXPECT_EQ(htable(1), 0u);
        EXPECT_EQ(htable(last), 0u) << "the last pawn B word";
        word nonzero = 0;
        for (word i = 1; i <= last; ++i) nonzero += htable(i) != 0;
        EXPECT_EQ(nonzero, 0);
        EXPECT_EQ(htable(last + 1), 0x5555u) << "beyond the tables";
        htable(last + 1) = 0;
    }
}

TEST_F(Geometry, AgeingMarksEveryTreeWordAOfBothSidesOnly) {
    ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
    htclear();
    const std::uint64_t aged = std::uint64_t{1} << 63;
    // The extra 7168 words are aged too, so the counts below must equal last, not htsize.
    const word last = htsize + 7168;
    htable(5) = 0x1234;
    htage();
    EXPECT_EQ(htable(5), 0x1234u | aged);
    word side1 = 0, side2 = 0, bwords = 0, others = 0;
    for (word i = 1; i <= last; ++i) {
        side1 += (htable(i) & aged) != 0;
        bwords += htable(i + htoffb) != 0;
        side2 += (htable(i + htoff2) & aged) != 0;
    }
    // The side-2 A area ends just before koff1, so this loop covers the remaining words up to the
    // end of the pawn B area.
    for (word i = koff1; i <= poffb + psize / 2 - 1; ++i) others += htable(i) != 0;
    EXPECT_EQ(side1, last);
    EXPECT_EQ(side2, last);
    EXPECT_EQ(bwords, 0);
    EXPECT_EQ(others, 0);
    htclear();
}

}  // namespace
}  // namespace dv
