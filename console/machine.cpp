/*
 * Supplies the machine code and the console messages about the machine; code 8 selects the rvw
 * banner on both console and log.
 */
#include "console/format.h"
#include "console/main_program.h"

namespace dv {

word machine() { return 8; }

void banner(word code, word unit) {
    // Unit 6 is the console.
    if (code == 1 || (code == 90 && unit == 6)) fwrite(unit, "(1x,'running on a dorn-1'/)");
    else if (code >= 2 && code <= 4) fwrite(unit, "(1x,'running on a dorn rvk ',i1,/)", {code});
    else if (code == 5 || code == 6) fwrite(unit, "(1x,'running on a dorn rvk-ea '/)");
    else if (code >= 7) fwrite(unit, "(1x,'running on a dorn rvw '/)");
}

void memreq(word, word n) { fwrite(6, "(1x,'memory request for ',i8,' words.')", {n}); }

}  // namespace dv
