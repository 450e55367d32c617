#pragma once
// The command interpreter: recognises console commands by fixed columns of cmdline and runs them.
#include "core/areas/array.h"

namespace dv {

// Command results left in retflag by options.
inline constexpr word nocommand = 0;   // the line is no command
inline constexpr word cmddone = 1;     // recognised (and carried out)
inline constexpr word cmdrefused = 2;  // refused: a search is running

// Runs the command in cmdline; busy is 1 while a search runs, which refuses the commands that
// would disturb it. The result is in retflag.
void options(word busy);

// "?": repeat the program's last move and the time it took.
void cmd_query();

}  // namespace dv
