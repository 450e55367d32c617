/*
 * Pins the names and starting values of the score parameters and the fixed square tables of the
 * evaluation. Samples show which entry changed, while the checksum and the sum cover entries no
 * sample names. The tables are shared state, so the tests that read them run the resets first.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/areas/ctlcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/scoreprm.h"

namespace dv {
namespace {

TEST(Scoreprm, NamesAreFortyCharactersExceptTheUnnamedTail) {
    for (word i = 1; i <= 138; ++i) EXPECT_EQ(scorename(i).size(), 40u) << i;
    for (word i = 139; i <= nlistedprm; ++i) EXPECT_TRUE(scorename(i).empty()) << i;
}

TEST(Scoreprm, ExactNames) {
    struct {
        word i;
        const char* name;
    } const cases[] = {
        {1, "bonus for two bishops..................."},   {15, "0 isolated/backward penalty (open file)."},
        {25, "K or Q pawn not moved penalty. ........."},  {38, "........................................"},
        {45, "advancing pawn on Q  file..............."},  {117, "unused.................................."},
        {122, "wrook   blockade isolated passer........"}, {138, "attack weak pawn........................"},
    };
    for (const auto& c : cases) EXPECT_EQ(scorename(c.i), c.name) << c.i;
}

// FNV-1a over all names in number order: any changed character shows.
TEST(Scoreprm, AllNamesChecksum) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    std::size_t length = 0;
    for (word i = 1; i <= nlistedprm; ++i)
        for (char ch : scorename(i)) {
            // The cast keeps a negative char from spreading its sign into the upper bits, and the
            // product wraps modulo 2^64 as the hash needs. Names are joined without a separator,
            // so a character moved to the neighbouring name shows only in the size test above.
            h = (h ^ static_cast<unsigned char>(ch)) * 0x100000001b3ULL;
            ++length;
        }
    EXPECT_EQ(length, 138u * 40u);
    EXPECT_EQ(h, 0x06d7f792ef072050ULL);
}

TEST(Scoreprm, InitialValues) {
    struct {
        word i, v;
    } const cases[] = {{1, 250},   {5, 1100}, {7, 25},    {14, 900}, {23, 800}, {45, 8}, {51, 1000},
                       {58, 7000}, {69, 300}, {70, 6000}, {80, 50},  {90, 4},   {98, 0}, {111, 100},
                       {124, 60},  {137, 60}, {138, 50},  {145, 0},  {146, 0},  {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(scoreinitial(c.i), c.v) << c.i;
    word sum = 0;
    for (word i = 1; i <= nscoreprm; ++i) sum += scoreinitial(i);
    // Catches a change in a value not sampled above, unless two changes cancel out.
    EXPECT_EQ(sum, 26828);
}

TEST(Evalcom, ResetRestoresParametersAndClearsTables) {
    scoreprm(bishop_wrong_rook_pawn) = 1;
    // This number lies past the named parameters, so the reset is shown to reach the unnamed ones
    // too.
    scoreprm(170) = 9;
    pcsq(55, 12) = 3;
    evalreset();
    for (word i = 1; i <= nscoreprm; ++i) EXPECT_EQ(scoreprm(i), scoreinitial(i)) << i;
    for (long t = 1; t <= 12; ++t)
        for (long sq = 1; sq <= 100; ++sq) EXPECT_EQ(pcsq(sq, t), 0);
}

// A square is ten times its row plus its column, both from 2 to 9: 22 and 99 are corners, 30 and
// 31 lie on the border.
bool real_square(long sq) { return sq / 10 >= 2 && sq / 10 <= 9 && sq % 10 >= 2 && sq % 10 <= 9; }

TEST(Evalcom, FixedSquareTables) {
    evalreset();
    ctlreset();
    struct {
        const arr<word, 1, 100>& table;
        long sq;
        word v;
    } const cases[] = {
        {bcentr, 22, -3},  {bcentr, 33, 2},   {bcentr, 44, 3},  {bcentr, 55, 4},  {bcentr, 66, 4},  {bcentr, 67, 3},
        {bcentr, 99, -3},  {ncentr, 22, -10}, {ncentr, 23, -6}, {ncentr, 33, -3}, {ncentr, 34, 2},  {ncentr, 56, 5},
        {ncentr, 74, 4},   {ncentr, 85, 3},   {sqcolor, 22, 2}, {sqcolor, 23, 1}, {sqcolor, 32, 1}, {mattab, 22, 500},
        {mattab, 55, 200}, {mattab, 84, 380}, {kbnka, 22, 620}, {kbnka, 99, 620}, {kbnka, 29, 240}, {kbnka, 92, 240},
        {kbnka, 78, 460},  {kbnkb, 29, 620},  {kbnkb, 92, 620}, {kbnkb, 22, 240}, {kbnkb, 99, 240},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table(c.sq), c.v) << c.sq;
    for (long sq = 1; sq <= 100; ++sq) {
        const long r = sq / 10, c = sq % 10;
        EXPECT_EQ(outpost1(sq), word{(r == 6 || r == 7) && c >= 4 && c <= 7}) << sq;
        EXPECT_EQ(outpost2(sq), word{(r == 4 || r == 5) && c >= 4 && c <= 7}) << sq;
        if (real_square(sq)) {
            // The second table is the first with the columns mirrored: square 22 takes the value
            // of 29, which is 240.
            EXPECT_EQ(kbnkb(sq), kbnka(10 * r + 11 - c)) << sq;
            continue;
        }
        // Border squares must hold zero in these tables.
        for (const auto* t : {&bcentr, &ncentr, &sqcolor, &mattab, &kbnka, &kbnkb}) EXPECT_EQ((*t)(sq), 0) << sq;
    }
}

}  // namespace
}  // namespace dv
