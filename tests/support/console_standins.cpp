// Test stand-ins for console routines the search calls; delete this file when the console
// program's own stats and dcmnd are built. Any call fails the running test.
#include <gtest/gtest.h>

#include "console/display.h"
#include "console/stats.h"

namespace dv {

void stats() { ADD_FAILURE() << "test stand-in: stats() called"; }
void dcmnd() { ADD_FAILURE() << "test stand-in: dcmnd() called"; }

}  // namespace dv
