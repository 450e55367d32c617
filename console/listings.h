#pragma once
// Game listings and corrections.
#include "core/array.h"

namespace dv {

// The game listing: dest 0 on the console, otherwise into the game log.
void hcmnd(word& dest);
// The compact game listing ("pg").
void pgcmnd();
// Reset the game to a move ("r n", "rk n").
void rcmnd();
// Force the program's move ("f").
void fcmnd();

}  // namespace dv
