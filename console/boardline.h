#pragma once
// The board line: the one-line position text of the history file, the saved boards and the
// protocol layer's set-ups; the set-up from it; switching the colour the program plays.
#include "core/array.h"

namespace dv {

// The board line of the current position (placement from a8, side letter, the two castling
// groups) into 80 character words, blank-filled.
void genfen(arr<word, 1, 80>& buffer);

// Sets up the position of a board line. prompt != 0: the "sb" command, which asks for the line,
// logs it and records it as history record 1, and asks again after a refusal. prompt = 0: the
// line already in cmdline (the history replay); a refusal is reported once and gives up.
// The result in retflag:
void sbcmnd(word prompt);
inline constexpr word board_set = 0;      // a position was set up
inline constexpr word board_refused = 1;  // none was (the previous position is back)

// The "pl" command: switches the colour the program plays unless the letter after the command
// word names the colour it already plays.
void flip();

// The side switch itself: board turned and colours exchanged, rights, last moves, per-file
// parameters, repetition list, keys, counters and clocks exchanged, hash tables cleared.
void switchsides();

}  // namespace dv
