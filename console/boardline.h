#pragma once
// The board line and the board set-up.
#include "core/array.h"

namespace dv {

// The board line of the current position into an 80-word buffer, one character per word.
void genfen(word* buffer);
// The set-up: prompt non-zero for the "sb" command, zero for the history replay.
void sbcmnd(word& prompt);
// The "pl" command: switch the side the program plays.
void flip();

}  // namespace dv
