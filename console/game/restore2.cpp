/*
 * Delegates to restore, which can undo only the latest playmv.
 */
#include "console/game/restore2.h"

#include "console/game/game_move.h"

namespace dv {

void restore2() { restore(); }

}  // namespace dv
