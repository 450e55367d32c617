#pragma once
// The engine common: the whole working state of the engine core, in six areas always laid out in
// this order, so the split blocks can copy the position and the per-ply arrays as units.
#include "core/areas/array.h"

namespace dv {

constexpr long maxply = 50;

// The position with every datum derived from it.
struct posblk_t {
    word pfsum;                    // sum of the column numbers of all pawns
    word prsum;                    // sum of the row numbers of all pawns
    std::uint64_t occupy;          // occupancy: bit 63 - (8 (row-2) + (col-2)) per occupied square
    arr<word, 1, 120> board;       // piece code per mailbox square, 99 off the board
    word depth;                    // iteration depth of the current search
    word nodeint;                  // nodes between two clock checks
    std::uint64_t hash;            // position key of the placement
    std::uint64_t hashbd;          // key of the last tree-table probe or store
    arr<word, 1, 2> kfile;         // column of each side's king
    arr<word, 1, maxply> killer1;  // first killer move per ply, packed
    arr<word, 1, maxply> killer2;  // second killer move per ply
    arr<word, 1, maxply> kcount1;  // hit counts of the killers
    arr<word, 1, maxply> kcount2;
    arr<word, 1, 2> ksq;        // square of each side's king
    arr<word, 1, 2> krank;      // row of each side's king
    word posmin, posmax;        // running bounds of the positional sum (lazy evaluation)
    word mscore;                // material balance, positive when the program is ahead
    word pcmat2;                // piece material units of the opponent
    word npawn2;                // opponent pawns
    word npawns;                // pawns of both sides
    word pcmat1;                // piece material units of the program
    word npawn1;                // program pawns
    arr<word, 1, 10> pfcnt2;    // opponent pawns per column
    arr<word, 1, 10> pflast2;   // highest row with an opponent pawn (0 none)
    arr<word, 1, 10> pffirst2;  // lowest row with an opponent pawn (100 none)
    arr<word, 1, 100> pindex;   // piece-list index per square, 33 when empty
    arr<word, 1, 2> lastpc;     // last non-pawn piece-list index per side
    arr<word, 1, 10> pfcnt1;    // program pawns per column
    arr<word, 1, 2> pllast;     // last used piece-list index per side
    arr<word, 1, 10> pffirst1;  // lowest row with a program pawn (100 none)
    std::uint64_t pawnkey;      // key of the pawns only
    arr<word, 1, 10> pflast1;   // highest row with a program pawn (0 none)
    word side;                  // side to move at the current ply (1 program, 2 opponent)
    arr<word, 1, 33> plsq;      // square per piece-list entry, 0 when captured
    word ply;                   // current ply, 1 = root
    word hlen;                  // game positions in replist before ply 1
    arr<word, 1, 2> plfirst;    // first piece-list index per side (1 and 17)
    arr<word, 1, 2> pawnfst;    // piece-list index of each side's first pawn
    word plylim;                // nominal depth limit of the current node
    word retflag;               // general result word
    word sign;                  // sgn(side)
    word mrgflg;                // set before merging at a split ply
    word evscore;               // final score of the last static evaluation
    arr<word, 1, 33> pltype;    // piece code per piece-list entry, 0 when captured
    word nodechk;               // node count of the next clock check
    float fscore;               // score in pawns being printed by the score display
};

// Keys of the game positions since the last irreversible move, then of the search path.
struct replist_t {
    arr<std::uint64_t, 1, 150> replist;
};

// Per-ply arrays before the PV matrix.
struct plystack_t {
    arr<std::uint64_t, 1, maxply> epbit;              // occupancy bit unmaking ORs back
    arr<word, 1, maxply> capt;                        // piece code captured at the ply
    arr<word, 1, maxply> capidx;                      // piece-list index of the captured piece (33 none)
    arr<word, 1, maxply> spflag;                      // split-point word of the ply
    arr<word, 1, maxply> lstart;                      // first mvlist index of the ply's moves
    arr<word, 1, maxply> lend;                        // last mvlist index of the ply's moves
    arr<word, 1, maxply> pfrom, pto, ptype;           // move made at the ply
    arr<word, 1, maxply> extflag;                     // one-ply extension flag
    arr<word, 1, maxply> hmove;                       // tree-table move for the ply
    arr<word, 1, maxply> inchk;                       // -1 tested in check, 1 treated as in check, 0 not
    arr<word, 1, maxply> legal;                       // still no legal move made at the ply
    arr<word, 1, maxply + 2> castrt;                  // castling rights (see the move maker)
    arr2<word, 1, maxply, 1, 6> pfsave;               // pawn-column entries saved by makemv
    arr<std::uint64_t, 1, maxply> keysave, pkeysave;  // hash and pawnkey before the move
    arr<word, 1, maxply> pm1save, pm2save, matsave;   // pcmat1, pcmat2, mscore before the move
};

// The PV matrix: row p holds the best line below ply p; pv(51, p) length word, pv(52, p) depth.
struct pvtab_t {
    arr2<word, 1, maxply + 2, 1, maxply> pv;
};

// Per-ply arrays after the PV matrix.
struct plystack2_t {
    arr<word, 1, maxply> plydlim;  // plylim when the ply was entered
    arr<word, 1, maxply> phase;    // move-selection phase
    arr<word, 1, maxply> phasect;  // counter inside the phase
    arr<word, -1, maxply> value;   // backed-up value per ply; value(-1), value(0) root window
    arr<word, 1, maxply> listix;   // current index in the ply's move list
    arr<word, 1, maxply> hexact;   // single-reply flag
};

// The move being worked on, unpacked.
struct curmove_t {
    word mcapt;   // type of the captured piece, 0 none
    word mfrom;   // from-square
    word mpiece;  // type of the moving piece
    word genpc;   // scratch of the piece generator
    word mpromo;  // promotion piece type, 0 none
    word mto;     // to-square
    word mtype;   // move type 0..8
};

// Variables of the running search.
struct treevars_t {
    word iwork;    // shared integer work word
    word caponly;  // captures-only flag of the generators
    word hhits;
    arr<std::uint64_t, 1, 2> hwork;
    std::uint64_t kkey;
    word khits, kslot, hslot, hslotb;
    word pslot;  // htable index of word A of the last pawn-table probe
    word pflags;
    curmove_t curmove;
    word nodecnt;                       // nodes searched in this search
    arr<word, 1, 10> passer1, passer2;  // passed-pawn flags per column
    arr<word, 1, 10> weak1, weak2;      // weak-pawn values per column
    word anypass1, anypass2;
    word ksafe1, ksafe2;        // last king-safety values
    word pprobes, phits;        // pawn-table counters
    word pscore;                // positional sum
    word cursq;                 // square work word of the generators, locate and pcscore
    word pid;                   // processor id of the running search
    arr<word, 1, 80> movetext;  // move text, one character per word
    arr<word, 1, 2> chkwork;    // side and sign saved by the check tests
    word passdef;               // deferred passed-pawn sum of the trade term
};

// Move lists.
struct mvarea_t {
    arr<word, 1, 199> sortv;    // ordering scores of the capture phase
    word devsum;                // development score of the root position
    word thrash;                // node threshold of the split thrashing control
    arr<word, 1, 1999> mvlist;  // packed moves of all plies
    arr<word, 1, 199> inlist;   // legal moves for operator input
    word incount;
    arr<word, 1, 199> inchkmv;  // their gives-check flags
};

struct engcom_t {
    posblk_t posblk;
    replist_t replist;
    plystack_t plystack;
    pvtab_t pvtab;
    plystack2_t plystack2;
    treevars_t treevars;
    mvarea_t mvarea;
};

inline engcom_t engcom;

// The initial image: all zero but the board off-board, the clock-check intervals, the empty
// pawn columns, the root ply and the processor id.
engcom_t make_engini();
extern const engcom_t engini;

// Copies the initial image over the engine common.
void cominit();

// Names of the fields, so routines read as the engine's algorithms are written.
inline auto& pfsum = engcom.posblk.pfsum;
inline auto& prsum = engcom.posblk.prsum;
inline auto& occupy = engcom.posblk.occupy;
inline auto& board = engcom.posblk.board;
inline auto& depth = engcom.posblk.depth;
inline auto& nodeint = engcom.posblk.nodeint;
inline auto& hash = engcom.posblk.hash;
inline auto& hashbd = engcom.posblk.hashbd;
inline auto& kfile = engcom.posblk.kfile;
inline auto& killer1 = engcom.posblk.killer1;
inline auto& killer2 = engcom.posblk.killer2;
inline auto& kcount1 = engcom.posblk.kcount1;
inline auto& kcount2 = engcom.posblk.kcount2;
inline auto& ksq = engcom.posblk.ksq;
inline auto& krank = engcom.posblk.krank;
inline auto& posmin = engcom.posblk.posmin;
inline auto& posmax = engcom.posblk.posmax;
inline auto& mscore = engcom.posblk.mscore;
inline auto& pcmat2 = engcom.posblk.pcmat2;
inline auto& npawn2 = engcom.posblk.npawn2;
inline auto& npawns = engcom.posblk.npawns;
inline auto& pcmat1 = engcom.posblk.pcmat1;
inline auto& npawn1 = engcom.posblk.npawn1;
inline auto& pfcnt2 = engcom.posblk.pfcnt2;
inline auto& pflast2 = engcom.posblk.pflast2;
inline auto& pffirst2 = engcom.posblk.pffirst2;
inline auto& pindex = engcom.posblk.pindex;
inline auto& lastpc = engcom.posblk.lastpc;
inline auto& pfcnt1 = engcom.posblk.pfcnt1;
inline auto& pllast = engcom.posblk.pllast;
inline auto& pffirst1 = engcom.posblk.pffirst1;
inline auto& pawnkey = engcom.posblk.pawnkey;
inline auto& pflast1 = engcom.posblk.pflast1;
inline auto& side = engcom.posblk.side;
inline auto& plsq = engcom.posblk.plsq;
inline auto& ply = engcom.posblk.ply;
inline auto& hlen = engcom.posblk.hlen;
inline auto& plfirst = engcom.posblk.plfirst;
inline auto& pawnfst = engcom.posblk.pawnfst;
inline auto& plylim = engcom.posblk.plylim;
inline auto& retflag = engcom.posblk.retflag;
inline auto& sign = engcom.posblk.sign;
inline auto& mrgflg = engcom.posblk.mrgflg;
inline auto& evscore = engcom.posblk.evscore;
inline auto& pltype = engcom.posblk.pltype;
inline auto& nodechk = engcom.posblk.nodechk;
inline auto& fscore = engcom.posblk.fscore;

inline auto& replist = engcom.replist.replist;

inline auto& epbit = engcom.plystack.epbit;
inline auto& capt = engcom.plystack.capt;
inline auto& capidx = engcom.plystack.capidx;
inline auto& spflag = engcom.plystack.spflag;
inline auto& lstart = engcom.plystack.lstart;
inline auto& lend = engcom.plystack.lend;
inline auto& pfrom = engcom.plystack.pfrom;
inline auto& pto = engcom.plystack.pto;
inline auto& ptype = engcom.plystack.ptype;
inline auto& extflag = engcom.plystack.extflag;
inline auto& hmove = engcom.plystack.hmove;
inline auto& inchk = engcom.plystack.inchk;
inline auto& legal = engcom.plystack.legal;
inline auto& castrt = engcom.plystack.castrt;
inline auto& pfsave = engcom.plystack.pfsave;
inline auto& keysave = engcom.plystack.keysave;
inline auto& pkeysave = engcom.plystack.pkeysave;
inline auto& pm1save = engcom.plystack.pm1save;
inline auto& pm2save = engcom.plystack.pm2save;
inline auto& matsave = engcom.plystack.matsave;

inline auto& pv = engcom.pvtab.pv;

inline auto& plydlim = engcom.plystack2.plydlim;
inline auto& phase = engcom.plystack2.phase;
inline auto& phasect = engcom.plystack2.phasect;
inline auto& value = engcom.plystack2.value;
inline auto& listix = engcom.plystack2.listix;
inline auto& hexact = engcom.plystack2.hexact;

inline auto& iwork = engcom.treevars.iwork;
inline auto& caponly = engcom.treevars.caponly;
inline auto& hhits = engcom.treevars.hhits;
inline auto& hwork = engcom.treevars.hwork;
inline auto& kkey = engcom.treevars.kkey;
inline auto& khits = engcom.treevars.khits;
inline auto& kslot = engcom.treevars.kslot;
inline auto& hslot = engcom.treevars.hslot;
inline auto& pslot = engcom.treevars.pslot;
inline auto& hslotb = engcom.treevars.hslotb;
inline auto& pflags = engcom.treevars.pflags;
inline auto& curmove = engcom.treevars.curmove;
inline auto& mcapt = engcom.treevars.curmove.mcapt;
inline auto& mfrom = engcom.treevars.curmove.mfrom;
inline auto& mpiece = engcom.treevars.curmove.mpiece;
inline auto& genpc = engcom.treevars.curmove.genpc;
inline auto& mpromo = engcom.treevars.curmove.mpromo;
inline auto& mto = engcom.treevars.curmove.mto;
inline auto& mtype = engcom.treevars.curmove.mtype;
inline auto& nodecnt = engcom.treevars.nodecnt;
inline auto& passer1 = engcom.treevars.passer1;
inline auto& passer2 = engcom.treevars.passer2;
inline auto& weak1 = engcom.treevars.weak1;
inline auto& weak2 = engcom.treevars.weak2;
inline auto& anypass1 = engcom.treevars.anypass1;
inline auto& anypass2 = engcom.treevars.anypass2;
inline auto& ksafe1 = engcom.treevars.ksafe1;
inline auto& ksafe2 = engcom.treevars.ksafe2;
inline auto& pprobes = engcom.treevars.pprobes;
inline auto& phits = engcom.treevars.phits;
inline auto& pscore = engcom.treevars.pscore;
inline auto& cursq = engcom.treevars.cursq;
inline auto& pid = engcom.treevars.pid;
inline auto& movetext = engcom.treevars.movetext;
inline auto& chkwork = engcom.treevars.chkwork;
inline auto& passdef = engcom.treevars.passdef;

inline auto& sortv = engcom.mvarea.sortv;
inline auto& devsum = engcom.mvarea.devsum;
inline auto& thrash = engcom.mvarea.thrash;
inline auto& mvlist = engcom.mvarea.mvlist;
inline auto& inlist = engcom.mvarea.inlist;
inline auto& incount = engcom.mvarea.incount;
inline auto& inchkmv = engcom.mvarea.inchkmv;

}  // namespace dv
