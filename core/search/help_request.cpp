/*
 * Hands a help request on round the processors, busy ones first.
 */
#include "core/search/help_request.h"

#include "core/areas/engcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"

namespace dv {

word next_busy(word p) {
    const word n = seen(ntasks);
    for (word i = 1; i < n; ++i) {
        // With n = 4 and p = 3 this visits 4, 1, 2, never p itself.
        const word q = (p + i - 1) % n + 1;
        if (pidbusy(q) != 0) return q;
    }
    return 0;
}

word pass_request_on(word request) {
    word to = next_busy(pid);
    if (to == 0) to = pid % seen(ntasks) + 1;
    // Cleared first, because with a single task to equals pid and the request must survive.
    post(helpreq(pid), 0);
    post(helpreq(to), request);
    return to;
}

}  // namespace dv
