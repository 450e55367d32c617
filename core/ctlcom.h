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
    // Console input: where the lines come from, the command-file name, the interrupt words.
    word inunit;                 // 5 the console, 11 a command file
    arr<char, 1, 30> cmdfile;    // name of the file the file commands open on unit 11
    word intflg;                 // -1 when a console line is waiting
    word asyrun;                 // run word of the asynchronous reader
    arr<word, 1, 80> asybuf;     // line buffer of the asynchronous reader
    // Console settings of the play modes and the search.
    word statnodes;              // nodes before the search statistics appear
    word sdepth;                 // 0 none, 1..59 plies, 60 and more centiseconds
    word stime;                  // seconds per move, 0 none
    word svbound;                // bound at which the search stops; 4000000 none
    word dlimit;                 // iteration depth limit
    word fixflag;                // 1 when the bound is a mate target
    word bookmargin;             // book score margin; negative: no book
    word trdepth;                // node trace depth
    word vtype;                  // video device type
    word simulmode;              // simultaneous mode
    word usecpu;                 // 1 clock by processor time, 0 elapsed
    word clkqry;                 // clock query on
    word begtime;                // minutes of clock-face time at the start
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
inline auto& inunit = ctlcom.inunit;
inline auto& cmdfile = ctlcom.cmdfile;
inline auto& intflg = ctlcom.intflg;
inline auto& asyrun = ctlcom.asyrun;
inline auto& asybuf = ctlcom.asybuf;
inline auto& statnodes = ctlcom.statnodes;
inline auto& sdepth = ctlcom.sdepth;
inline auto& stime = ctlcom.stime;
inline auto& svbound = ctlcom.svbound;
inline auto& dlimit = ctlcom.dlimit;
inline auto& fixflag = ctlcom.fixflag;
inline auto& bookmargin = ctlcom.bookmargin;
inline auto& trdepth = ctlcom.trdepth;
inline auto& vtype = ctlcom.vtype;
inline auto& simulmode = ctlcom.simulmode;
inline auto& usecpu = ctlcom.usecpu;
inline auto& clkqry = ctlcom.clkqry;
inline auto& begtime = ctlcom.begtime;

}  // namespace dv
