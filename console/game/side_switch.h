#pragma once
// Switching sides: the board turned round.
#include "core/areas/array.h"

namespace dv {

// The "pl" command: switches the colour the program plays unless the letter after the command
// word names the colour it already plays.
void flip();
// The side switch itself: board turned and colours exchanged, rights, last moves, per-file
// parameters, repetition list, keys, counters and clocks exchanged, hash tables cleared.
void switchsides();

}  // namespace dv
