#pragma once
// Search control and the split decision: control runs a processor (the parent task's search, or
// a started processor's loop of idling and working on split blocks); split hands part of the
// processor's tree to idle processors when one asks for work.
#include "core/areas/array.h"

namespace dv {

// arg 1: run the search for the parent task; 0: the entry of a newly started processor; any
// other value: the idle loop directly.
void control(word arg);

// Called by the search at a node while a help request stands.
void split();

inline constexpr word fresh_request = 20;    // a help request as it is raised
inline constexpr word refused_request = 19;  // refused once by the thrashing control
inline constexpr word end_request = -9999;   // pidstat: end the processor waiting in control

}  // namespace dv
