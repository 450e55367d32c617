#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/array.h"

namespace dv {

struct gamcom_t {
    arr<word, -6, 6> pcval;                         // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;      // position keys by square and code
    std::uint64_t xseed;                            // state of the key generator
    // Clocks and the time control.
    arr<word, 1, 5> timeparm;                       // the five timing parameters
    word timedmode;                                 // tournament mode
    word myclock;                                   // seconds the program has used
    word mymoves;                                   // program moves made
    word surplus;                                   // seconds kept in reserve in move-count mode
    word bookleft;                                  // program move at which the book was left
    word abortflg;                                  // the search was cut short
    // The predicted opponent move and the pondering flag, in this order.
    struct predmv_t {
        word predfrom, predpk, predto, predtyp;
        word pondering;                             // thinking on the opponent's time
    } predmv;
    word prevval;                                   // root value of the program's previous move
    word truevalue;                                 // true-value search: full window, every move exact
    // Root list records: move, reply, PV length word, PV depth word, dynamic, static, exchange.
    arr2<word, 1, 7, 1, 200> rootrec;
    arr<word, 1, 200> rootnod;                      // searched mark per root move
    arr<word, 1, 200> roothis;                      // word moved with each root move
    // Search totals of the move; the last two words belong to the repetition count.
    struct srchtot_t {
        word treehits, kinghits, nodestot, pawnprobes, pawnhits;
        arr<word, 1, 2> repidx;
    } srchtot;
};

inline gamcom_t gamcom;
// Fills g with the initial image of the block; gamreset() restores the global block to it.
void make_gamini(gamcom_t& g);
void gamreset();

inline auto& pcval = gamcom.pcval;
inline auto& keytab = gamcom.keytab;
inline auto& xseed = gamcom.xseed;
inline auto& timeparm = gamcom.timeparm;
inline auto& timedmode = gamcom.timedmode;
inline auto& myclock = gamcom.myclock;
inline auto& mymoves = gamcom.mymoves;
inline auto& surplus = gamcom.surplus;
inline auto& bookleft = gamcom.bookleft;
inline auto& abortflg = gamcom.abortflg;
inline auto& predmv = gamcom.predmv;
inline auto& prevval = gamcom.prevval;
inline auto& truevalue = gamcom.truevalue;
inline auto& rootrec = gamcom.rootrec;
inline auto& rootnod = gamcom.rootnod;
inline auto& roothis = gamcom.roothis;
inline auto& srchtot = gamcom.srchtot;
inline auto& predfrom = gamcom.predmv.predfrom;
inline auto& predpk = gamcom.predmv.predpk;
inline auto& predto = gamcom.predmv.predto;
inline auto& predtyp = gamcom.predmv.predtyp;
inline auto& pondering = gamcom.predmv.pondering;
inline auto& treehits = gamcom.srchtot.treehits;
inline auto& kinghits = gamcom.srchtot.kinghits;
inline auto& nodestot = gamcom.srchtot.nodestot;
inline auto& pawnprobes = gamcom.srchtot.pawnprobes;
inline auto& pawnhits = gamcom.srchtot.pawnhits;
inline auto& repidx = gamcom.srchtot.repidx;

}  // namespace dv
