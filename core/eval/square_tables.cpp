#include "core/eval/square_tables.h"

#include "core/areas/square.h"

namespace dv {
namespace {

// A table written as a diagram: board row 9 at the top down to row 2, columns 2..9 left to right.
using diagram = word[8][8];

sqtable from_diagram(const diagram& d) {
    sqtable t;
    t.fill(0);
    for (word r = last_row; r >= first_row; --r)
        for (word c = first_column; c <= last_column; ++c) t(10 * r + c) = d[last_row - r][c - first_column];
    return t;
}

template <typename Rule>
sqtable by_rule(Rule rule) {
    sqtable t;
    t.fill(0);
    for (word r = first_row; r <= last_row; ++r)
        for (word c = first_column; c <= last_column; ++c) t(10 * r + c) = rule(r, c);
    return t;
}

constexpr diagram bcentr_diagram = {
    {-3, -3, -3, -3, -3, -3, -3, -3}, {-3, 2, 2, 2, 2, 2, 2, -3},       {-3, 2, 3, 3, 3, 3, 2, -3},
    {-3, 2, 3, 4, 4, 3, 2, -3},       {-3, 2, 3, 4, 4, 3, 2, -3},       {-3, 2, 3, 3, 3, 3, 2, -3},
    {-3, 2, 2, 2, 2, 2, 2, -3},       {-3, -3, -3, -3, -3, -3, -3, -3},
};

constexpr diagram ncentr_diagram = {
    {-10, -6, -3, -3, -3, -3, -6, -10}, {-6, -3, 2, 3, 3, 2, -3, -6},       {-6, 2, 4, 4, 4, 4, 2, -6},
    {-3, 2, 4, 5, 5, 4, 2, -3},         {-3, 2, 4, 5, 5, 4, 2, -3},         {-6, 2, 4, 4, 4, 4, 2, -6},
    {-6, -3, 2, 3, 3, 2, -3, -6},       {-10, -6, -3, -3, -3, -3, -6, -10},
};

// Values rise from 200 in the centre to 500 in the corners.
constexpr diagram mattab_diagram = {
    {500, 480, 460, 440, 440, 460, 480, 500}, {480, 400, 380, 360, 360, 380, 400, 480},
    {460, 380, 300, 280, 280, 300, 380, 460}, {440, 360, 280, 200, 200, 280, 360, 440},
    {440, 360, 280, 200, 200, 280, 360, 440}, {460, 380, 300, 280, 280, 300, 380, 460},
    {480, 400, 380, 360, 360, 380, 400, 480}, {500, 480, 460, 440, 440, 460, 480, 500},
};

// The peaks of 620 lie on squares 22 and 99; the other two corners get only 240.
constexpr diagram kbnka_diagram = {
    {240, 260, 320, 380, 440, 500, 560, 620}, {260, 230, 280, 340, 400, 460, 520, 560},
    {320, 280, 220, 260, 280, 320, 460, 500}, {380, 340, 260, 200, 200, 280, 400, 440},
    {440, 400, 280, 200, 200, 260, 340, 380}, {500, 460, 320, 280, 260, 220, 280, 320},
    {560, 520, 460, 400, 340, 280, 230, 260}, {620, 560, 500, 440, 380, 320, 260, 240},
};

}  // namespace

sqtable bcentr_table() { return from_diagram(bcentr_diagram); }
sqtable ncentr_table() { return from_diagram(ncentr_diagram); }

sqtable outpost1_table() {
    return by_rule([](word r, word c) -> word { return (r == 6 || r == 7) && c >= 4 && c <= 7; });
}
// Mirrors the program's outposts across the middle: row r becomes 11 - r, so rows 6 and 7 turn
// into 5 and 4.
sqtable outpost2_table() {
    return by_rule([](word r, word c) -> word { return (r == 4 || r == 5) && c >= 4 && c <= 7; });
}
sqtable sqcolor_table() {
    return by_rule([](word r, word c) -> word { return (r + c) % 2 == 0 ? 2 : 1; });
}

sqtable mattab_table() { return from_diagram(mattab_diagram); }
sqtable kbnka_table() { return from_diagram(kbnka_diagram); }

// kbnka with its columns mirrored, which moves its corners to squares 29 and 92.
sqtable kbnkb_table() {
    const sqtable a = kbnka_table();
    // Column c reads column 11 - c: square 29 takes the 620 of square 22.
    return by_rule([&a](word r, word c) { return a(10 * r + 11 - c); });
}

}  // namespace dv
