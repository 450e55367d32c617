#pragma once
// An interrupt handler. The console program's input design has it, though nothing installs it
// now.

namespace dv {

// Reports the signal and flags a waiting console line in intflg.
void intrpt();

}  // namespace dv
