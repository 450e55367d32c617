#pragma once
// The clock reading, the time target of a move and the time check of a running search.
#include "core/areas/array.h"

namespace dv {

// Decides whether the running search stops.
[[nodiscard]] word timechk();
inline constexpr word timechk_go_on = 0;
inline constexpr word timechk_stop = 2;  // abortflg set

}  // namespace dv
