#pragma once
// Consistency checks of the position block for tests.
#include <string>

#include "core/areas/engcom.h"

namespace dv::testsupport {

// The fields in which two position blocks differ, by name ("" when they are equal). The sink
// entry 33 of the piece lists is not compared.
std::string posblk_diff(const posblk_t& a, const posblk_t& b);

// The faults of the incrementally kept position data: each field that differs from what locate
// derives from the board, and each piece-list entry or index that does not match the board
// ("" when all is consistent). Every area is left as it was found; needs the game-log unit open
// (fresh_areas opens it).
std::string derivation_faults();

}  // namespace dv::testsupport
