/*
 * Places a position, makes its two keys agree and runs packer, then checks the words in pstore or
 * the captured printout. Board and keys are shared globals, so each test sets them up before
 * packing.
 */
#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/board/keys.h"
#include "core/board/packer.h"
#include "lab/fen.h"
#include "tests/support/printed.h"

namespace dv {
namespace {

constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads hash and the castling rights at the current ply, so it must follow place_fen.
void consistent_probe_key() { hashbd = hash ^ castlekey(castrt(ply), castrt(ply + 1)); }

TEST(Packer, StoresTheBoardAndTheKeysOfAConsistentPosition) {
    lab::place_fen(start, 1);
    consistent_probe_key();
    word id = 7;
    EXPECT_EQ(testsupport::printed([&] { packer(id); }), "");
    // Rows 2 and 3: the program's back row from h1 to a1, then its pawns; rows 8 and 9 the
    // opponent's; each square holds its code + 6.
    EXPECT_EQ(pstore(7, 1), 0xA89CB98A'77777777ULL);
    // The opponent's codes are negative: rook -4 + 6 = 2, king -6 + 6 = 0, pawn -1 + 6 = 5.
    EXPECT_EQ(pstore(7, 4), 0x55555555'24301342ULL);
    EXPECT_EQ(pstore(7, 7), hash);
    EXPECT_EQ(pstore(7, 8), hashbd);
}

TEST(Packer, ReportsKeysThatDoNotMatchTheBoard) {
    lab::place_fen(start, 2);
    consistent_probe_key();
    // Flipped after hashbd was derived, so each key is wrong on its own.
    hash ^= 1;
    hashbd ^= 2;
    word id = 1;
    const std::string out = testsupport::printed([&] { packer(id); });
    EXPECT_NE(out.find("can't match hash (good, bad - 1) ="), std::string::npos) << out;
    EXPECT_NE(out.find("can't match hashbd (good, bad - 2) ="), std::string::npos) << out;
}

TEST(Packer, ABadIdIsReportedAndNothingIsWritten) {
    lab::place_fen(start, 1);
    for (word bad : {word{0}, word{-3}, packer_slots + 1}) {
        word id = bad;
        const std::string out = testsupport::printed([&] { packer(id); });
        EXPECT_NE(out.find("--------------bad id to packer = "), std::string::npos) << bad;
    }
    // Ids run from 1 to packer_slots inclusive.
    word last = packer_slots;
    packer(last);
    EXPECT_EQ(pstore(packer_slots, 7), hash);
}

}  // namespace
}  // namespace dv
