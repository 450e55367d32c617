#pragma once
// Making and unmaking moves.

namespace dv {

// Plays the move in curmove at the current ply; unmakemv takes it back at the same ply.
void makemv();
void unmakemv();

}  // namespace dv
