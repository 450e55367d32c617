#pragma once
// The opening lines of the book: every distinct position they reach, with the position and move
// it was first reached from.
#include <string>
#include <vector>

#include "core/areas/array.h"

namespace dv::bookbuild {

struct lineposition {
    std::string fen;     // the position
    word key;            // its book key
    word white;          // 1 when white is to move in it
    std::size_t parent;  // the position it was first reached from (the start: itself, index 0)
    word move;           // the line move from there (packed; 0 for the start)
    int row;             // text line that first reached it (0 for the start)
    word value = 0;      // for the side that made the last move
};

// Plays the lines of the file from the start position: one line of moves per text line, each
// opened by a [name tag], o-o and o-o-o for castling, # comment lines. Gives the start position
// first, then every position after each ply, once per book key and side to move, ply by ply over
// all the lines. Throws, naming the text line, on a line that does not parse.
std::vector<lineposition> playlines(const std::string& path);

}  // namespace dv::bookbuild
