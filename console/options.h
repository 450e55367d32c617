#pragma once
// The command interpreter: recognises console commands by fixed columns of cmdline and runs them.
#include "core/array.h"

namespace dv {

// Command results left in retflag by options.
inline constexpr word nocommand = 0;  // the line is no command
inline constexpr word cmddone = 1;    // recognised (and carried out)
inline constexpr word cmdrefused = 2; // refused: a search is running

// Runs the command in cmdline; busy is 1 while a search runs, which refuses the commands that
// would disturb it. The result is in retflag.
void options(word busy);

// The signed number in cmdline from column col: digits, '+'/'-' anywhere, ':' closing a base-60
// group; a blank or ',' ends it and col is left there (81 after column 80).
word scan(word& col);

// Column 3 not blank: the command gives a value (read from column 4 on); a blank there shows
// the current value.
bool value_given();
// scan from column col, for callers that do not need the column left.
word scan_at(word col);

// The smallest i in 1..30 with 2**i >= n, else 31.
word log2up(word n);

// "?": repeat the program's last move and the time it took.
void cmd_query();

}  // namespace dv
