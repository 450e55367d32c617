#include "core/search/nodetyp.h"

#include <algorithm>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"

namespace dv {

word nodetyp(word k) {
    const word m = std::min<word>(k, ply);
    // The program's bound lies at the odd plies, the opponent's at the even ones.
    const word a = value(m % 2 != 0 ? m : m - 1);
    const word b = m < 2 ? window(2) : value(m % 2 == 0 ? m : m - 1);
    if (a == window(1) && b == window(2)) return 1;
    if (k % 2 != 0) return a != window(1) ? 3 : 2;
    return b != window(2) ? 3 : 2;
}

}  // namespace dv
