#pragma once
// The control block: settings, flags and tables of the search and the console.
#include "core/areas/array.h"
#include "io/unit_numbers.h"

namespace dv {

struct ctlcom_t {
    word mycolor;              // 1 the program plays white, 2 black
    arr<word, 1, 100> fileof;  // column of a square
    arr<word, 1, 100> rankof;  // row of a square
    arr<word, 1, 28> dirs;     // direction offsets
    arr<word, 1, 6> dirfst;    // first and last direction index per piece type
    arr<word, 1, 6> dirlst;
    arr<word, 1, 2> rowoff;  // 0 for the program, 70 for the opponent
    arr<word, 1, 2> sgn;     // +1, -1
    arr<word, 1, 2> castyp;  // the two castling move types
    // Square masks.
    arr<std::uint64_t, 1, 100> bitsq;
    arr<std::uint64_t, 1, 100> nbitsq;
    arr3<std::uint64_t, 1, 100, 1, 100, -6, 6> blkmsk;
    // Status display level: gates the search reports and the position messages.
    word statlvl;
    // Position derivation: the mating table in use, the opening counters, development.
    arr<word, 1, 100> mattab;  // starts as the general table; K+B+N v K copies kbnka or kbnkb
    word dopen;                // queen's-pawn opening counter
    word eopen;                // king's-pawn opening counter
    word devdone;              // development counter; 0 while development is incomplete
    // Operator input: the console line and the beep that follows a refused move.
    arr<word, 1, console_line> cmdline;  // one character word per column
    word beepch;                         // the bell character word, or 0 when the beep is off
    // Pondering, set-ups and game corrections.
    word ponhit;   // a pondering search ended without being abandoned
    word lastmv;   // the opponent's last game move, packed
    word forcemv;  // the program's last game move, packed; 0 none
    // Hash-table sizes in entries (powers of two); installed with their masks and offsets by
    // htgeom (core/tables/htable.h). 0 until the start-up sets the defaults.
    word htsize;  // tree entries per side to move
    word psize;   // pawn entries
    word ksize;   // king-safety entries per side
    // Draw value and debug switches, read by the tree table among others.
    word drawscore;  // value of a draw for the program, thousandths of a pawn
    word dbgbits;    // debug bits, named in core/areas/debug_bits.h
    // Search settings and the flags of a running search.
    word statnodes;  // nodes of a move before the search reports appear
    word sdepth;     // fixed depth (1..59) or fixed time in centiseconds (>= 60); 0 none
    word stime;      // fixed seconds per move; 0 none
    word svbound;    // target score; no_bound none
    word dlimit;     // deepest ply of the tree
    word fixflag;    // 1 when the target score is a mate target
    word trdepth;    // node trace depth
    word vtype;      // video device type
    word usecpu;     // 1: the clock used is the running maximum of the readings
    word simulmode;  // simultaneous mode
    word ctlreach;   // time controls reached
    word eval;       // root value of the last accepted iteration
    word stopflg;    // typed input asks the search to stop
    word intflg;     // -1 while a console line waits during the search
    word ponmatch;   // the predicted move was played while pondering
    // Opening book and the clock face.
    word bookmargin;  // book score margin, thousandths of a pawn; below 0 no book
    word inbook;      // the move came from the book
    word begtime;     // clock-face minutes at the start of the game
    // Console input: where the lines come from, the command-file name, the interrupt words.
    word inunit;                        // console_in, or cmdunit while a command file is read
    arr<char, 1, 30> cmdfile;           // name of the file the file commands open on cmdunit
    word asyrun;                        // run word of the asynchronous reader
    arr<word, 1, console_line> asybuf;  // line buffer of the asynchronous reader
    // Clock setting that the play modes switch.
    word clkqry;  // clock query on
    // Main program: the machine type code of the banner.
    word machtype;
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
inline auto& ponhit = ctlcom.ponhit;
inline auto& lastmv = ctlcom.lastmv;
inline auto& forcemv = ctlcom.forcemv;
inline auto& htsize = ctlcom.htsize;
inline auto& psize = ctlcom.psize;
inline auto& ksize = ctlcom.ksize;
inline auto& drawscore = ctlcom.drawscore;
inline auto& dbgbits = ctlcom.dbgbits;
inline auto& inunit = ctlcom.inunit;
inline auto& cmdfile = ctlcom.cmdfile;
inline auto& asyrun = ctlcom.asyrun;
inline auto& asybuf = ctlcom.asybuf;
inline auto& statnodes = ctlcom.statnodes;
inline auto& sdepth = ctlcom.sdepth;
inline auto& stime = ctlcom.stime;
inline auto& svbound = ctlcom.svbound;
inline auto& dlimit = ctlcom.dlimit;
inline auto& fixflag = ctlcom.fixflag;
inline auto& trdepth = ctlcom.trdepth;
inline auto& vtype = ctlcom.vtype;
inline auto& usecpu = ctlcom.usecpu;
inline auto& simulmode = ctlcom.simulmode;
inline auto& ctlreach = ctlcom.ctlreach;
inline auto& eval = ctlcom.eval;
inline auto& stopflg = ctlcom.stopflg;
inline auto& intflg = ctlcom.intflg;
inline auto& ponmatch = ctlcom.ponmatch;
inline auto& bookmargin = ctlcom.bookmargin;
inline auto& inbook = ctlcom.inbook;
inline auto& clkqry = ctlcom.clkqry;
inline auto& machtype = ctlcom.machtype;
inline auto& begtime = ctlcom.begtime;

}  // namespace dv
