#pragma once
// The engine common: the whole working state of the engine core, in six areas always laid out in
// this order, so the split blocks can copy the position and the per-ply arrays as units.
#include "core/areas/areafield.h"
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
    // lastpc as it would be had no promotion been taken back: the entries of the non-pawn pieces
    // lie at or below it (captured ones too, which may come back), so the piece loops of the
    // generator and the evaluation stop there instead of walking the pawns a promotion passed.
    arr<word, 1, 2> lastpiece;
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
    arr<word, 1, maxply> lpsave;                      // the mover's lastpiece before a promotion
};

// The PV matrix: row p holds the best line below ply p, laid out as pv_row.h says.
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
    word splitwait;             // node count below which no split is tried (after one found no ply)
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

// Each processor searches its own tree: one engine common per thread.
inline thread_local engcom_t engcom;

struct engcom_area {
    static engcom_t& get() { return engcom; }
};
template <auto... Member>
using ecfield = areafield<engcom_area, Member...>;

// The initial image: all zero but the board off-board, the clock-check intervals, the empty
// pawn columns, the root ply and the processor id.
engcom_t make_engini();
extern const engcom_t engini;

// Copies the initial image over the engine common.
void cominit();

// Names of the fields, so routines read as the engine's algorithms are written.
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pfsum> pfsum{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::prsum> prsum{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::occupy> occupy{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::board> board{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::depth> depth{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::nodeint> nodeint{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::hash> hash{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::hashbd> hashbd{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::kfile> kfile{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::killer1> killer1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::killer2> killer2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::kcount1> kcount1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::kcount2> kcount2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::ksq> ksq{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::krank> krank{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::posmin> posmin{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::posmax> posmax{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::mscore> mscore{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pcmat2> pcmat2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::npawn2> npawn2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::npawns> npawns{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pcmat1> pcmat1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::npawn1> npawn1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pfcnt2> pfcnt2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pflast2> pflast2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pffirst2> pffirst2{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pindex> pindex{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::lastpc> lastpc{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pfcnt1> pfcnt1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pllast> pllast{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pffirst1> pffirst1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pawnkey> pawnkey{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pflast1> pflast1{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::side> side{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::plsq> plsq{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::ply> ply{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::hlen> hlen{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::plfirst> plfirst{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pawnfst> pawnfst{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::plylim> plylim{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::retflag> retflag{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::sign> sign{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::mrgflg> mrgflg{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::evscore> evscore{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::pltype> pltype{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::nodechk> nodechk{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::fscore> fscore{};
inline constexpr ecfield<&engcom_t::posblk, &posblk_t::lastpiece> lastpiece{};

inline constexpr ecfield<&engcom_t::replist, &replist_t::replist> replist{};

inline constexpr ecfield<&engcom_t::plystack, &plystack_t::epbit> epbit{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::capt> capt{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::capidx> capidx{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::spflag> spflag{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::lstart> lstart{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::lend> lend{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pfrom> pfrom{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pto> pto{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::ptype> ptype{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::extflag> extflag{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::hmove> hmove{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::inchk> inchk{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::legal> legal{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::castrt> castrt{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pfsave> pfsave{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::keysave> keysave{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pkeysave> pkeysave{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pm1save> pm1save{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::lpsave> lpsave{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::pm2save> pm2save{};
inline constexpr ecfield<&engcom_t::plystack, &plystack_t::matsave> matsave{};

inline constexpr ecfield<&engcom_t::pvtab, &pvtab_t::pv> pv{};

inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::plydlim> plydlim{};
inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::phase> phase{};
inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::phasect> phasect{};
inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::value> value{};
inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::listix> listix{};
inline constexpr ecfield<&engcom_t::plystack2, &plystack2_t::hexact> hexact{};

inline constexpr ecfield<&engcom_t::treevars, &treevars_t::iwork> iwork{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::caponly> caponly{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::hhits> hhits{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::hwork> hwork{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::kkey> kkey{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::khits> khits{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::kslot> kslot{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::hslot> hslot{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::pslot> pslot{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::hslotb> hslotb{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::pflags> pflags{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove> curmove{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mcapt> mcapt{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mfrom> mfrom{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mpiece> mpiece{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::genpc> genpc{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mpromo> mpromo{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mto> mto{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::curmove, &curmove_t::mtype> mtype{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::nodecnt> nodecnt{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::passer1> passer1{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::passer2> passer2{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::weak1> weak1{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::weak2> weak2{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::anypass1> anypass1{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::anypass2> anypass2{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::ksafe1> ksafe1{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::ksafe2> ksafe2{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::pprobes> pprobes{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::phits> phits{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::pscore> pscore{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::cursq> cursq{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::pid> pid{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::movetext> movetext{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::chkwork> chkwork{};
inline constexpr ecfield<&engcom_t::treevars, &treevars_t::passdef> passdef{};

inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::sortv> sortv{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::devsum> devsum{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::thrash> thrash{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::splitwait> splitwait{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::mvlist> mvlist{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::inlist> inlist{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::incount> incount{};
inline constexpr ecfield<&engcom_t::mvarea, &mvarea_t::inchkmv> inchkmv{};

}  // namespace dv
