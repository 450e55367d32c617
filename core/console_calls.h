#pragma once
// Calls that the engine core makes into the console program, which defines them. Tests of the
// core alone link their own.
#include "core/areas/array.h"

namespace dv {

// Reads one line into cmdline (80 character words, blank-filled), from the console or from a
// command file; endflag 0 when a line was delivered, 1 when a command file has ended.
void command(word& endflag);
// Handles the console line waiting while the search runs (intflg set): the opponent's move
// while pondering, a command allowed during a search (or a stop for one that is not), the stop
// request "?", or the statistics display for a blank line or a full stop.
void stats();
// The board diagram on the console: from the program's side when column 2 of cmdline is blank
// or '*' (the '*' also writes it to the game log), from the opponent's side otherwise.
void dcmnd();

}  // namespace dv
