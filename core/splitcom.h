#pragma once
// Processor words of the split-point search.
#include "core/array.h"
#include "core/engcom.h"

namespace dv {

constexpr long maxproc = 16;

struct splitcom_t {
    arr2<word, 1, maxply, 1, maxproc> pathmv;  // move being searched at each ply of the path
};

inline splitcom_t splitcom;

inline auto& pathmv = splitcom.pathmv;

}  // namespace dv
