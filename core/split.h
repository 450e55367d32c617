#pragma once
// Split-point search: the per-processor words.
#include "core/array.h"
#include "core/engcom.h"

namespace dv {

constexpr long maxproc = 16;

struct proccom_t {
    arr2<word, 1, maxply, 1, maxproc> pathmv;  // move made at each ply of a processor's path
};

inline proccom_t proccom;

inline auto& pathmv = proccom.pathmv;

}  // namespace dv
