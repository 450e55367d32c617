// TEST STAND-INS for the game corrections that the command interpreter calls, used until the real
// ones are part of the engine library; delete each one when its routine lands. Any call fails the
// running test.
#include <gtest/gtest.h>

#include "console/listings.h"

namespace dv {

void rcmnd() { ADD_FAILURE() << "test stand-in: rcmnd() called"; }
void fcmnd() { ADD_FAILURE() << "test stand-in: fcmnd() called"; }

}  // namespace dv
