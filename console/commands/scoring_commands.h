#pragma once
// Scoring displays and parameter files.

namespace dv {

void cmd_sc();  // "sc" score display, "scd" listings, "scm i v" parameter change
void cmd_ws();  // write the scoring parameters to a file
void cmd_rs();  // read the scoring parameters from a file

}  // namespace dv
