/*
 * Sets the opponent's rating, derives the draw score from it and shows both on request.
 */
#include "console/cmdchar.h"
#include "console/conlog.h"
#include "console/gamemoves.h"
#include "console/options.h"
#include "core/ctlcom.h"
#include "core/gamcom.h"

namespace dv {

void srcmnd() {
    // "srd" only shows.
    if (cmdchar(3) != 'd') {
        word column = 4;
        // A blank or zero rating changes nothing.
        if (const word rating = scan(column); rating != 0) {
            opprate = rating;
            // Ratings 1800 against 2000 give -1000, shown as -1.0 pawns.
            drawscore = 5 * (opprate - myrate);
        }
    }
    conlog("(1x,'vimbo:',i5,3x,'opponent:',i5)", {myrate, opprate});
    const float pawns = static_cast<float>(drawscore) / 1000.0f;
    conlog("(1x,'draw is',f6.1,' pawns.')", {pawns});
}

}  // namespace dv
