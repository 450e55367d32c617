#pragma once
// Processor and block words of the split-point search, shared by every processor.
#include "core/areas/array.h"
#include "core/areas/engcom.h"

namespace dv {

constexpr long maxproc = 16;

struct splitcom_t {
    word nproc;                                // processors configured
    word ntasks;                               // processors started
    word idlecnt;                              // idle processors
    arr<word, 1, maxproc> pidbusy;             // 0 idle, 1 busy, 2 attached and about to start
    arr<word, 1, maxproc> pidblk;              // block the processor works in; -1 after the return
    arr<word, 1, maxproc> helpreq;             // help request: 20 raised, counted down by split
    arr<word, 1, maxproc> pidstat;             // stop request: the ply down to which to stop
    arr<word, 1, maxproc> sharereq;            // a better bound waits in a block of the path
    arr<word, 1, maxproc> unsplreq;            // a block of the path has only this processor left
    arr<word, 0, maxproc> splitply;            // split ply per processor; element 0: root-list flag
    arr2<word, 1, maxply, 1, maxproc> plyblk;  // block in use at each ply of a processor's path
    arr2<word, 1, maxply, 1, maxproc> pathmv;  // move being searched at each ply of the path
    arr<word, 1, maxproc> blkspl;              // split ply of each split block
    arr<word, 1, maxproc> blkuse;              // 0 free, 1 in use, -1 root result for the parent
    arr<word, 1, maxproc> blkproc;             // processors attached to each block
    arr<word, 1, maxproc> blkflag;             // a cutoff was found at the block's split ply
    word splnodes;                             // minimum nodes between split attempts
    word minsplit;                             // shallowest ply a split may use
    arr<word, 1, maxproc> pidnodes;            // nodes searched per processor in this move
    arr<word, 1, maxproc> idletm;              // idle time per processor in this move
    word spltime, tottime;                     // time spent splitting, and in all split work
    arr<word, 1, maxproc> pidlbl;              // two-character processor labels of the fail lines
    // Statistics of the move, cleared before each move.
    word nsplits;                                                      // help requests passed on for want of a ply
    arr<word, 1, maxply> plysplt, plyasgn, plystop, plyxtra, plyfals;  // split counts by ply
    word ctltime, mrgtime, unsptime;                                   // time spent in control, merging, unsplitting
};

inline splitcom_t splitcom;

// The split blocks: a processor's tree saved at a split, laid out like the engine common.
inline arr<engcom_t, 1, maxproc> splitblk;

// Fills s with the initial image of the block; splitreset() restores the global block to it and
// empties the split blocks.
void make_splitini(splitcom_t& s);
void splitreset();

// A block's copy of mrgflg is its state: 2 filled by a split, 1 a finished result merged into it.
constexpr word block_filled = 2;
constexpr word block_merged = 1;
inline word& blkstate(word b) { return splitblk(b).posblk.mrgflg; }

inline auto& nproc = splitcom.nproc;
inline auto& ntasks = splitcom.ntasks;
inline auto& idlecnt = splitcom.idlecnt;
inline auto& pidbusy = splitcom.pidbusy;
inline auto& pidblk = splitcom.pidblk;
inline auto& helpreq = splitcom.helpreq;
inline auto& pidstat = splitcom.pidstat;
inline auto& sharereq = splitcom.sharereq;
inline auto& unsplreq = splitcom.unsplreq;
inline auto& splitply = splitcom.splitply;
inline auto& plyblk = splitcom.plyblk;
inline auto& pathmv = splitcom.pathmv;
inline auto& blkspl = splitcom.blkspl;
inline auto& blkuse = splitcom.blkuse;
inline auto& blkproc = splitcom.blkproc;
inline auto& blkflag = splitcom.blkflag;
inline auto& splnodes = splitcom.splnodes;
inline auto& minsplit = splitcom.minsplit;
inline auto& pidnodes = splitcom.pidnodes;
inline auto& idletm = splitcom.idletm;
inline auto& spltime = splitcom.spltime;
inline auto& tottime = splitcom.tottime;
inline auto& pidlbl = splitcom.pidlbl;
inline auto& nsplits = splitcom.nsplits;
inline auto& plysplt = splitcom.plysplt;
inline auto& plyasgn = splitcom.plyasgn;
inline auto& plystop = splitcom.plystop;
inline auto& plyxtra = splitcom.plyxtra;
inline auto& plyfals = splitcom.plyfals;
inline auto& ctltime = splitcom.ctltime;
inline auto& mrgtime = splitcom.mrgtime;
inline auto& unsptime = splitcom.unsptime;

}  // namespace dv
