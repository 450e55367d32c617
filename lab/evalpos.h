#pragma once
// Positions set up for the evaluation as a search meets them at its root.
#include <span>
#include <string_view>

#include "core/areas/array.h"

namespace dv::lab {

// Scoring parameters at their initial values, the FEN position for a program of colour 1 (white)
// or 2 (black) with all position data derived, the piece-square tables of the position, the
// mover's castling copy of the current ply, and empty hash tables of the default sizes.
void eval_position(std::string_view fen, word colour);

// Empties the hash tables (pawn and king-safety entries included).
void clear_tables();

// A few dozen positions of every phase: openings, middle games, endings with and without pawns.
std::span<const std::string_view> eval_fens();

}  // namespace dv::lab
