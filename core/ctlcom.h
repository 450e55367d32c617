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
    // Search settings (console commands and the settings file).
    word statlvl;                // status display level: gates the search reports
    word bookmargin;             // book score margin, thousandths of a pawn; below 0 no book
    word sdepth;                 // fixed depth 1..59, or fixed time in centiseconds from 60; 0 none
    word stime;                  // fixed seconds per move; 0 none
    word statnodes;              // nodes of a move before its progress lines print
    word drawscore;              // value of a draw for the program
    word dbgbits;                // debug switches
    word trdepth;                // trace depth
    word vtype;                  // terminal type
    word simulmode;              // simultaneous mode
    word svbound;                // target score that ends a search; 4000000 none
    word dlimit;                 // no iteration deeper than dlimit - 2
    // Time of the move.
    word usecpu;                 // 0: the move uses the clock itself, else its running maximum
    word begtime;                // clock-face minutes at the start of the game
    word ctlreach;               // time controls reached
    word tlimit;                 // time target of the move, centiseconds
    word mvstart, srchstart;     // clock at the start of the move and of its search
    word clocknow;               // last clock reading
    word clktick;                // seconds of the last live clock line
    // Flags of the running search.
    word stopflg;                // typed input ended the search
    word intflg;                 // a console line waits during the search
    word ponmatch;               // the predicted move was played while pondering
    // Root of the search.
    arr<word, 1, 2> window;      // root window: lower bound, upper bound
    word raised, lowered;        // widening steps of the root fail high and fail low
    word eval;                   // root value of the last accepted iteration
    word easy;                   // the root list found an easy move
    word inbook;                 // the move came from the book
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
inline auto& bookmargin = ctlcom.bookmargin;
inline auto& sdepth = ctlcom.sdepth;
inline auto& stime = ctlcom.stime;
inline auto& statnodes = ctlcom.statnodes;
inline auto& drawscore = ctlcom.drawscore;
inline auto& dbgbits = ctlcom.dbgbits;
inline auto& trdepth = ctlcom.trdepth;
inline auto& vtype = ctlcom.vtype;
inline auto& simulmode = ctlcom.simulmode;
inline auto& svbound = ctlcom.svbound;
inline auto& dlimit = ctlcom.dlimit;
inline auto& usecpu = ctlcom.usecpu;
inline auto& begtime = ctlcom.begtime;
inline auto& ctlreach = ctlcom.ctlreach;
inline auto& tlimit = ctlcom.tlimit;
inline auto& mvstart = ctlcom.mvstart;
inline auto& srchstart = ctlcom.srchstart;
inline auto& clocknow = ctlcom.clocknow;
inline auto& clktick = ctlcom.clktick;
inline auto& stopflg = ctlcom.stopflg;
inline auto& intflg = ctlcom.intflg;
inline auto& ponmatch = ctlcom.ponmatch;
inline auto& window = ctlcom.window;
inline auto& raised = ctlcom.raised;
inline auto& lowered = ctlcom.lowered;
inline auto& eval = ctlcom.eval;
inline auto& easy = ctlcom.easy;
inline auto& inbook = ctlcom.inbook;

}  // namespace dv
