// Test stand-in for the console routine the search calls while a line is typed during a search;
// delete this file when the console program's own stats is built. Any call fails the running test.
#include <gtest/gtest.h>

#include "console/stats.h"

namespace dv {

void stats() { ADD_FAILURE() << "test stand-in: stats() called"; }

}  // namespace dv
