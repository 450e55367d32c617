#pragma once
// Puts a FEN position on the engine board. The board is always the program's view: program pieces
// positive, its home row 2, squares rotated when it plays black. With the program to move the
// position is entered at ply 1; with the opponent to move at ply 2, as the console program enters
// the opponent's move. Castling rights and the double step behind an en-passant square are set so
// that the generators see them.
#include <string>
#include <string_view>

#include "core/areas/array.h"

namespace dv::lab {

// Fresh areas for a program of colour 1 (white) or 2 (black): the engine and the console program
// as at the start of a process (no unit open), then square masks and keys. The position messages
// stay off the console (status level 0) and go to a nameless scratch file on the game-log unit 3.
void fresh_areas(word colour);

// fresh_areas, then place_position.
void place_fen(std::string_view fen, word colour);

// The position on the board of the areas as they stand, then locate.
void place_position(std::string_view fen, word colour);

// The same position with the colours exchanged and the board turned top to bottom.
std::string mirror_fen(std::string_view fen);

// Engine square of a square named like "e4" for a program of the given colour.
word square(std::string_view name, word colour);

}  // namespace dv::lab
