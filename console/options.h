#pragma once
// The command interpreter and the number scanner of the command routines.
#include "core/array.h"

namespace dv {

// Carries out the command in cmdline. retflag 0 the line is no command, 1 done, 2 refused while
// a search runs (busy 1).
void options(word& busy);

// The signed number in cmdline from column c on; c is left at the character that ended it.
word scan(word& c);

}  // namespace dv
