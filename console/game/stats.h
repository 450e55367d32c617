#pragma once
// The console line typed while the search runs. The engine core calls it through its hooks.

namespace dv {

// Handles the console line waiting while the search runs (intflg set): the opponent's move
// while pondering, a command allowed during a search (or a stop for one that is not), the stop
// request "?", or the statistics display for a blank line or a full stop.
void stats();

}  // namespace dv
