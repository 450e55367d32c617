#include "core/search/trace.h"

#include <cstdio>
#include <cstring>

#include "core/areas/engcom.h"
#include "core/game/move_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

// The template of the trace line; its second eight characters are the tab column 3 x ply.
void trace() {
    static const char trfmt[] =
        "(      t10      ,i2,1x, 8a1,2x, 'phase',i2,'(', i2,')', 3x,i8,i9,2x,'pid',i3,2x,'rd=',i2,i3)";
    char text[97];
    std::snprintf(text, sizeof text, "%-96s", trfmt);
    char tab[9];
    std::snprintf(tab, sizeof tab, "%-8ld", static_cast<long>(3 * ply));
    std::memcpy(text + 8, tab, 8);
    outmove(0, 0);
    const word shown = phasect(ply) < 100 ? phasect(ply) : phasect(ply) / 65536;
    fwrite(console_out, runtime_template(std::string_view(text, 96)),
           {ply, words{movetext.at(1), 8}, phase(ply), shown, value(ply), nodecnt, pid, plylim, hexact(ply)});
}

}  // namespace dv
