#pragma once
// The UCI layer's answers to the calls that the console program and the engine make into the
// layer hosting them (core/hooks.h): the console lines from the line queue, the clock, the poll
// with its speed limit and stop, the time limits from the GUI's go and the scratch directory.
#include "core/hooks.h"

namespace dv {

// Installed by the start-up before the console program runs.
extern const host_calls uci_host;

}  // namespace dv
