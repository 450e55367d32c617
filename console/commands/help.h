#pragma once
// The help pages.

namespace dv {

// "he", "help": three pages on the console, each ended by a line read.
void cmd_he();

}  // namespace dv
