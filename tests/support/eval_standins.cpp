// TEST STAND-INS for the evaluation routines that the score display calls, used until the real
// ones are part of the engine library; delete each one when its routine lands. Any call fails the
// running test.
#include <gtest/gtest.h>

#include "core/evaluate.h"
#include "core/kingsafety.h"
#include "core/pawns.h"

namespace dv {

void pawns() { ADD_FAILURE() << "test stand-in: pawns() called"; }
void kingp() { ADD_FAILURE() << "test stand-in: kingp() called"; }
void kingn() { ADD_FAILURE() << "test stand-in: kingn() called"; }
void evaluate() { ADD_FAILURE() << "test stand-in: evaluate() called"; }

}  // namespace dv
