/*
 * Has the engine's move input read the text, then looks for the same from, to and type among the
 * legal moves, so the result is always a packed move from that list.
 */
#include "lab/named_move.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "lab/think.h"

namespace dv::lab {

word named_move(const std::string& text) {
    textwords(text, cmdline.at(1), console_line);
    word quiet = 0;
    input(quiet);
    if (retflag != input_move) return 0;
    // Copied because legal_moves and extrct overwrite these shared words.
    const word from = mfrom, to = mto, type = mtype;
    for (word mv : legal_moves()) {
        mfrom = extrct(mv);
        if (mfrom == from && mto == to && mtype == type) return mv;
    }
    return 0;
}

}  // namespace dv::lab
