#pragma once
// Processor words of the split-point search.
#include "core/array.h"
#include "core/engcom.h"

namespace dv {

constexpr long maxproc = 16;

struct splitcom_t {
    arr2<word, 1, maxply, 1, maxproc> pathmv;  // move being searched at each ply of the path
    // Processor and block words the statistics display reads.
    word nproc = 1;                          // processors configured
    arr<word, 1, maxproc> pidbusy;           // 0 idle, 1 busy, 2 attached and about to start
    arr<word, 1, maxproc> blkspl;            // split ply of each split block
};

inline splitcom_t splitcom;

inline auto& pathmv = splitcom.pathmv;
inline auto& nproc = splitcom.nproc;
inline auto& pidbusy = splitcom.pidbusy;
inline auto& blkspl = splitcom.blkspl;

}  // namespace dv
