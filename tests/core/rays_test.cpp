#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/board/rays.h"

namespace dv {
namespace {

// Squares are numbered ten times the row plus the column, both from 2 to 9.
bool on_board(long s) { return s / 10 >= 2 && s / 10 <= 9 && s % 10 >= 2 && s % 10 <= 9; }

// The tables the tests compare against, as at start-up.
void fresh_tables() {
    ctlreset();
    gamreset();
    initkey();
}

// Steps a seeded sequence of words, to scatter occupancies.
void next_word(std::uint64_t& x) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
}

// The jump along a line lands where a walk over the squares would stop, for scattered occupancies.
TEST(Rays, FirstOccupiedIsWhereTheWalkStops) {
    fresh_tables();
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    for (int round = 0; round < 200; ++round) {
        next_word(x);
        const std::uint64_t occ = x & (x >> 3);
        for (long from = 22; from <= 99; ++from) {
            if (!on_board(from)) continue;
            for (long dir = 1; dir <= 8; ++dir) {
                word expect = 0;
                for (long q = from + dirs(dir); on_board(q); q += dirs(dir))
                    if ((occ & bitsq(q)) != 0) {
                        expect = q;
                        break;
                    }
                ASSERT_EQ(first_occupied(from, dir, occ), expect) << from << " dir " << dir;
            }
        }
    }
}

// A knight's or king's occupied targets come in the order of its direction table entries, and the
// walk stops where the visitor says so.
TEST(Rays, OccupiedStepsFollowTheDirectionTable) {
    fresh_tables();
    std::uint64_t x = 0x2545F4914F6CDD1DULL;
    for (int round = 0; round < 200; ++round) {
        next_word(x);
        const std::uint64_t occ = x | (x >> 5);
        for (const word type : {2, 6}) {
            for (long from = 22; from <= 99; ++from) {
                if (!on_board(from)) continue;
                std::vector<word> expect;
                for (long d = dirfst(type); d <= dirlst(type); ++d) {
                    const long q = from + dirs(d);
                    if (on_board(q) && (occ & bitsq(q)) != 0) expect.push_back(q);
                }
                std::vector<word> seen;
                EXPECT_TRUE(each_occupied_step(type, from, occ, [&](word q) {
                    seen.push_back(q);
                    return true;
                }));
                ASSERT_EQ(seen, expect) << "type " << type << " from " << from;
                if (expect.size() < 2) continue;
                seen.clear();
                EXPECT_FALSE(each_occupied_step(type, from, occ, [&](word q) {
                    seen.push_back(q);
                    return seen.size() < 2;
                }));
                ASSERT_EQ(seen, std::vector<word>(expect.begin(), expect.begin() + 2));
            }
        }
    }
}

}  // namespace
}  // namespace dv
