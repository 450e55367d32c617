#pragma once
// Progress lines: the principal variation with its continuation lines, the book line, the fail
// lines, the time-limit line, the column header and the statistics line. The UCI layer reads them
// back by column, so every layout is fixed.
#include "core/areas/array.h"

namespace dv {

// Seconds as the five-character clock text " m:ss" / "mm:ss".
word hms5(word seconds);

// A root value as the progress lines show it, in pawns: the draw offset taken off inside the
// band draw_band..mate_min.
float shownscore(word s);

// The fail-high and fail-low lines of the move in movetext: depth, the processor label, the time
// since the move started (from clocknow) and the widening digit; the fail-low line also shows
// the time limit now in force, in centiseconds.
void failhigh_line();
void faillow_line(word limit);

// The iteration line of the true-value search: depth and the time since the move started.
void iteration_line();

// The time target of the move (tlimit), marked when the move is easy.
void timelimit_line();

// The column header above the progress lines.
void header_line();

// The statistics line after the search of a move.
struct statline {
    word movesecs;   // seconds of the move
    word clocksecs;  // the program's clock as its face shows it (begtime included), seconds
    float ratio;     // processor ratio
    word nodes;
    word treehits, pawnhits, kinghits;  // percentages
    word rate;                          // nodes per second
};
void statistics_line(const statline& s);

}  // namespace dv
