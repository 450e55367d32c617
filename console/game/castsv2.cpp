/*
 * Forwards to castsv, so both names do the same save.
 */
#include "console/game/castsv2.h"

#include "console/game/game_move.h"

namespace dv {

void castsv2() { castsv(); }

}  // namespace dv
