#pragma once
// Board displays.

namespace dv {

// The board diagram on the console: from the program's side when column 2 of cmdline is blank
// or '*' (the '*' also writes it to the game log), from the opponent's side otherwise.
void dcmnd();

// The same diagram with the escape sequences of a VT100 terminal, by the video type vtype; the
// view comes from the second character of movetext. Nothing calls it.
void vtdcmnd();

}  // namespace dv
