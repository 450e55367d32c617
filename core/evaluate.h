#pragma once
// Static evaluation.

namespace dv {

// Static score of the position in evscore.
void evaluate();

}  // namespace dv
