#pragma once
// Opening lines and the theory positions they reach.
#include <string>
#include <vector>

#include "core/areas/array.h"

namespace dv::bookbuild {

struct openingline {
    std::string where;               // source and line number, for the messages
    std::vector<std::string> moves;  // short algebraic from the start, castling as o-o / o-o-o
};

// The project's lines: one line of moves per text line, each opened by a [name tag], # comment
// lines. Throws, naming the text line, on a line that does not parse.
std::vector<openingline> readlines(const std::string& path);

struct theoryposition {
    std::string fen;
    word key;    // book key
    word white;  // 1 when white is to move
    int ply;     // plies from the start on the first line that reaches it
};

struct theory {
    std::vector<theoryposition> positions;        // the start first, then ply by ply
    std::vector<std::vector<std::size_t>> paths;  // per line: its positions from the start on
};

// Plays every line from the start position; a position is the same for every line and move
// order that reaches it (one per book key and side to move). Throws, naming the line, on a move
// that is not legal.
theory playlines(const std::vector<openingline>& lines);

}  // namespace dv::bookbuild
