#pragma once
// Clock reading and the time check of the search.
#include "core/array.h"

namespace dv {

// t := the engine clock in centiseconds (midnight-adjusted), m := the largest raw reading so far.
word cptime(word& t, word& m);

}  // namespace dv
