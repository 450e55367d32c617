#pragma once
// A second save of the castling rights, the same as castsv. The console program's set of game
// moves has it, though nothing calls it now.

namespace dv {

void castsv2();

}  // namespace dv
