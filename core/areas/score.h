#pragma once
// Score constants. Scores count thousandths of a pawn and are positive when good for the program.
//
// Draws:  evaluate lifts every score at or above the draw score by draw_band, so the band
//         drawscore .. drawscore + draw_band - 1 holds only draws (they score drawscore + ply).
// Mates:  a mate at ply p scores mate_in(p) when the program mates, -mate_in(p) when it is mated;
//         their size lies from mate_min to mate_max. The tests of the table, the root and the
//         clock accept sizes up to mate_test_max, above every mate the search produces.
// Bounds: infinite_score and its negative are the widest window; no_bound is a score target
//         that nothing reaches.
#include "core/areas/array.h"

namespace dv {

constexpr word draw_band = 100;

constexpr word mate_score = 1'000'000;
constexpr word mate_in(word p) { return mate_score - p; }
constexpr word mate_min = 900'000;
constexpr word mate_max = 999'999;
constexpr word mate_test_max = 1'499'999;

constexpr word infinite_score = 1'999'999;
constexpr word no_bound = 4'000'000;

// The size of a mate score, as the mate tests see it.
constexpr word score_size(word v) { return v < 0 ? -v : v; }

}  // namespace dv
