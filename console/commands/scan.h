#pragma once
// Reading values out of the columns of cmdline.
#include "core/areas/array.h"

namespace dv {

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

}  // namespace dv
