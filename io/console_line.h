#pragma once
// The console line that unit 5 reads comes from the layer hosting the program (the UCI layer, or a
// test); that layer defines this call. The other calls into it are in core/hooks.h.
#include "io/word.h"

namespace dv {

// Waits for the next console line; copies at most `length` characters of it into `buffer`,
// blank-fills the rest and sets `status` to 0.
void engine_getline(char* buffer, word& status, word length);

}  // namespace dv
