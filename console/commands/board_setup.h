#pragma once
// Setting up a board position.
#include "core/areas/array.h"

namespace dv {

// Sets up the position of a board line. prompt != 0: the "sb" command, which asks for the line,
// logs it and records it as history record 1, and asks again after a refusal. prompt = 0: the
// line already in cmdline (the history replay); a refusal is reported once and gives up.
// retflag 0 when a position was set up, 1 when none was (the previous position is back).
void sbcmnd(word& prompt);

}  // namespace dv
