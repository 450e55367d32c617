#pragma once
// What the board diagrams share: the view, the square colours and the file letters.
#include "core/areas/array.h"
#include "io/format.h"

namespace dv {

// Which colour sits at the bottom and which square each cell shows.
struct view {
    word colour;  // 1: black at the bottom (view B), 2: white at the bottom (view W)
    bool turned;  // row 1 from square 99 down to 92, else from 22 up to 29

    word square(long r, long c) const { return turned ? 110 - 10 * r - c : 11 + 10 * r + c; }
    word rank(long r) const { return colour == 1 ? r : 9 - r; }
};

// The view from the program's side or from the opponent's.
view view_for(bool program_side);

// The top-left cell, a8 or h1, is a light square.
inline bool light(long r, long c) { return (r + c) % 2 == 0; }

// A diagram line on the console, and in the game log when `logged`.
void print(fmt_text tmpl, out_list items, bool logged);

// The file letters above the diagram (view B) or below it (view W).
void upper_files(const view& v, bool logged);
void lower_files(const view& v, bool logged);

}  // namespace dv
