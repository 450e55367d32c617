#pragma once
// Board displays.

namespace dv {


// The same diagram with the escape sequences of a VT100 terminal, by the video type vtype; the
// view comes from the second character of movetext. Nothing calls it.
void vtdcmnd();

}  // namespace dv
