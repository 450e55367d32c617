#pragma once
// The opening lines of the book: the positions they reach, in the order the lines reach them.
#include <string>
#include <vector>

#include "core/array.h"

namespace dv::bookbuild {

struct lineposition {
    std::string fen;   // the position after a line move
    word key;          // its book key
    word white;        // 1 when white is to move in it
    bool leaf;         // no line goes on from it
};

// Plays the lines of the file (short algebraic moves from the start position, # comments) ply by
// ply, all lines at each ply, and gives the distinct positions reached, exactly `count` of them:
// the last plies are cut, or the lines' ends continued by the engine's best move. Throws on a move
// that is not legal where it stands.
std::vector<lineposition> playlines(const std::string& path, std::size_t count);

}  // namespace dv::bookbuild
