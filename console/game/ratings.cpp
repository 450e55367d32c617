/*
 * Derives the draw score from the rating gap and shows both.
 */
#include "console/game/ratings.h"

#include "console/commands/cmdchar.h"
#include "console/commands/scan.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"

namespace dv {

void srcmnd() {
    // "srd" only shows.
    if (cmdchar(3) != 'd') {
        // A rating of 0 changes nothing.
        if (const word rating = scan_at(4); rating != 0) {
            opprate = rating;
            // In thousandths of a pawn: an opponent 200 points stronger gives 1000, shown as 1.0.
            drawscore = 5 * (opprate - myrate);
        }
    }
    conlog("(1x,'vimbo:',i5,3x,'opponent:',i5)", {myrate, opprate});
    const float pawns = static_cast<float>(drawscore) / 1000.0f;
    conlog("(1x,'draw is',f6.1,' pawns.')", {pawns});
}

}  // namespace dv
