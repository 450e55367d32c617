#pragma once
// The book's entries before they are laid out: the start position, the line positions, and the
// positions every root move of a book position leads to, scored by the engine.
#include <vector>

#include "core/array.h"
#include "tools/booklines.h"

namespace dv::bookbuild {

enum class origin { start, line, reply, move };

struct candidate {
    word key;      // book key
    word white;    // 1 when white is to move in the position
    word value;    // for the side that made the last move
    origin from;
};

inline constexpr word linevalue = 131072;  // a line position: preferred over every other move
inline constexpr word valuecap = 11964;    // engine scores are kept within this
inline constexpr word startvalue = -50;

// In priority order: the start position, the line positions, then for the start position and each
// line position the positions after each of its root moves, valued by the root list's short
// search; after a line's last position also the opponent's expected reply to its best moves, with
// the negated value, so that the book predicts it.
std::vector<candidate> candidates(const std::vector<lineposition>& lines);

}  // namespace dv::bookbuild
