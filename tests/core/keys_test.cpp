/*
 * Checks the piece-square key table and the square masks against fixed values and against rules
 * that tie them together. start_position prepares the shared areas that the table and mask tests
 * read: it resets the engine, sets the program's colour, builds the keys with initkey and fills
 * the board. The colour is set before initkey because the start position must get one placement
 * key on either board, although piece codes are signed from the program's side.
 */
#include <gtest/gtest.h>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/engreset.h"
#include "io/units.h"

namespace dv {
namespace {

constexpr std::uint64_t all_ones = ~std::uint64_t{0};

// Sets up the areas for a program of the given colour and places the start position on the board.
void start_position(word colour) {
    engreset();
    reset_io();
    mycolor = colour;
    initkey();
    const word back[8] = {4, 2, 3, 6, 5, 3, 2, 4};  // h1..a1 as seen from the program's side
    for (long c = 2; c <= 9; ++c) {
        for (long r = 2; r <= 9; ++r) board(10 * r + c) = 0;
        // With the program white, column 2 is the h-file; the king stands on e1 = 25.
        word piece = back[c - 2];
        if (colour == 2 && (piece == 5 || piece == 6)) piece = 11 - piece;  // queen and king swap files
        board(20 + c) = piece;
        board(30 + c) = 1;
        board(80 + c) = -1;
        board(90 + c) = -piece;
    }
}

std::uint64_t placement_key(bool pawns_only) {
    std::uint64_t k = 0;
    for (long s = 22; s <= 99; ++s) {
        const word c = board(s);
        if (c == 99 || (pawns_only && c != 1 && c != -1)) continue;
        // Empty squares have code 0, whose key is 0, so they leave the XOR unchanged.
        k ^= keytab(s, c);
    }
    return k;
}

TEST(Keys, FirstKeysWithTheProgramWhite) {
    start_position(1);
    EXPECT_EQ(keytab(1, -6), 0x049EF78819B9B484ULL);
    EXPECT_EQ(keytab(2, -6), 0x2288DCBD855DEE84ULL);
}

TEST(Keys, StartPositionKeysDoNotDependOnTheColour) {
    for (word colour : {1, 2}) {
        start_position(colour);
        EXPECT_EQ(placement_key(false), 0x0E4EBDF10279090CULL) << "colour " << colour;
        EXPECT_EQ(placement_key(false) & 0xFFFFFFFFFFULL, 0xF10279090CULL);
        EXPECT_EQ(placement_key(true), 0x75E4FA5C0B195464ULL) << "colour " << colour;
        for (long s = 1; s <= 100; ++s) EXPECT_EQ(keytab(s, 0), 0u);
    }
}

TEST(Keys, GeneratorStateAdvancesOnlyDuringInitkey) {
    start_position(1);
    const std::uint64_t after = xseed;
    gamreset();
    for (int i = 0; i < 4800; ++i) xrand();
    EXPECT_EQ(xseed, after);
}

TEST(SquareMasks, BitsOfRealAndOffBoardSquares) {
    start_position(1);
    // Bits run down from 63 along a row, then row by row: square 10 * r + c has bit 63 - 8 * (r -
    // 2) - (c - 2), so 32 gives 55 and 99 gives 0.
    EXPECT_EQ(bitsq(22), std::uint64_t{1} << 63);
    EXPECT_EQ(bitsq(29), std::uint64_t{1} << 56);
    EXPECT_EQ(bitsq(32), std::uint64_t{1} << 55);
    EXPECT_EQ(bitsq(99), 1u);
    for (long s : {1, 10, 11, 20, 21, 30, 31, 40, 50, 60, 70, 80, 90, 100}) {
        EXPECT_EQ(bitsq(s), 0u) << s;
        EXPECT_EQ(nbitsq(s), all_ones) << s;
    }
}

TEST(SquareMasks, BlockerMaskCases) {
    start_position(1);
    std::uint64_t between = 0;
    for (long s = 23; s <= 28; ++s) between |= bitsq(s);
    struct Case {
        long s, t, c;
        std::uint64_t mask;
    };
    // A mask of 0 means the piece reaches the target with no square between; all ones means it
    // cannot reach it. Pawns count by their captures: 32 to 43 gives 0, the push to 42 all ones.
    const Case cases[] = {
        {22, 29, 4, between}, {22, 33, 4, all_ones}, {32, 43, 1, 0},        {32, 42, 1, all_ones},
        {43, 32, -1, 0},      {22, 23, 4, 0},        {22, 33, 3, 0},        {55, 76, 2, 0},
        {55, 66, 6, 0},       {55, 77, 6, all_ones}, {55, 55, 5, all_ones}, {55, 66, 0, all_ones},
    };
    for (const Case& k : cases) EXPECT_EQ(blkmsk(k.s, k.t, k.c), k.mask) << k.s << "->" << k.t << " c" << k.c;
}

TEST(SquareMasks, QueenIsBishopAndRookOverAllSquares) {
    start_position(2);
    // Code 5 is compared with 3 and 4, -5 with -3 and -4. A line that does not fit yields all
    // ones, which drops out of the AND.
    for (long s = 1; s <= 100; ++s)
        for (long t = 1; t <= 100; ++t)
            for (long c : {5, -5})
                ASSERT_EQ(blkmsk(s, t, c), blkmsk(s, t, c - 2 * (c > 0 ? 1 : -1)) & blkmsk(s, t, c > 0 ? 4 : -4));
}

TEST(Keys, BitmrgMergesUnderTheMask) {
    // The first word supplies the bits set in the mask, the second the rest: 0xF000 from a and
    // 0x00FF from b.
    std::uint64_t a = 0xF0F0, b = 0x0FFF, m = 0xFF00;
    EXPECT_EQ(bitmrg(a, b, m), 0xF0FFu);
}

}  // namespace
}  // namespace dv
