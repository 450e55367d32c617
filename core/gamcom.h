#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/array.h"

namespace dv {

struct gamcom_t {
    arr<word, -6, 6> pcval;                         // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;      // position keys by square and code
    std::uint64_t xseed;                            // state of the key generator
    // Position derivation: closeness (8 - king distance) to the opponent's / the program's king.
    arr<word, 1, 100> kdist1;
    arr<word, 1, 100> kdist2;
    // Root position record: words 4..6 the program's last game move (from, to, type), 7..9 the
    // opponent's, 10 holds 4, 11..12 the castling rights before the last game move.
    arr<word, 1, 12> rootpos;
};

inline gamcom_t gamcom;
// Fills g with the initial image of the block; gamreset() restores the global block to it.
void make_gamini(gamcom_t& g);
void gamreset();

inline auto& pcval = gamcom.pcval;
inline auto& keytab = gamcom.keytab;
inline auto& xseed = gamcom.xseed;
inline auto& kdist1 = gamcom.kdist1;
inline auto& kdist2 = gamcom.kdist2;
inline auto& rootpos = gamcom.rootpos;

}  // namespace dv
