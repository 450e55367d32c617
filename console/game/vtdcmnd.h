#pragma once
// The board diagram for a VT100 terminal. The console program's set of displays has it, though
// nothing calls it now.

namespace dv {

// The diagram with the escape sequences of the video type vtype; the view comes from the second
// character of movetext.
void vtdcmnd();

}  // namespace dv
