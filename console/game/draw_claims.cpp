#include "console/game/draw_claims.h"

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"

namespace dv {

void drawmt() {
    retflag = mating_material;
    // Knights and bishops of each side (side 1 the program); kings and empty entries are skipped.
    word knights[2] = {0, 0};
    word bishops[2] = {0, 0};
    for (long i = 1; i <= pllast(2); ++i) {
        const word code = pltype(i);
        const int s = code > 0 ? 0 : 1;
        switch (code > 0 ? code : -code) {
            case piece::pawn:
            case piece::rook:
            case piece::queen: return;
            case piece::knight:
                if (bishops[s] != 0) return;
                ++knights[s];
                break;
            case piece::bishop:
                if (knights[s] != 0) return;
                ++bishops[s];
                break;
            default: break;
        }
    }
    for (int s = 0; s < 2; ++s)
        if (bishops[s] >= 2 || knights[s] >= 3) return;
    retflag = no_mating_material;
}

word repcnt() {
    replist(hlen) = hash;
    // Only the positions with the same side to move, the same parity of hlen, are compared;
    // with hlen at most 2 there is none before the current one.
    word matches = 0;
    for (word j = 2 - hlen % 2; j <= hlen - 2; j += 2) {
        if (replist(j) != hash) continue;
        ++matches;
        if (matches <= 2) repidx(matches) = j;
    }
    return 1 + matches;
}

}  // namespace dv
