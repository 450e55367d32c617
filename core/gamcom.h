#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/array.h"

namespace dv {

struct gamcom_t {
    arr<word, -6, 6> pcval;                         // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;      // position keys by square and code
    std::uint64_t xseed;                            // state of the key generator
};

inline gamcom_t gamcom;
// Fills g with the initial image of the block; gamreset() restores the global block to it.
void make_gamini(gamcom_t& g);
void gamreset();

inline auto& pcval = gamcom.pcval;
inline auto& keytab = gamcom.keytab;
inline auto& xseed = gamcom.xseed;

}  // namespace dv
