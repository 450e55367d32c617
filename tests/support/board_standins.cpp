// TEST STAND-INS for the board, listing, display and pondering routines that the command
// interpreter calls, used until the real ones are part of the engine library; delete each one
// when its routine lands. Any call fails the running test.
#include <gtest/gtest.h>

#include "console/boardline.h"
#include "console/listings.h"
#include "console/ponder.h"

namespace dv {

void genfen(arr<word, 1, 80>&) { ADD_FAILURE() << "test stand-in: genfen() called"; }
void sbcmnd(word&) { ADD_FAILURE() << "test stand-in: sbcmnd() called"; }
void flip() { ADD_FAILURE() << "test stand-in: flip() called"; }
void hcmnd(word&) { ADD_FAILURE() << "test stand-in: hcmnd() called"; }
void pgcmnd() { ADD_FAILURE() << "test stand-in: pgcmnd() called"; }
void rcmnd() { ADD_FAILURE() << "test stand-in: rcmnd() called"; }
void fcmnd() { ADD_FAILURE() << "test stand-in: fcmnd() called"; }
void pocmnd() { ADD_FAILURE() << "test stand-in: pocmnd() called"; }

}  // namespace dv
