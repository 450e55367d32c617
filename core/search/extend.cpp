#include "core/search/extend.h"

#include <algorithm>

#include "core/areas/engcom.h"
#include "core/areas/move_type.h"

namespace dv {

// The side to move, below the horizon and not in check, may go on checking while its checks
// below the horizon are fewer (forcing checks counting a quarter, capturing checks a half) than
// the checks it gave within the nominal depth.
void extend() {
    const word p = ply;
    word given = 0;
    for (word k = (p % 2 != 0) ? 2 : 3; k <= plylim + 1; k += 2)
        if (inchk(k) != 0) ++given;
    if (given == 0) return;
    given = std::min<word>(given, 2);
    // The other side must have been in check at each of its plies below the horizon.
    const bool next_is_own = (plylim + 1) % 2 == p % 2;
    const word first_other = plylim + (next_is_own ? 2 : 1);
    for (word k = first_other; k < p; k += 2)
        if (inchk(k) == 0) return;
    const word first_own = plylim + (next_is_own ? 1 : 2);
    if (first_own < p) {
        word forcing = 0, capturing = 0, quiet = 0;
        for (word k = first_own; k < p; k += 2) {
            if (hexact(k + 1) == 1) ++forcing;
            else if (capt(k) == 0 && ptype(k) < movetype::promote_knight) ++quiet;
            else ++capturing;
        }
        if (forcing / 4 + capturing / 2 + quiet >= given) return;
    }
    extflag(p) = 1;
}

}  // namespace dv
