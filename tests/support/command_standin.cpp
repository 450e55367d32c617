// TEST STAND-IN for the console input routine, used until the real one is part of the engine
// library: each line comes straight from the test hooks' queue; no command files.
#include "console/command.h"
#include "core/ctlcom.h"
#include "core/hooks.h"
#include "core/wordpk.h"

namespace dv {

void command(word& endflag) {
    endflag = 0;
    cmdline.fill(charword(' '));
    char buffer[80];
    word status = 0;
    engine_getline(buffer, status, 80);
    if (status != 0) return;
    for (long k = 1; k <= 80; ++k) cmdline(k) = charword(buffer[k - 1]);
}

}  // namespace dv
