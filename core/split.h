#pragma once
// Split-point search: the per-processor and per-block words, and the processor loop.
#include "core/array.h"
#include "core/engcom.h"

namespace dv {

constexpr long maxproc = 16;

struct proccom_t {
    arr2<word, 1, maxply, 1, maxproc> pathmv;  // move made at each ply of a processor's path
    word nproc;                                // processors (1)
    arr<word, 0, maxproc> splitply;            // split ply per processor; (0) flags the root-list search
    arr2<word, 1, maxply, 1, maxproc> plyblk;  // block in use at each ply of a processor's path
    arr<word, 1, maxproc> blkuse;              // 0 free, 1 in use, -1 finished root result
    arr<word, 1, maxproc> blkflag;             // a cut-off was found at the block's split ply
    arr<word, 1, maxproc> blkproc;             // processors attached to each block
    arr<word, 1, maxproc> pidstat;             // stop request per processor
    arr<word, 1, maxproc> pidlbl;              // processor label of the fail lines (character word)
    // Statistics of the move.
    word nsplits;
    arr<word, 1, maxply> plysplt, plyasgn, plystop, plyxtra, plyfals;
    arr<word, 1, maxproc> pidnodes, idletm;
    word ctltime, spltime, mrgtime, unsptime, tottime;
};

inline proccom_t proccom;

// The processor loop; control(1) runs the search of the parent task.
void control(word& arg);

inline auto& pathmv = proccom.pathmv;
inline auto& nproc = proccom.nproc;
inline auto& splitply = proccom.splitply;
inline auto& plyblk = proccom.plyblk;
inline auto& blkuse = proccom.blkuse;
inline auto& blkflag = proccom.blkflag;
inline auto& blkproc = proccom.blkproc;
inline auto& pidstat = proccom.pidstat;
inline auto& pidlbl = proccom.pidlbl;
inline auto& nsplits = proccom.nsplits;
inline auto& plysplt = proccom.plysplt;
inline auto& plyasgn = proccom.plyasgn;
inline auto& plystop = proccom.plystop;
inline auto& plyxtra = proccom.plyxtra;
inline auto& plyfals = proccom.plyfals;
inline auto& pidnodes = proccom.pidnodes;
inline auto& idletm = proccom.idletm;
inline auto& ctltime = proccom.ctltime;
inline auto& spltime = proccom.spltime;
inline auto& mrgtime = proccom.mrgtime;
inline auto& unsptime = proccom.unsptime;
inline auto& tottime = proccom.tottime;

}  // namespace dv
