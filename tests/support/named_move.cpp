/*
 * Turns move text into a packed legal move by letting input parse it and matching squares and
 * type; 0 when parsing fails or nothing matches.
 */
#include "tests/support/named_move.h"

#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/moveinput.h"
#include "core/movetext.h"
#include "core/wordpk.h"
#include "tests/support/think.h"

namespace dv::testsupport {

word named_move(const std::string& text) {
    textwords(text, cmdline.at(1), 80);
    word quiet = 0;
    input(quiet);
    if (retflag != 0) return 0;
    // Copied because extrct overwrites these fields below.
    const word from = mfrom, to = mto, type = mtype;
    for (word mv : legal_moves()) {
        mfrom = extrct(mv);
        if (mfrom == from && mto == to && mtype == type) return mv;
    }
    return 0;
}

}  // namespace dv::testsupport
