#pragma once
// A game in the history file, as the game loop records it, for the listing and reset tests: a
// Ruy Lopez of 12 half-moves with the seconds each took.
#include <string>

#include "core/areas/array.h"

namespace dv::testsupport {

struct half_move {
    const char* text;
    word seconds;
};
extern const half_move ruy_lopez[12];

// The position after the first n half-moves (n = 0..6), as FEN.
extern const char* const ruy_lopez_after[7];

// Fresh areas at the start position for a program of the given colour, the game log "log" on
// unit 3 and the history file "history" on unit 1 of the current directory: record 1 the board
// line, then the first `halfmoves` moves with their seconds and clocks, then unplayed records.
// The move counters count those moves; the opponent is named dv.
void write_history(word colour, word halfmoves);

// A record of the history file, trailing blanks dropped.
std::string history_record(word r);

}  // namespace dv::testsupport
