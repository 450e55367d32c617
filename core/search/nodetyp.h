#pragma once
// The node type of a ply of the current path, from the bounds along it and the root window:
// 1 both bounds still the window's, 2 this side's bound still the window's, 3 already improved.
#include "core/areas/array.h"

namespace dv {

word nodetyp(word k);

}  // namespace dv
