#pragma once
// The game block: game state, clocks, counters and tables.
#include "core/areas/array.h"
#include "core/areas/root_record.h"

namespace dv {

// A move list laid out as the operator-input list: packed moves (0 ruled out), their number,
// their gives-check flags.
struct ponlist_t {
    arr<word, 1, 199> moves;
    word count;
    arr<word, 1, 199> checks;
};

struct gamcom_t {
    arr<word, -6, 6> pcval;                     // piece values by code
    arr2<std::uint64_t, 1, 100, -6, 6> keytab;  // position keys by square and code
    std::uint64_t xseed;                        // state of the key generator
    // Position derivation: 8 minus the distance to the opponent's king / to the program's king.
    arr<word, 1, 100> kdist1;
    arr<word, 1, 100> kdist2;
    // Root position record: words 4-6 the program's last game move (from, to, type), 7-9 the
    // opponent's, word 10 holds 4, words 11-12 the castling rights before the last game move.
    arr<word, 1, 12> rootpos;
    // Null-move depth reduction (0 switches the null move off).
    word nulldepth;
    // Game state, counters and clocks of both sides.
    word gameover;           // 1 once the game has ended
    word oppmoves;           // moves made by the opponent
    word oppclock;           // its elapsed seconds
    arr<word, 1, 2> stamps;  // clock at the turn start and when the opponent's move came
    word fiftysv;            // fifty-move count before the last game move
    // Thinking on the opponent's time: the predicted move and what the pondering keeps.
    word predfrom, predpk, predto, predtyp;  // predicted move: packed, and its squares and type
    ponlist_t ponlist;                       // the opponent's moves where the predicted move is due
    arr<word, 1, 30> savline;                // text of the predicted move
    // Game moves and draw claims: the repetition list before the last game move, and the first
    // two earlier occurrences of a repeated position.
    arr<std::uint64_t, 1, 150> repsave;  // replist before the last game move
    arr<word, 1, 2> repidx;              // replist indices, then move numbers of the claim
    word myrate, opprate;                // ratings of the program and the opponent ("sr")
    // Clocks: the average-mode phase announced last, 0..3 (only setclk uses it).
    word tcphase;
    // Hash-table geometry derived from the sizes in ctlcom; set together by htgeom
    // (core/tables/htable.h).
    word htmask, pmask, kmask;  // size - 1 of the tree, pawn, king tables
    word htoffb;                // offset of the tree B words
    word htoff2;                // offset of the tree A words of side 2
    word koff1, koff2;          // first king-safety word of each side
    word poffa, poffb;          // first pawn A word, first pawn B word
    // Time control and the program's clock.
    arr<word, 1, 5> timeparm;  // the five timing parameters
    word timedmode;            // the program thinks on the opponent's time
    word myclock;              // seconds the program has used
    word mymoves;              // program moves made
    word surplus;              // clock surplus in seconds
    word bookleft;             // program move at which the book was left
    // The search of the current move.
    word abortflg;                     // the search must unwind (time up, stop request)
    word truevalue;                    // true-value search: full window, no re-search
    word prevval;                      // root value of the program's previous move
    word pondering;                    // the search runs on the opponent's time
    word tlimit;                       // time target of the move, centiseconds
    word mvstart, srchstart;           // clock at the start of the move and of the search
    word clocknow;                     // last clock reading
    word easy;                         // easy-move flag
    word clktick;                      // elapsed seconds of the last live clock line
    arr<word, 1, 2> window;            // root window: lower and upper bound
    word raised, lowered;              // fail-high and fail-low widening steps
    arr<word, 1, 200> rootnod;         // root move searched in this iteration
    arr<word, 1, 200> roothis;         // word moved along with each root move
    arr2<word, 1, 7, 1, 200> rootrec;  // root records, their fields named in root_record.h
    // Search totals of the move, summed after each search.
    word hhitstot, khitstot, nodestot, pprobestot, phitstot;
    // The programmed commands of the console.
    arr2<word, 1, 5, 1, 10> progcmd;  // programmed commands: 5 characters, 10 slots
};
static_assert(decltype(gamcom_t::rootrec)::n1 == root::fields, "a root record holds the fields root_record.h names");
static_assert(decltype(gamcom_t::rootrec)::n2 == root::records && decltype(gamcom_t::rootnod)::hi == root::records &&
                  decltype(gamcom_t::roothis)::hi == root::records,
              "one root record, and one word each, for every root move kept");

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
inline auto& gameover = gamcom.gameover;
inline auto& oppmoves = gamcom.oppmoves;
inline auto& oppclock = gamcom.oppclock;
inline auto& stamps = gamcom.stamps;
inline auto& fiftysv = gamcom.fiftysv;
inline auto& predfrom = gamcom.predfrom;
inline auto& predpk = gamcom.predpk;
inline auto& predto = gamcom.predto;
inline auto& predtyp = gamcom.predtyp;
inline auto& ponlist = gamcom.ponlist;
inline auto& savline = gamcom.savline;
inline auto& repsave = gamcom.repsave;
inline auto& repidx = gamcom.repidx;
inline auto& myrate = gamcom.myrate;
inline auto& opprate = gamcom.opprate;
inline auto& tcphase = gamcom.tcphase;
inline auto& htmask = gamcom.htmask;
inline auto& pmask = gamcom.pmask;
inline auto& kmask = gamcom.kmask;
inline auto& htoffb = gamcom.htoffb;
inline auto& htoff2 = gamcom.htoff2;
inline auto& koff1 = gamcom.koff1;
inline auto& koff2 = gamcom.koff2;
inline auto& poffa = gamcom.poffa;
inline auto& poffb = gamcom.poffb;
inline auto& timeparm = gamcom.timeparm;
inline auto& timedmode = gamcom.timedmode;
inline auto& myclock = gamcom.myclock;
inline auto& mymoves = gamcom.mymoves;
inline auto& surplus = gamcom.surplus;
inline auto& bookleft = gamcom.bookleft;
inline auto& abortflg = gamcom.abortflg;
inline auto& truevalue = gamcom.truevalue;
inline auto& prevval = gamcom.prevval;
inline auto& pondering = gamcom.pondering;
inline auto& tlimit = gamcom.tlimit;
inline auto& mvstart = gamcom.mvstart;
inline auto& srchstart = gamcom.srchstart;
inline auto& clocknow = gamcom.clocknow;
inline auto& easy = gamcom.easy;
inline auto& clktick = gamcom.clktick;
inline auto& window = gamcom.window;
inline auto& raised = gamcom.raised;
inline auto& lowered = gamcom.lowered;
inline auto& rootnod = gamcom.rootnod;
inline auto& roothis = gamcom.roothis;
inline auto& rootrec = gamcom.rootrec;
inline auto& hhitstot = gamcom.hhitstot;
inline auto& khitstot = gamcom.khitstot;
inline auto& nodestot = gamcom.nodestot;
inline auto& pprobestot = gamcom.pprobestot;
inline auto& phitstot = gamcom.phitstot;
inline auto& progcmd = gamcom.progcmd;

}  // namespace dv
