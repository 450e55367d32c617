#pragma once
// The control block: settings, flags and tables of the search and the console.
#include "core/array.h"

namespace dv {

struct ctlcom_t {
    word mycolor;                // 1 the program plays white, 2 black
    arr<word, 1, 100> fileof;    // column of a square
    arr<word, 1, 100> rankof;    // row of a square
    arr<word, 1, 28> dirs;       // direction offsets
    arr<word, 1, 6> dirfst;      // first and last direction index per piece type
    arr<word, 1, 6> dirlst;
    arr<word, 1, 2> rowoff;      // 0 for the program, 70 for the opponent
    arr<word, 1, 2> sgn;         // +1, -1
    arr<word, 1, 2> castyp;      // the two castling move types
    // Square masks.
    arr<std::uint64_t, 1, 100> bitsq;
    arr<std::uint64_t, 1, 100> nbitsq;
    arr3<std::uint64_t, 1, 100, 1, 100, -6, 6> blkmsk;
    // Status display level: gates the search reports and the position messages.
    word statlvl;
    // Position derivation: the mating table in use, the opening counters, development.
    arr<word, 1, 100> mattab;    // starts as the general table; K+B+N v K copies kbnka or kbnkb
    word dopen;                  // queen's-pawn opening counter
    word eopen;                  // king's-pawn opening counter
    word devdone;                // development counter; 0 while development is incomplete
    // Operator input: the console line and the beep that follows a refused move.
    arr<word, 1, 80> cmdline;    // one character word per column
    word beepch;                 // the bell character word, or 0 when the beep is off
    // Hash-table sizes in entries (powers of two); installed with their masks and offsets by
    // htgeom (core/htable.h). 0 until the start-up sets the defaults.
    word htsize;                 // tree entries per side to move
    word psize;                  // pawn entries
    word ksize;                  // king-safety entries per side
    // Draw value and debug switches, read by the tree table among others.
    word drawscore;              // value of a draw for the program, thousandths of a pawn
    word dbgbits;                // debug bits; value 4 stops every tree-table store
};

inline ctlcom_t ctlcom;
// Fills c with the initial image of the block; ctlreset() restores the global block to it.
void make_ctlini(ctlcom_t& c);
void ctlreset();

inline auto& mycolor = ctlcom.mycolor;
inline auto& fileof = ctlcom.fileof;
inline auto& rankof = ctlcom.rankof;
inline auto& dirs = ctlcom.dirs;
inline auto& dirfst = ctlcom.dirfst;
inline auto& dirlst = ctlcom.dirlst;
inline auto& rowoff = ctlcom.rowoff;
inline auto& sgn = ctlcom.sgn;
inline auto& castyp = ctlcom.castyp;
inline auto& bitsq = ctlcom.bitsq;
inline auto& nbitsq = ctlcom.nbitsq;
inline auto& blkmsk = ctlcom.blkmsk;
inline auto& statlvl = ctlcom.statlvl;
inline auto& mattab = ctlcom.mattab;
inline auto& dopen = ctlcom.dopen;
inline auto& eopen = ctlcom.eopen;
inline auto& devdone = ctlcom.devdone;
inline auto& cmdline = ctlcom.cmdline;
inline auto& beepch = ctlcom.beepch;
inline auto& htsize = ctlcom.htsize;
inline auto& psize = ctlcom.psize;
inline auto& ksize = ctlcom.ksize;
inline auto& drawscore = ctlcom.drawscore;
inline auto& dbgbits = ctlcom.dbgbits;

}  // namespace dv
