#pragma once
// What a GUI position must be, beyond readable text, for the console program's engine to take it.
#include "protocol/board.h"

namespace dv {

// Each side's men fit the engine's piece list of 16: at most 8 pawns, and every piece beyond a
// side's first set (one queen, two rooks, bishops and knights) stands for one of its pawns,
// promoted. And the side not to move is not in check: its king could be taken.
bool engine_can_take(const uci_board& board);

}  // namespace dv
