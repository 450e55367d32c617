#pragma once
// Making and unmaking moves.
#include "core/array.h"

namespace dv {

// Plays / takes back the move in curmove at the current ply.
void makemv();
void unmakemv();
// Board-only trial move and its reverse.
void quickmv();
void unquick();

}  // namespace dv
