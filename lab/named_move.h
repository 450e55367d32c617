#pragma once
// A move written as the operator types it, read by the engine's own move input.
#include <string>

#include "core/areas/array.h"

namespace dv::lab {

// The legal move at the current ply that the text names (short algebraic, o-o, o-o-o, ...), or 0
// when the text names no single legal move.
word named_move(const std::string& text);

}  // namespace dv::lab
