#pragma once
// Positions of the book builder: FEN texts set up on the engine board with the side to move as
// the program, and the book keys and FEN texts of the positions the root moves lead to.
#include <string>

#include "core/areas/array.h"

namespace dv::bookbuild {

inline constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// 1 when white is to move in the FEN text, else 0.
word whitetomove(const std::string& fen);

// The position on the board, the side to move as the program at ply 1.
void setup(const std::string& fen);

// Book key (low 40 bits of the position key) of the position on the board.
word bookkey();

// Book key after the root move.
word key_after(word move);

// FEN text of the position after the root move.
std::string fen_after(word move);

}  // namespace dv::bookbuild
