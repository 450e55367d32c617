#include "core/search/repeat.h"

#include "core/areas/engcom.h"

namespace dv {

// The key is the placement alone; one earlier occurrence with the same side to move suffices.
word repeat(word) {
    const word n = hlen + ply;
    if (n > replist.hi) return 0;  // no slot left to record the position in
    replist(n) = hash;
    for (word k = n - 2; k >= 1; k -= 2)
        if (replist(k) == hash) return 1;
    return 0;
}

}  // namespace dv
