#include "console/game/board_view.h"

#include "core/areas/ctlcom.h"
#include "io/unit_numbers.h"

namespace dv {

// The view from the program's side works with the other colour, whose numbering puts the
// program's pieces at the bottom.
view view_for(bool program_side) { return program_side ? view{3 - mycolor, true} : view{mycolor, false}; }

void print(fmt_text tmpl, out_list items, bool logged) {
    fwrite(console_out, tmpl, items);
    if (logged) fwrite(game_log, tmpl, items);
}

void upper_files(const view& v, bool logged) {
    if (v.colour == 1) print("(15x,' h  g  f  e  d  c  b  a'/)", {}, logged);
}

void lower_files(const view& v, bool logged) {
    if (v.colour == 2) print("(/15x,' a  b  c  d  e  f  g  h')", {}, logged);
}

}  // namespace dv
