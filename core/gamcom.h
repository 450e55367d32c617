#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/array.h"

namespace dv {

struct gamcom_t {
    arr<word, -6, 6> pcval;                         // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;      // position keys by square and code
    std::uint64_t xseed;                            // state of the key generator
    // Position derivation: 8 minus the distance to the opponent's king / to the program's king.
    arr<word, 1, 100> kdist1;
    arr<word, 1, 100> kdist2;
    // Root position record: words 4-6 the program's last game move (from, to, type), 7-9 the
    // opponent's, word 10 holds 4, words 11-12 the castling rights before the last game move.
    arr<word, 1, 12> rootpos;
    // Null-move depth reduction (0 switches the null move off).
    word nulldepth;
    // Game moves and draw claims: what the last game move can be taken back to, and the first
    // two earlier occurrences of a repeated position.
    arr<std::uint64_t, 1, 150> repsave;  // replist before the last game move
    word fiftysv;                        // hlen before the last game move
    arr<word, 1, 2> repidx;              // replist indices, then move numbers of the claim
    // Hash-table geometry derived from the sizes in ctlcom; set together by htgeom (core/htable.h).
    word htmask, pmask, kmask;                      // size - 1 of the tree, pawn, king tables
    word htoffb;                                    // offset of the tree B words
    word htoff2;                                    // offset of the tree A words of side 2
    word koff1, koff2;                              // first king-safety word of each side
    word poffa, poffb;                              // first pawn A word, first pawn B word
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
inline auto& nulldepth = gamcom.nulldepth;
inline auto& repsave = gamcom.repsave;
inline auto& fiftysv = gamcom.fiftysv;
inline auto& repidx = gamcom.repidx;
inline auto& htmask = gamcom.htmask;
inline auto& pmask = gamcom.pmask;
inline auto& kmask = gamcom.kmask;
inline auto& htoffb = gamcom.htoffb;
inline auto& htoff2 = gamcom.htoff2;
inline auto& koff1 = gamcom.koff1;
inline auto& koff2 = gamcom.koff2;
inline auto& poffa = gamcom.poffa;
inline auto& poffb = gamcom.poffb;

}  // namespace dv
