#pragma once
// The board diagram on the console, the "d" and "do" commands. The engine core calls it through
// its hooks.

namespace dv {

// From the program's side when column 2 of cmdline is blank or '*' (the '*' also writes it to
// the game log), from the opponent's side otherwise.
void dcmnd();

}  // namespace dv
