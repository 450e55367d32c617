#pragma once
// Making and unmaking the move in curmove at the current ply, with every incrementally kept part
// of the position block. unmakemv must follow at the same ply with the same curmove, side and
// sign. quickmv/unquick change only the board and the mover's king square.
namespace dv {

void makemv();
void unmakemv();
void quickmv();
void unquick();

}  // namespace dv
