#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/array.h"

namespace dv {

struct gamcom_t {
    arr<word, -6, 6> pcval;                         // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;      // position keys by square and code
    std::uint64_t xseed;                            // state of the key generator
    // Play mode, time control and game counters of the console.
    word timedmode;                                 // 1 = thinks on the opponent's time
    arr<word, 1, 5> timeparm;                       // the time control
    word surplus;                                   // clock surplus, seconds
    word nulldepth;                                 // null-move depth reduction, 0..2
    word truevalue;                                 // true-value search
    word prevval;                                   // root value of the previous program move
    word mymoves;                                   // moves made by the program
    word oppmoves;                                  // moves made by the opponent
    arr2<word, 1, 5, 1, 10> progcmd;                // programmed commands: 5 characters, 10 slots
};

inline gamcom_t gamcom;
// Fills g with the initial image of the block; gamreset() restores the global block to it.
void make_gamini(gamcom_t& g);
void gamreset();

inline auto& pcval = gamcom.pcval;
inline auto& keytab = gamcom.keytab;
inline auto& xseed = gamcom.xseed;
inline auto& timedmode = gamcom.timedmode;
inline auto& timeparm = gamcom.timeparm;
inline auto& surplus = gamcom.surplus;
inline auto& nulldepth = gamcom.nulldepth;
inline auto& truevalue = gamcom.truevalue;
inline auto& prevval = gamcom.prevval;
inline auto& mymoves = gamcom.mymoves;
inline auto& oppmoves = gamcom.oppmoves;
inline auto& progcmd = gamcom.progcmd;

}  // namespace dv
