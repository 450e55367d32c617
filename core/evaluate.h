#pragma once
// Evaluation.
#include "core/array.h"

namespace dv {

void evaluate();

}  // namespace dv
