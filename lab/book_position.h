#pragma once
// Book positions as FEN texts: set up on the engine board with the side to move as the program,
// and the book keys and FEN texts of the positions the root moves lead to.
#include <string>

#include "core/areas/array.h"

namespace dv::lab {

inline constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// 1 when white is to move in the FEN text, else 0.
word whitetomove(const std::string& fen);

// The position on the board, the side to move as the program at ply 1.
void mover_setup(const std::string& fen);

// Book key (low 40 bits of the position key) of the position on the board.
word bookkey();

// Book key after the root move.
word key_after(word move);

// Book key after the root move and the opponent's reply to it.
word key_after(word move, word reply);

// FEN text of the position after the root move.
std::string fen_after(word move);

}  // namespace dv::lab
