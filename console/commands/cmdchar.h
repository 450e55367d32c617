#pragma once
// The character in column k of the console line cmdline.
#include "core/areas/ctlcom.h"
#include "io/word.h"

namespace dv {

inline char cmdchar(long k) { return wordchar(cmdline(k)); }

}  // namespace dv
