#pragma once
// Help requests: an idle processor asks a busy one for work, and a request that cannot be served
// where it stands moves on to another processor. A request must never be dropped while a
// processor is idle: nobody would ask again. Called with the split lock held.
#include "core/areas/array.h"

namespace dv {

// The next busy processor after p in round-robin order, 0 when none is busy.
word next_busy(word p);

// Moves the running processor's request to the next busy processor (to the next processor when
// none is busy) and returns that processor.
word pass_request_on(word request);

}  // namespace dv
