// TEST STAND-INS for the clock and ratings commands that the command interpreter calls, used
// until the real ones are part of the engine library; delete each one when its routine lands.
// Any call fails the running test.
#include <gtest/gtest.h>

#include "console/clocks.h"
#include "console/gamemoves.h"

namespace dv {

void ccmnd() { ADD_FAILURE() << "test stand-in: ccmnd() called"; }
void srcmnd() { ADD_FAILURE() << "test stand-in: srcmnd() called"; }

}  // namespace dv
