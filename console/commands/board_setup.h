#pragma once
// Setting up a board position.
#include "core/areas/array.h"

namespace dv {

// Sets up the position of a board line. prompt != 0: the "sb" command, which asks for the line,
// logs it and records it as history record 1, and asks again after a refusal. prompt = 0: the
// line already in cmdline (the history replay); a refusal is reported once and gives up.
// The result in retflag:
void sbcmnd(word prompt);
inline constexpr word board_set = 0;      // a position was set up
inline constexpr word board_refused = 1;  // none was (the previous position is back)

}  // namespace dv
