#pragma once
// Console input: every operator line comes through here.
#include "core/array.h"

namespace dv {

// Reads one line into cmdline (80 character words, blank-filled), from the console or from a
// command file; endflag 0 when a line was delivered, 1 when a command file has ended.
void command(word& endflag);

}  // namespace dv
