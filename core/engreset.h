#pragma once
// The engine as at the start of a process: every area of the core at its initial image, the
// hash tables empty, and the state that the core's routines keep for themselves forgotten. It
// reaches into every folder of the core, so it stands above them.

namespace dv {

void engreset();

}  // namespace dv
